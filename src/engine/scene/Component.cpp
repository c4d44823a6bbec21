/*
 * Takes a component through its life and passes timed work on to services. Activation, enabling
 * and destruction all go through `refreshRunning`, which compares the wanted state with the
 * present one and calls `onEnable` or `onDisable` only on a change. Removal announces the end,
 * expires the handles and then gives up the memory, in that order.
 */
#include "engine/scene/Component.h"

#include "engine/base/Services.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routines.h"
#include "engine/scene/FrameCallbacks.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Component::describe(Type<Component>& type) {
    type.field("enabled", &Component::enabled);
    type.method("setEnabled", &Component::setEnabled);
}

void Component::setEnabled(bool enable) {
    enabled = enable;
    refreshRunning();
}

void Component::remove() {
    scenes().destroyAtFrameEnd(*this);
}

void Component::removeNow() {
    if (destroyed || !isAlive()) {
        return;
    }
    // Comes before `expire`, because handles must still work inside `onDisable` and `onDestroy`.
    announceDestruction();
    expire();
    if (host->rectangle == this) {
        host->rectangle = nullptr;
        // Without the rectangle the offset counts from the parent's origin again, so the placement
        // has to be worked out anew.
        host->markMoved();
    }
    auto& siblings = host->componentList;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Handed over instead of freed on the spot, since one of this component's own methods may be
    // the caller.
    scenes().bury(std::move(*place));
    siblings.erase(place);
}

RoutineHandle Component::start(Routine routine) {
    if (!host->isActive() || destroyed) {
        log::warning("{} cannot start a routine: '{}' is inactive", type().name(), host->path());
        return {};
    }
    return service<Routines>().start(*this, std::move(routine));
}

bool Component::call(std::string_view method, const Value& argument) {
    // Stays true if the method throws, because the assignment below is then skipped: a method that
    // throws does exist.
    bool found = true;
    // The cast to `void*` gives the address of the complete object, even where `Component` is not
    // at its start.
    guarded([&] { found = type().call(dynamic_cast<void*>(this), method, argument); });
    return found;
}

void Component::callAfter(float seconds, std::string_view method) {
    service<DelayedCalls>().add(*this, method, seconds);
}

void Component::cancelCalls(std::string_view method) {
    service<DelayedCalls>().cancel(*this, method);
}

bool Component::hasPendingCall(std::string_view method) const {
    return service<DelayedCalls>().isPending(*this, method);
}

void Component::onFixedStep() {
    service<FrameCallbacks>().markUnused(*this, Phase::FixedStep);
}

void Component::onFrame() {
    service<FrameCallbacks>().markUnused(*this, Phase::Frame);
}

void Component::onAnimate() {
    service<FrameCallbacks>().markUnused(*this, Phase::Animation);
}

void Component::onLateFrame() {
    service<FrameCallbacks>().markUnused(*this, Phase::LateFrame);
}

void Component::onEffects() {
    service<FrameCallbacks>().markUnused(*this, Phase::Effects);
}

void Component::onEndOfFrame() {
    service<FrameCallbacks>().markUnused(*this, Phase::EndOfFrame);
}

void Component::createIfDue() {
    if (!created && !destroyed && host->isActive()) {
        // Set before the callback, so that `onCreate` can switch the object off and on without
        // being called again.
        created = true;
        guarded([this] { onCreate(); });
    }
}

void Component::refreshRunning() {
    const bool shouldRun = created && !destroyed && isActiveAndEnabled();
    if (shouldRun == running) {
        return;
    }
    // Stored before the callback, so a component that disables itself in `onEnable` is seen as
    // running by the nested call and gets its `onDisable`.
    running = shouldRun;
    if (running) {
        service<FrameCallbacks>().join(*this);
        guarded([this] { onEnable(); });
    } else {
        service<FrameCallbacks>().leave(*this);
        guarded([this] { onDisable(); });
    }
}

void Component::announceDestruction() {
    // From here on `createIfDue` and `refreshRunning` both treat the component as finished, so a
    // callback cannot revive it. A second call returns at once.
    if (std::exchange(destroyed, true)) {
        return;
    }
    stopRoutines();
    // Gives a running component its `onDisable` before `onDestroy`; one that was not running gets
    // no `onDisable`.
    refreshRunning();
    if (created) {
        guarded([this] { onDestroy(); });
    }
}

void Component::logException(const std::exception& exception) const {
    log::error("Exception in {} on '{}': {}", type().name(), host->path(), exception.what());
}

} // namespace engine
