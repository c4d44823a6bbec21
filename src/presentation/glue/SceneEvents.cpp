/*
 * Connects things that happen in a scene to events set up as data. Contacts are filtered entry by
 * entry before an event fires, names on the notification bus turn into events and back, and a
 * check on every frame reports when a rectangle enters or leaves a scroll view. The callbacks for
 * cooldowns and notifications hold references into the component's own vector of entries, so that
 * vector must not be resized once they are registered.
 */
#include "presentation/glue/SceneEvents.h"

#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/Random.h"
#include "engine/contacts/CircleCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

namespace {

// A `once` entry rests for good after it has fired, as nothing here clears `triggered`. Without
// `once`, only the cooldown holds it back.
bool isResting(const CollisionEvent::CollisionEventInfo& entry) {
    return (entry.once && entry.triggered) || entry.coolingDown;
}

// A `chance` of 3 passes on draws of 0, 1, 2 and 3. The first test is needed because 0 would
// otherwise pass on a draw of 0.
bool passesDraw(int chance) {
    return chance > 0 && chance <= 10 && chance >= engine::random::range(0, 10);
}

} // namespace

// `triggered` and `coolingDown` are left out: they are state that `fire` sets while running, and
// not settings.
void CollisionEvent::CollisionEventInfo::describe(engine::Type<CollisionEventInfo>& type) {
    type.field("info", &CollisionEventInfo::info);
    type.field("targetLayerMask", &CollisionEventInfo::targetLayerMask);
    type.field("eventOnCollision", &CollisionEventInfo::eventOnCollision);
    type.field("timing", &CollisionEventInfo::timing);
    type.field("once", &CollisionEventInfo::once);
    type.field("chance", &CollisionEventInfo::chance);
    type.field("cooldown", &CollisionEventInfo::cooldown);
    type.field("unscaledTime", &CollisionEventInfo::unscaledTime);
    type.field("debug", &CollisionEventInfo::debug);
}

void CollisionEvent::describe(engine::Type<CollisionEvent>& type) {
    type.field("collisionEventInfos", &CollisionEvent::collisionEventInfos);
}

void CollisionEvent::react(Timing timing, const engine::CircleCollider& other) {
    for (CollisionEventInfo& entry : collisionEventInfos) {
        if (entry.timing == timing && !isResting(entry) && passesDraw(entry.chance) &&
            entry.targetLayerMask.contains(other.layer())) {
            fire(entry, other.object());
        }
    }
}

void CollisionEvent::fire(CollisionEventInfo& entry, const engine::Object& other) {
    entry.eventOnCollision.invoke();
    if (entry.debug) {
        ZDebug::Log("{} {} at {} {}", entry.info, other.name(), engine::enumName(entry.timing),
                    engine::time::now());
    }
    entry.triggered = true;
    // A cooldown of zero or less leaves the entry ready at once, so with `Stay` timing it can fire
    // at every report of the same contact.
    if (entry.cooldown > 0) {
        entry.coolingDown = true;
        engine::tween::after(entry.cooldown, [&entry] { entry.coolingDown = false; })
            .realTime(entry.unscaledTime)
            .ownedBy(*this);
    }
}

void NotificationObserverEvent::ObserverEvent::describe(engine::Type<ObserverEvent>& type) {
    type.field("eventName", &ObserverEvent::eventName);
    type.field("eventToCall", &ObserverEvent::eventToCall);
}

void NotificationObserverEvent::describe(engine::Type<NotificationObserverEvent>& type) {
    type.field("observerEvents", &NotificationObserverEvent::observerEvents);
    type.field("initOnAwake", &NotificationObserverEvent::initOnAwake);
}

void NotificationObserverEvent::onCreate() {
    if (initOnAwake) {
        observe();
    }
}

// `initOnAwake` picks one of the two hooks, so that the entries are registered once and not twice.
void NotificationObserverEvent::onFirstFrame() {
    if (!initOnAwake) {
        observe();
    }
}

void NotificationObserverEvent::observe() {
    for (const ObserverEvent& entry : observerEvents) {
        NotificationServer::addObserver(this, entry.eventName, [&entry] { entry.eventToCall.invoke(); });
    }
}

void NotificationPosterEvent::PosterEvent::describe(engine::Type<PosterEvent>& type) {
    type.field("eventName", &PosterEvent::eventName);
}

void NotificationPosterEvent::describe(engine::Type<NotificationPosterEvent>& type) {
    type.field("posterEvents", &NotificationPosterEvent::posterEvents);
    type.method("SendEvent", &NotificationPosterEvent::SendEvent);
    // The name is looked up with `at`, so an index outside `posterEvents`, negative ones included,
    // throws and posts nothing.
    type.method("SendEventIndexed", &NotificationPosterEvent::SendEventIndexed);
}

void NotificationPosterEvent::SendEvent(std::string_view name) {
    NotificationServer::postNotification(name);
}

void RectTransformVisibilityEvent::describe(engine::Type<RectTransformVisibilityEvent>& type) {
    type.field("onVisible", &RectTransformVisibilityEvent::onVisible);
    type.field("onInvisible", &RectTransformVisibilityEvent::onInvisible);
    type.field("scrollRect", &RectTransformVisibilityEvent::scrollRect);
}

void RectTransformVisibilityEvent::onCreate() {
    if (!scrollRect) {
        scrollRect = object().findInParents<engine::ScrollView>();
    }
}

void RectTransformVisibilityEvent::onFrame() {
    const engine::Rect* viewport = scrollRect ? scrollRect->viewport() : nullptr;
    if (!viewport || !object().rect()) {
        return;
    }
    // `isVisible` starts false, so a rectangle in view at the first check raises `onVisible`,
    // while one out of view raises nothing until it has come in.
    if (viewport->worldBounds().overlaps(object().rect()->worldBounds()) != isVisible) {
        isVisible = !isVisible;
        (isVisible ? onVisible : onInvisible).invoke();
    }
}
