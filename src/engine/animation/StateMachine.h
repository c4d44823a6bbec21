#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A way into another state. It is taken as soon as all the conditions that it names hold.
struct Transition {
    static void describe(Type<Transition>& type);

    std::string to;
    /// Taking the transition uses the trigger up.
    std::string trigger;
    std::string ifFlag;
    std::string unlessFlag;
    /// Waits for the end of the clip, or of one round of a loop.
    bool atEnd = false;
};

/// A named clip, and the ways out of it.
struct AnimationState : AnimationClip {
    static void describe(Type<AnimationState>& type);

    std::string stateName;
    std::vector<Transition> transitions;
};

/// The states of an `Animator`. It holds nothing that changes, so any number of animators can share one.
class StateMachine : public Asset {
public:
    static void describe(Type<StateMachine>& type);

    /// Replaces any state of the same name.
    void addState(const AnimationState& state);
    void addTransition(const Transition& transition) { fromAnyState.push_back(transition); }

    const AnimationState* find(std::string_view stateName) const;

    std::vector<AnimationState> states;
    /// These come before a state's own transitions.
    std::vector<Transition> fromAnyState;
};

} // namespace engine
