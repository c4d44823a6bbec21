/*
 * Drives a set of animation kinds from one playhead. A playing frame turns the shown second into a
 * fraction, bends it by the time curve and hands it to the kinds; when the play ends, they are set
 * to their final pose and the completion runs. The kinds are gathered on the first visit, and the
 * list is then fixed. A restart counts `theTime` up from 0 in both directions, and a reverse play
 * shows the mirrored time.
 */
#include "presentation/animator/SimpleAnimator.h"

#include "core/animation/AnimationHelper.h"

#include <cmath>

void SimpleAnimator::describe(engine::Type<SimpleAnimator>& type) {
    type.base<Playhead>();
    type.field("timeCurve", &SimpleAnimator::timeCurve);
    type.field("CollectAllChildrenAnimations", &SimpleAnimator::CollectAllChildrenAnimations);
    type.field("childAnimations", &SimpleAnimator::childAnimations);
    type.method("go", &SimpleAnimator::go);
    type.method("playForward", &SimpleAnimator::playForward);
    type.method("triggerRestart", &SimpleAnimator::triggerRestart);
    type.method("stop", &SimpleAnimator::stop);
    type.method("unstop", &SimpleAnimator::unstop);
    type.method("stopAndMoveToFront", &SimpleAnimator::stopAndMoveToFront);
    type.method("moveToFront", &SimpleAnimator::moveToFront);
    type.method("moveToEnd", &SimpleAnimator::moveToEnd);
}

template <class Visitor>
void SimpleAnimator::forEachAnimation(const Visitor& visit) {
    // The flag is set before collecting, so the search runs at most once, even if it finds
    // nothing.
    if (!std::exchange(doneCollected, true)) {
        collectAnimations();
    }
    for (SimpleAnimation* animation : animations) {
        if (animation) {
            visit(*animation);
        }
    }
}

void SimpleAnimator::goForward(engine::Action completion) {
    moveToFront();
    restartAnimation(true, std::move(completion));
}

void SimpleAnimator::goReverse(engine::Action completion) {
    // This leaves `theTime` at the duration. The restart puts it back to 0, which stands for the
    // end pose once `forward` is false.
    moveToEnd();
    restartAnimation(false, std::move(completion));
}

void SimpleAnimator::go(bool playForward) {
    if (playForward) {
        goForward();
    } else {
        goReverse();
    }
}

void SimpleAnimator::restartAnimation(bool playForward, engine::Action completion) {
    animationComplete = std::move(completion);
    theTime = 0;
    animationShouldPlay = true;
    setDirection(playForward);
}

void SimpleAnimator::restartAfterDelay(float delay, bool playForward, engine::Action completion) {
    AnimationHelper::playAfterDelay(this, delay, [this, playForward, completion = std::move(completion)] {
        restartAnimation(playForward, completion);
    });
}

// The empty visitor serves only to force the collection. The completion is passed by value, so it
// survives being assigned back to its own field.
void SimpleAnimator::triggerRestart(bool playForward) {
    // Before the activation, which may bring more children into reach.
    forEachAnimation([](SimpleAnimation&) {});
    object().setActive(true);
    restartAnimation(playForward, animationComplete);
}

void SimpleAnimator::stopAndMoveToFront() {
    stop();
    moveToFront();
}

void SimpleAnimator::moveToFront() {
    forEachAnimation([this](SimpleAnimation& animation) {
        // The duration may have changed since the kinds were collected, so they get it again
        // before they take the pose.
        animation.setDuration(duration);
        animation.moveToFront();
    });
    theTime = 0;
}

void SimpleAnimator::moveToEnd() {
    forEachAnimation([this](SimpleAnimation& animation) {
        animation.setDuration(duration);
        animation.moveToEnd();
    });
    theTime = duration;
}

void SimpleAnimator::moveToTime(float seconds) {
    // Second 0.5 of 2 reads the time curve at 0.25, and a duration of 0 reads it at 0. The jumps
    // to the front and the end do not go through this curve.
    const float t = timeCurve(duration > 0 ? seconds / duration : 0);
    forEachAnimation([t](SimpleAnimation& animation) { animation.moveToTime(t); });
}

void SimpleAnimator::setDirection(bool playForward) {
    // `theTime` stays as it is, so a change of direction at 0.5 of 2 seconds moves the shown
    // moment from 0.5 to 1.5.
    forward = playForward;
    forEachAnimation([this](SimpleAnimation& animation) { animation.setDirection(forward); });
}

bool SimpleAnimator::isAtFront() const {
    // The bound is about 1.1e-44, so in practice only a time of 0 passes. This tests the playhead,
    // not the pose: a reverse play also starts at 0.
    return std::abs(theTime) < 8 * std::numeric_limits<float>::denorm_min();
}

SimpleAnimator::SimpleAnimatorState SimpleAnimator::GetCurrentState() const {
    return {.NormalizedTime = duration > 0 ? theTime / duration : 0, .Length = duration, .IsLooping = loops};
}

void SimpleAnimator::onFrame() {
    if (!animationShouldPlay) {
        return;
    }
    moveToTime(shownTime());
    if (!advance()) {
        return;
    }
    // The last moment shown may lie short of the end, so the final pose is set outright.
    if (forward) {
        moveToEnd();
    } else {
        moveToFront();
    }
    // Cleared before the completion runs, as that may start a new play, which clearing afterwards
    // would stop.
    animationShouldPlay = false;
    notifyComplete();
}

void SimpleAnimator::collectAnimations() {
    collectFrom(object());
    for (const engine::Object* child : childAnimations) {
        // An empty slot is logged and passed over, so the remaining children still join.
        if (child) {
            collectFrom(*child);
        } else {
            ZDebug::LogError("[SimpleAnimator] Missing child animation: {} parent:{}", object().name(),
                             object().parent() ? object().parent()->name() : "");
        }
    }
    if (CollectAllChildrenAnimations) {
        object().visit([this](const engine::Object& below) { collectFrom(below); });
    }
}

void SimpleAnimator::collectFrom(const engine::Object& holder) {
    for (SimpleAnimation* animation : holder.getAll<SimpleAnimation>()) {
        if (animation->isEnabled()) {
            animation->setDuration(duration);
            animations.emplace_back(animation);
        }
    }
}

void SimpleAnimator::notifyComplete() {
    // Cleared first, so that the completion can start a play with a completion of its own.
    if (const engine::Action completion = std::exchange(animationComplete, nullptr)) {
        completion();
    }
}
