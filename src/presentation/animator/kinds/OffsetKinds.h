#pragma once

#include "presentation/animator/SimpleAnimation.h"

/// A kind whose two curves give the target's local x and y. An axis without a curve is left alone.
class OffsetAnimation : public TransformAnimation {
public:
    static void describe(engine::Type<OffsetAnimation>& type);

protected:
    /// `rest`, with each axis that has a curve put that far from `base`.
    engine::Vec3 offsetFrom(engine::Vec3 base, engine::Vec3 rest, float t) const;

private:
    engine::Curve xOffset;
    engine::Curve yOffset;
};

/// Sets the local position outright.
class SimpleAnimationPosition : public OffsetAnimation {
public:
    void moveToTime(float t) override;

private:
    std::optional<engine::Vec3> pos;
};

/// Moves about the place where the target stood when the kind was enabled or the play began.
class SimpleAnimationPositionRelative : public OffsetAnimation {
public:
    static void describe(engine::Type<SimpleAnimationPositionRelative>& type);

    void setDirection(bool /*forward*/) override { refreshBase(); }
    void moveToTime(float t) override;
    void SetInitialPos();

private:
    void onEnable() override { refreshBase(); }
    void refreshBase();

    bool updateBasePositionEveryEnable = true;
    std::optional<engine::Vec3> initialPos;
    engine::Vec3 pos{0};
};

/// Moves about the place where the target stood when the kind was first used.
class SimpleAnimationAdjustPosition : public OffsetAnimation {
public:
    void moveToTime(float t) override;

private:
    std::optional<engine::Vec3> initialPos;
};

/// Throws its own object about at random, anew in every frame of the play.
class SimpleAnimationShake : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationShake>& type);

    void setDirection(bool /*forward*/) override { displace(engine::Vec3(0)); }
    void moveToTime(float t) override;

private:
    void displace(engine::Vec3 shakePosition);

    float magnitude = 0;
    std::optional<engine::Vec3> basePosition;
};
