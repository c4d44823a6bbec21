#pragma once

#include "presentation/animator/Playhead.h"
#include "presentation/animator/SimpleAnimation.h"

/// Plays an authored animation by handing one normalised time, every frame, to each `SimpleAnimation` it
/// drives.
///
/// It finds its kinds once, when first used: those on its own object, those on `childAnimations`, and with
/// `CollectAllChildrenAnimations` those on all active objects below. Kinds disabled at that time are never
/// driven.
class SimpleAnimator : public Playhead {
public:
    struct SimpleAnimatorState {
        float NormalizedTime = 0;
        float Length = 0;
        bool IsLooping = false;
    };

    static void describe(engine::Type<SimpleAnimator>& type);

    // Each of these first shows the pose that it starts from. A completion runs once, when the play ends; a
    // new play drops it.
    void goForward(engine::Action completion = {});
    void goReverse(engine::Action completion = {});
    void go(bool playForward);
    void playForward() { goForward(); }

    /// Starts over, and leaves showing the first pose to the next frame.
    void restartAnimation(bool playForward, engine::Action completion = {});
    void restartAfterDelay(float delay, bool playForward, engine::Action completion = {});
    /// Activates the animator's object and starts over, keeping the completion.
    void triggerRestart(bool playForward);

    void stop() { animationShouldPlay = false; }
    void unstop() { animationShouldPlay = true; }
    void pause(bool shouldPause) { animationShouldPlay = !shouldPause; }
    void stopAndMoveToFront();

    void moveToFront();
    void moveToEnd();
    /// Shows a moment without moving the playhead.
    void moveToTime(float seconds);
    void setDirection(bool playForward);

    bool animationIsPlaying() const { return animationShouldPlay; }
    bool isAtFront() const;
    SimpleAnimatorState GetCurrentState() const;

    engine::Curve timeCurve = engine::Curve::linear(0, 0, 1, 1);
    bool CollectAllChildrenAnimations = false;
    std::vector<engine::Ref<engine::Object>> childAnimations;

private:
    void onFrame() override;

    template <class Visitor>
    void forEachAnimation(const Visitor& visit);
    void collectAnimations();
    void collectFrom(const engine::Object& holder);
    void notifyComplete();

    std::vector<engine::Ref<SimpleAnimation>> animations;
    bool doneCollected = false;
    engine::Action animationComplete;
};
