/*
 * Runs a state machine over one object tree. In a step, onAnimate first follows a due transition,
 * then moves the time on, shows the pose, sends the events reached and passes the clip's end,
 * repeating while time is left over. Poses, events and restoring can call into the game, which may
 * call play or disable the animator in the middle of a step. Each change of state therefore raises
 * the entries counter, and a method that finds it changed stops at once and returns false.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/StateMachine.h"
#include "engine/animation/TrackTarget.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Type<Animator>& type) {
    type.field("machine", &Animator::machine);
    type.field("default", &Animator::defaultState);
    type.field("speed", &Animator::speed);
    type.field("realTime", &Animator::realTime);
    type.shorthand("State",
                   [](Animator& self, const AnimationState& added) { self.editMachine().addState(added); });
    type.shorthand("Go",
                   [](Animator& self, const Transition& added) { self.editMachine().addTransition(added); });
    type.method("play", &Animator::play);
    type.method("setTrigger", &Animator::setTrigger);
}

StateMachine& Animator::editMachine() {
    // Another holder of the machine must not see this animator's additions, so a shared one is
    // copied first; a null pointer has a count of 0 and gets a new machine. Call this only while
    // state and requestedState are null, as both point into the machine.
    if (machine.use_count() != 1) {
        machine = std::make_shared<StateMachine>(machine ? *machine : StateMachine());
    }
    return *machine;
}

void Animator::play(std::string_view stateName) {
    const AnimationState* named = machine ? machine->find(stateName) : nullptr;
    if (!named) {
        log::error("{}: the animator has no state '{}'", object().path(), stateName);
    } else if (!state) {
        // No state means that the animator is not running yet, so onEnable picks this up.
        requestedState = named;
    } else if (enter(named)) {
        showPose();
    }
}

bool Animator::hasState(std::string_view stateName) const {
    return machine && machine->find(stateName);
}

void Animator::setBool(std::string_view name, bool value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) {
        parameters.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
}

bool Animator::getBool(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    // A name that was never set reads as false, so an unlessFlag condition on it holds.
    return found != parameters.end() && found->value;
}

std::string_view Animator::currentState() const {
    return state ? std::string_view(state->stateName) : "";
}

std::string_view Animator::pendingState() const {
    // Transitions that wait for the clip's end are not considered here.
    const Transition* transition = state ? dueTransition(false) : nullptr;
    return transition ? std::string_view(transition->to) : "";
}

float Animator::normalizedTime() const {
    if (!state) {
        return 0;
    }
    // Three full rounds and 0.5 s into a 2 s loop give 3.25. A clip without length counts as
    // finished.
    return duration > 0 ? static_cast<float>(rounds + std::min(elapsed / duration, 1.0)) : 1;
}

void Animator::onEnable() {
    if (!machine || machine->states.empty()) {
        return;
    }
    // The request is used up here, so the next enabling goes back to the default state.
    const AnimationState* first = std::exchange(requestedState, nullptr);
    if (!first && !defaultState.empty()) {
        first = machine->find(defaultState);
    }
    // A default name that the machine lacks also falls back to the first state; checkNames logs
    // it.
    if (enter(first ? first : &machine->states.front())) {
        showPose();
    }
}

void Animator::onFirstFrame() {
    if (machine) {
        checkNames();
    }
}

// Mistyped names are only logged: isDue passes over a transition whose target does not exist.
void Animator::checkNames() const {
    const auto checkState = [this](std::string_view stateName) {
        if (!hasState(stateName)) {
            log::error("{}: the animator has no state '{}'", object().path(), stateName);
        }
    };
    if (!defaultState.empty()) {
        checkState(defaultState);
    }
    for (const Transition& transition : machine->fromAnyState) {
        checkState(transition.to);
    }
    for (const AnimationState& checked : machine->states) {
        for (const Transition& transition : checked.transitions) {
            checkState(transition.to);
        }
        for (std::size_t index = 0; index < checked.trackCount(); ++index) {
            if (const AnimationTrack& track = checked.track(index); !track.findTarget(object())) {
                log::error("{}: there is no '{}' to animate", object().path(), track.objectPath);
            }
        }
    }
}

void Animator::onDisable() {
    for (Parameter& parameter : parameters) {
        parameter.value = false;
    }
    // Entering no state restores the targets and leaves state null, which onAnimate takes as
    // nothing to do.
    enter(nullptr);
}

void Animator::onAnimate() {
    if (!state) {
        return;
    }
    // Transitions come before the time moves, so a trigger set since the last step acts without
    // another pose of the old state.
    if (const Transition* transition = dueTransition(false); transition && !follow(*transition)) {
        return;
    }
    elapsed += std::max(speed, 0.0f) * (realTime ? time::realDelta() : time::delta());
    // A long frame may cover several rounds or states.
    while (showPose() && sendDueEvents() && passEnd()) {
    }
}

bool Animator::enter(const AnimationState* next) {
    // The new state's fields are set before any restoring. If a restore plays another state, the
    // nested enter writes its own values, and this call returns without overwriting them.
    const unsigned entry = ++entries;
    state = next;
    duration = next ? next->duration() : 0;
    elapsed = 0;
    rounds = 0;
    nextEvent = 0;

    while (entries == entry && !targets.empty()) {
        // The target leaves the list before it is restored, so a nested enter carries on with the
        // rest and does not restore this one twice.
        const TrackTarget target = targets.back();
        targets.pop_back();
        target.restore();
    }
    if (entries != entry) {
        return false;
    }
    // New targets are made after the old ones have put their objects back, so the two clips'
    // changes do not mix.
    for (std::size_t index = 0; next && index < next->trackCount(); ++index) {
        targets.emplace_back(next->track(index), object());
    }
    return true;
}

bool Animator::follow(const Transition& transition) {
    if (!transition.trigger.empty()) {
        // The trigger is used up before enter, which may call the game: a trigger set again during
        // that call then survives.
        resetTrigger(transition.trigger);
    }
    return enter(machine->find(transition.to));
}

bool Animator::showPose() {
    const unsigned entry = entries;
    // Time past the end shows the last pose; the surplus is dealt with in passEnd.
    const float moment = std::min(static_cast<float>(elapsed), duration);
    for (std::size_t index = 0; entries == entry && index < targets.size(); ++index) {
        targets[index].show(moment, duration);
    }
    return entries == entry;
}

bool Animator::sendDueEvents() {
    const unsigned entry = entries;
    const std::vector<ClipEvent>& events = state->events();
    // The counter is checked first because events belongs to the old state once a call has changed
    // it. Capping the time at duration makes end events, whose time is infinite, and those beyond
    // a given length fall due at the end.
    while (entries == entry && nextEvent < events.size() &&
           time::hasReached(elapsed, std::min(events[nextEvent].time, duration))) {
        // The index moves on before the call, so the 0 that a nested enter writes is not increased
        // afterwards.
        events[nextEvent++].sendTo(object());
    }
    return entries == entry;
}

bool Animator::passEnd() {
    if (!time::hasReached(elapsed, duration)) {
        return false;
    }
    // A 0.5 s loop at 0.6 s has shown its last pose and sent its last events; the next round
    // starts at 0.1 s.
    const double surplus = std::max(elapsed - duration, 0.0);
    // States without length use up no time, so a ring of them would never end the step.
    const bool tookTime = !time::hasReached(0, duration);
    if (const Transition* transition = dueTransition(true)) {
        if (!follow(*transition)) {
            return false;
        }
        elapsed = surplus;
        if (!tookTime) {
            // The caller's loop stops when this returns false, so the new state's first pose has
            // to be shown here.
            showPose();
        }
        return tookTime;
    }
    // A loop without length would never use up the time, so it rests at its end instead.
    if (state->loop && tookTime) {
        elapsed = surplus;
        nextEvent = 0;
        ++rounds;
        return true;
    }
    // Holding the time at the end lets the next step reach it again and retest the transitions
    // that wait for it, while events already sent stay behind nextEvent.
    elapsed = duration;
    return false;
}

const Transition* Animator::dueTransition(bool atEnd) const {
    // Transitions from any state go before the state's own, and within a list the first one due
    // wins.
    for (const Transition& transition : machine->fromAnyState) {
        // A flag that stays set must not restart its state on every frame.
        const bool restarts = transition.trigger.empty() && transition.to == state->stateName;
        if (!restarts && isDue(transition, atEnd)) {
            return &transition;
        }
    }
    for (const Transition& transition : state->transitions) {
        if (isDue(transition, atEnd)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::isDue(const Transition& transition, bool atEnd) const {
    const auto holds = [this](const std::string& name, bool value) {
        // An empty name sets no condition.
        return name.empty() || getBool(name) == value;
    };
    return transition.atEnd == atEnd && holds(transition.trigger, true) && holds(transition.ifFlag, true) &&
           holds(transition.unlessFlag, false) && hasState(transition.to);
}

} // namespace engine
