#pragma once

#include "engine/animation/Curve.h"
#include "presentation/animator/Playhead.h"

/// Moves, turns and scales one object by its own six curves, with no kinds and no completion.
class Simple2DAnimator : public Playhead {
public:
    static void describe(engine::Type<Simple2DAnimator>& type);
    Simple2DAnimator();

    void restartAnimation(bool playForward);
    void restartAfterDelay(float delay, bool playForward);
    void stop();

    void moveToFront();
    void moveToEnd() { moveToTime(duration); }
    /// Reads the curves at `seconds`, or with `useMoveToDuration` as `moveToDuration` does.
    void moveToTime(float seconds);
    /// Reads the curves at the fraction of the duration.
    void moveToDuration(float seconds) { pose(duration > 0 ? seconds / duration : 0); }

private:
    void onEnable() override;
    void onFrame() override;
    void pose(float t);
    void hideTarget();

    engine::Ref<engine::Object> targetTransform;
    engine::Curve xOffset;
    engine::Curve yOffset;
    engine::Curve zRotation;
    engine::Curve scaleAll;
    engine::Curve xScale;
    engine::Curve yScale;
    bool playOnEnable = true;
    /// Hides the target at the front and after a reverse play, unless it is the animator's own object.
    bool deactivateWhenOff = true;
    bool useMoveToDuration = false;
    /// What `scaleAll` multiplies on an axis without a curve of its own.
    std::optional<engine::Vec3> baseScale;
};
