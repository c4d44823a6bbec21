#pragma once

#include "core/animation/AnimationHelper.h"
#include "presentation/animator/SimpleAnimation.h"

/// Sets the target's scale evenly.
class SimpleAnimationScale : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScale>& type);

    void moveToTime(float t) override;
    void testButton() const;

private:
    engine::Curve scaleAll;
};

/// Sets the target's x and y scale: a squash or a stretch.
class SimpleAnimationScaleXY : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScaleXY>& type);

    void moveToTime(float t) override;

private:
    engine::Curve xScale;
    engine::Curve yScale;
};

/// A kind that multiplies the scale which its target had when the kind was enabled, or first used.
class RelativeScaleAnimation : public TransformAnimation {
protected:
    /// The target, with the base taken if this is the first use.
    engine::Object* preparedTarget();

    engine::Vec3 initialScale{1};

private:
    void onEnable() override { takeBase(); }
    void takeBase();

    bool wasUsed = false;
};

class SimpleAnimationScaleRelative : public RelativeScaleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScaleRelative>& type);

    void moveToTime(float t) override;

private:
    engine::Curve scaleAll;
};

class SimpleAnimationScaleXYRelative : public RelativeScaleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScaleXYRelative>& type);

    void moveToTime(float t) override;
    void SetInitialScale(float x, float y, float z) { initialScale = {x, y, z}; }

private:
    engine::Curve xScale;
    engine::Curve yScale;
};

/// Scales the target evenly along one of the game's named curves.
class SimpleAnimationScaleCurveType : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationScaleCurveType>& type);

    void setDirection(bool forward) override { playingForward = forward; }
    void moveToTime(float t) override;

private:
    AnimationCurveType forwardScaleCurve = AnimationCurveType::UIPanelMoveIn;
    AnimationCurveType reverseScaleCurve = AnimationCurveType::easeOut;
    bool swapCurvesOnReverse = false;
    /// Delays the curve by this fraction of the play.
    float timeOffset = 0;
    /// Multiplies the curve.
    float scaleOffset = 1;
    bool playingForward = true;
};

/// Pops the target up or away, and hides it while it is too small to see.
class SimpleAnimationBoing : public TransformAnimation {
public:
    static void describe(engine::Type<SimpleAnimationBoing>& type);

    void setDirection(bool forward) override;
    void moveToTime(float t) override;
    void dumpCurves() const;

private:
    engine::Curve scaleAllForward;
    engine::Curve scaleAllReverse;
    bool deactivateAuto = true;
    float scaleThreshold = 0.05f;
    bool direction = false;
    bool firstPass = true;
};
