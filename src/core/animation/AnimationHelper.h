#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/animation/Curve.h"

enum class AnimationCurveType {
    linear,
    easeInEaseOut,
    easeIn,
    easeOut,
    ring,
    bounce,
    overshoot,
    UIPanelMoveIn,
    UIScalePop,
    UIScalePopIn,
    UIScalePopInSmall,
    UIScalePopOut,
    UIScalePopDown,
    mechanicalEaseInEaseOut,
    mechanicalEaseIn,
    mechanicalEaseOut,
};

/// The game's named curves, and small timed pieces of work that need no routine of their own.
///
/// Each piece of work runs on game time and ends, without its completion, when its host is deactivated or
/// destroyed. Its callbacks may therefore use the host freely.
class AnimationHelper : public SingletonBehaviour<AnimationHelper> {
public:
    using Host = engine::Ref<engine::Component>;
    using Progress = std::function<void(float)>;
    using Condition = std::function<bool()>;

    static void describe(engine::Type<AnimationHelper>& type);

    /// An unknown type gives `easeInEaseOut`.
    const engine::Curve& curveWithType(AnimationCurveType type) const;

    /// Reports `shape` from 0 to 1 every frame, first inside the call, and completes a frame after the last.
    /// When `script` is null, disabled or inactive, the helper runs it instead.
    static engine::RoutineHandle lerpMe(Host script, float time, const engine::Curve& shape,
                                        Progress lerpAction, engine::Action completion = {});
    /// Along `easeInEaseOut`.
    static engine::RoutineHandle lerpMe(Host script, float time, Progress lerpAction,
                                        engine::Action completion);
    /// Along `linear`.
    static engine::RoutineHandle lerpMe(Host script, float time, Progress lerpAction);
    /// Along `easeInEaseOut`, hosted by the helper.
    static engine::RoutineHandle lerpMe(float time, Progress lerpAction, engine::Action completion = {});

    // On an inactive host none of these starts.

    static engine::RoutineHandle playOnNextFrame(Host script, engine::Action completion);
    static engine::RoutineHandle playAfterFrames(Host script, int frameCount, engine::Action completion);
    static engine::RoutineHandle playWhenTrue(Host script, Condition isTrueCheck, engine::Action completion);
    static engine::RoutineHandle playWhenFalse(Host script, Condition waitWhile, engine::Action completion);
    /// A delay of a millisecond or less completes inside the call, whatever the host.
    static engine::RoutineHandle playAfterDelay(Host script, float delay, engine::Action completion);

    /// Any thread may call this once the helper exists. The main thread runs ten such actions a frame.
    static void executeOnMainThread(engine::Action action);

    static float lerpNoClamp(float start, float end, float amount) { return start + (end - start) * amount; }
    static engine::Vec3 lerpNoClamp(engine::Vec3 start, engine::Vec3 end, float amount) {
        return start + (end - start) * amount;
    }

    engine::Curve linear, easeInEaseOut, easeIn, easeOut, ring, bounce, overshoot;
    engine::Curve UIPanelMoveIn, UIScalePop, UIScalePopIn, UIScalePopInSmall, UIScalePopOut, UIScalePopDown;
    engine::Curve mechanicalEaseInEaseOut, mechanicalEaseIn, mechanicalEaseOut;

private:
    void registerSelf() override;
    void onFrame() override;
};
