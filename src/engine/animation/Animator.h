#pragma once

#include "engine/scene/Component.h"

namespace engine {

class StateMachine;
class TrackTarget;
struct AnimationState;
struct Transition;

/// Plays one clip at a time on its object and those below it, and moves between clips by triggers and flags.
///
/// It starts in its default state whenever it is enabled. Leaving a state puts back whatever the clip had
/// changed; being disabled does too, and forgets all triggers and flags, so a pooled object starts afresh.
class Animator final : public Component {
public:
    static void describe(Type<Animator>& type);
    Animator();
    ~Animator() override;

    /// Starts a state from its beginning; a disabled animator does so when it is next enabled.
    void play(std::string_view stateName);
    bool hasState(std::string_view stateName) const;

    /// A trigger stays set until a transition uses it up.
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    /// Empty while the animator is disabled.
    std::string_view currentState() const;
    /// The state that the triggers and flags, as they stand, lead to at the next step; empty if none.
    std::string_view pendingState() const;
    /// 0 at the start of the clip and 1 at its end; a loop counts on past 1.
    float normalizedTime() const;

    /// Not negative.
    float speed = 1;
    bool realTime = false;

private:
    struct Parameter {
        std::string name;
        bool value = false;
    };

    void onEnable() override;
    void onFirstFrame() override;
    void onDisable() override;
    void onAnimate() override;

    StateMachine& editMachine();
    void checkNames() const;

    // These call into the game, which may play another state or disable the animator. They answer false then.
    bool enter(const AnimationState* next);
    bool follow(const Transition& transition);
    bool showPose();
    bool sendDueEvents();
    bool passEnd();

    const Transition* dueTransition(bool atEnd) const;
    bool isDue(const Transition& transition, bool atEnd) const;

    std::shared_ptr<StateMachine> machine;
    /// The first state, when empty.
    std::string defaultState;

    std::vector<Parameter> parameters;
    const AnimationState* requestedState = nullptr;
    const AnimationState* state = nullptr;
    /// One for each track of the state.
    std::vector<TrackTarget> targets;
    double elapsed = 0;
    float duration = 0;
    int rounds = 0;
    std::size_t nextEvent = 0;
    /// Goes up with every change of state, which is how a step notices that it was overtaken.
    unsigned entries = 0;
};

} // namespace engine
