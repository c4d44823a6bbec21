/*
 * Keeps a list of components for each phase and walks it when that phase runs. A component waits
 * among the newcomers until its first frame, then enters the lists of the phases its type uses.
 * Leaving only blanks its slots, so a list can be walked while components come and go, and the
 * next walk closes the gaps first.
 */
#include "engine/scene/FrameCallbacks.h"

namespace engine {

void FrameCallbacks::join(Component& component) {
    if (component.hadFirstFrame) {
        enlist(component);
    } else {
        newcomers.emplace_back(component);
    }
}

void FrameCallbacks::leave(Component& component) {
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        unlist(component, phase);
    }
}

void FrameCallbacks::markUnused(Component& component, Phase phase) {
    // The mark is shared by the whole type, so components enlisted later skip this phase. Those
    // already in the list each drop out when their own visit gets here.
    component.type().unusedPhases |= 1U << static_cast<unsigned>(phase);
    unlist(component, static_cast<std::size_t>(phase));
}

void FrameCallbacks::run(Phase phase) {
    // The order must match `Phase`, whose value is the index.
    static constexpr std::array callbacks{&Component::onFixedStep, &Component::onFrame,
                                          &Component::onAnimate,   &Component::onLateFrame,
                                          &Component::onEffects,   &Component::onEndOfFrame};
    const auto index = static_cast<std::size_t>(phase);
    // Comes before the count is taken, so newcomers are also called in this very phase.
    runFirstFrames();
    closeGaps(index);
    // Whoever joins during the walk waits for the next frame, so nobody is called twice.
    const std::size_t count = lists[index].size();
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (Component* component = lists[index][slot]) {
            component->guarded([&] { (component->*callbacks[index])(); });
        }
    }
}

void FrameCallbacks::runFirstFrames() {
    // By index: a first frame may bring more newcomers.
    for (std::size_t index = 0; index < newcomers.size(); ++index) {
        Component* component = newcomers[index];
        // A component switched off and on before its first frame is listed twice, and
        // `hadFirstFrame` lets only one entry through. One that is off now is skipped and joins
        // again when enabled.
        if (component && component->running && !component->hadFirstFrame) {
            component->hadFirstFrame = true;
            // Enlisted before the callback, so that if `onFirstFrame` disables the component,
            // `leave` finds its slots and blanks them.
            enlist(*component);
            component->guarded([component] { component->onFirstFrame(); });
        }
    }
    newcomers.clear();
}

void FrameCallbacks::enlist(Component& component) {
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        if ((component.type().unusedPhases >> phase & 1) == 0) {
            component.phaseSlots[phase] = static_cast<int>(lists[phase].size());
            lists[phase].push_back(&component);
        }
    }
}

void FrameCallbacks::unlist(Component& component, std::size_t phase) {
    // Resetting the slot to -1 makes a repeated call harmless; otherwise it could blank a slot
    // that another component has since taken.
    if (const int slot = std::exchange(component.phaseSlots[phase], -1); slot >= 0) {
        lists[phase][slot] = nullptr;
    }
}

void FrameCallbacks::closeGaps(std::size_t phase) {
    if (std::erase(lists[phase], nullptr) > 0) {
        int slot = 0;
        // Slots must follow the move: when {A, null, C} closes up, C goes from slot 2 to 1.
        for (Component* component : lists[phase]) {
            component->phaseSlots[phase] = slot++;
        }
    }
}

} // namespace engine
