/*
 * Implements small components that work on a `SimpleAnimator`: two start it, one halts and resumes
 * it, and one varies its speed. The starters differ only in the engine callback they use and in
 * how they find the animator; both then hand it to `runAfterDelay`, which plays it at once or
 * through a routine. The `describe` functions bind field names to members.
 */
#include "presentation/animator/AnimatorCompanions.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/Random.h"

void SimpleAnimatorStarter::describe(engine::Type<SimpleAnimatorStarter>& type) {
    type.field("delayTime", &SimpleAnimatorStarter::delayTime);
    type.field("delayTimeTweakageRange", &SimpleAnimatorStarter::delayTimeTweakageRange);
}

// The variation is a share of the delay, so a delay of 0 stays 0 and plays at once. With a delay
// of 2 and a range of 0.1, the first start waits between 1.8 and 2.2 seconds, and the next one
// varies that result.
void SimpleAnimatorStarter::runAfterDelay(engine::Ref<SimpleAnimator> animator) {
    if (delayTimeTweakageRange > 0) {
        delayTime += delayTime * engine::random::range(-delayTimeTweakageRange, delayTimeTweakageRange);
    }
    if (delayTime > 0) {
        // Returns without waiting; `runAnim` makes the play call later.
        start(runAnim(animator));
    } else {
        animator->playForward();
    }
}

engine::Routine SimpleAnimatorStarter::runAnim(engine::Ref<SimpleAnimator> animator) {
    co_await engine::seconds(delayTime);
    animator->playForward();
}

void SimpleAnimatorPlayOnAwake::onFirstFrame() {
    runAfterDelay(object().get<SimpleAnimator>());
}

void SimpleAnimatorPlayOnEnable::describe(engine::Type<SimpleAnimatorPlayOnEnable>& type) {
    // The delay fields are declared by the base's own `describe`.
    type.base<SimpleAnimatorStarter>();
    type.field("myAnimator", &SimpleAnimatorPlayOnEnable::myAnimator);
}

void SimpleAnimatorPlayOnEnable::onEnable() {
    if (!myAnimator) {
        myAnimator = object().get<SimpleAnimator>();
    }
    // Happens before the delay, not after it.
    myAnimator->moveToFront();
    runAfterDelay(myAnimator);
}

void SimpleAnimatorPauseListener::describe(engine::Type<SimpleAnimatorPauseListener>& type) {
    type.field("pauseMessage", &SimpleAnimatorPauseListener::pauseMessage);
    type.field("unPauseMessage", &SimpleAnimatorPauseListener::unPauseMessage);
}

void SimpleAnimatorPauseListener::onFirstFrame() {
    theAnimator = object().get<SimpleAnimator>();
    // The observers are added only when there is an animator, which is why the two handlers use it
    // unchecked.
    if (theAnimator) {
        NotificationServer::addObserver(*this, pauseMessage, &SimpleAnimatorPauseListener::pauseAnimator);
        NotificationServer::addObserver(*this, unPauseMessage, &SimpleAnimatorPauseListener::unPauseAnimator);
    }
}

void SimpleAnimatorPauseListener::pauseAnimator() {
    theAnimator->stop();
}

void SimpleAnimatorPauseListener::unPauseAnimator() {
    theAnimator->unstop();
}

void SimpleAnimatorRandomSpeed::describe(engine::Type<SimpleAnimatorRandomSpeed>& type) {
    type.base<SimpleAnimation>();
    type.field("baseForwardSpeed", &SimpleAnimatorRandomSpeed::baseForwardSpeed);
    type.field("forwardTweakRange", &SimpleAnimatorRandomSpeed::forwardTweakRange);
    type.field("baseReverseSpeed", &SimpleAnimatorRandomSpeed::baseReverseSpeed);
    type.field("reverseTweakRange", &SimpleAnimatorRandomSpeed::reverseTweakRange);
    type.field("animator", &SimpleAnimatorRandomSpeed::animator);
}

// Draws a new speed on each call and sets it only for the direction asked for. It starts from the
// base speed each time, so changes do not add up: the defaults stay between 0.8 and 1.2.
void SimpleAnimatorRandomSpeed::setDirection(bool forward) {
    if (!animator) {
        animator = controllingAnimator();
    }
    if (forward) {
        animator->forwardSpeed =
            baseForwardSpeed + engine::random::range(-forwardTweakRange, forwardTweakRange);
    } else {
        animator->reverseSpeed =
            baseReverseSpeed + engine::random::range(-reverseTweakRange, reverseTweakRange);
    }
}
