/*
 * Tells the type system how templates fill in states and transitions, and keeps the states of a
 * machine unique by name.
 */
#include "engine/animation/StateMachine.h"

namespace engine {

void Transition::describe(Type<Transition>& type) {
    type.field("to", &Transition::to);
    type.field("on", &Transition::trigger);
    type.field("if", &Transition::ifFlag);
    type.field("unless", &Transition::unlessFlag);
    type.field("atEnd", &Transition::atEnd);
}

void AnimationState::describe(Type<AnimationState>& type) {
    type.base<AnimationClip>();
    type.field("name", &AnimationState::stateName);
    // Copies only the clip part, so the name and the transitions stay. Clip fields that were set
    // before this are overwritten.
    type.shorthand("clip", [](AnimationState& state, const std::shared_ptr<AnimationClip>& clip) {
        if (clip) {
            static_cast<AnimationClip&>(state) = *clip;
        }
    });
    // Short for a transition with `to` set and `atEnd` true, and no trigger or flag.
    type.shorthand("next", [](AnimationState& state, const std::string& next) {
        Transition& transition = state.transitions.emplace_back();
        transition.to = next;
        transition.atEnd = true;
    });
    type.shorthand("Go", [](AnimationState& state, const Transition& transition) {
        state.transitions.push_back(transition);
    });
}

void StateMachine::describe(Type<StateMachine>& type) {
    type.shorthand("State", &StateMachine::addState);
    type.shorthand("Go", &StateMachine::addTransition);
}

// A replaced state keeps its place in the list, but nothing of the old one is merged in: its
// transitions go too.
void StateMachine::addState(const AnimationState& state) {
    const auto existing = std::ranges::find(states, state.stateName, &AnimationState::stateName);
    if (existing == states.end()) {
        states.push_back(state);
    } else {
        *existing = state;
    }
}

// Null when there is no such state. The pointer leads into `states`, so adding a state may leave
// it dangling.
const AnimationState* StateMachine::find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimationState::stateName);
    return found == states.end() ? nullptr : &*found;
}

} // namespace engine
