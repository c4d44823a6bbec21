#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/types/Event.h"

/// A set of tweens, written in a template, that start together on one object.
struct TweenerAnimation {
    enum class TweenType { Position, Rotation, Scale, PunchPosition, PunchRotation, PunchScale, SizeDelta };
    enum class SpaceType { World, Local, Anchored };

    /// One tween of the set. A punch takes its push from the target value of its kind.
    struct TweenerAnimationSettings {
        static void describe(engine::Type<TweenerAnimationSettings>& type);

        /// Counts a disabled or instant step in full, and no loops.
        float CompletionTime() const { return duration + delay; }
        /// No tween when the step is disabled.
        engine::Tween StartTween(engine::Object& target) const;

        bool enabled = true;
        float duration = 1;
        /// Jumps to the end as soon as the delay is over.
        bool epsilon = false;
        float delay = 0;
        bool unscaledTime = true;
        engine::Ease easeType = engine::Ease::Linear;
        TweenType tweenType = TweenType::Position;
        SpaceType spaceType = SpaceType::Local;
        int loops = 0;
        engine::Vec3 targetPosition{0};
        engine::Vec3 targetRotation{0};
        engine::Vec3 targetScale{0};
        engine::Vec2 targetSizeDelta{0};

    private:
        engine::Tween makeTween(engine::Object& target, double seconds) const;
    };

    static void describe(engine::Type<TweenerAnimation>& type);

    /// Plays on `target`, or else on `targetObject`. The finish is announced even if that is gone by then.
    void PlayAnimation(engine::Object* target = nullptr) const;

    /// For the template's reader.
    std::string note;
    engine::Ref<engine::Object> targetObject;
    /// Real seconds.
    float overAllDelay = 0;
    std::vector<TweenerAnimationSettings> tweens;
    engine::Event onFinishAnimation;
    /// Raised at the start, with the seconds until the finish.
    engine::Event eventWithTime;
};

/// Holds sets of tweens and plays them by their place in its list.
class TweenerAnimationAnimator : public engine::Component {
public:
    static void describe(engine::Type<TweenerAnimationAnimator>& type);

    void DoAnimation(int index, engine::Object* target = nullptr) {
        tweenerAnimations.at(index).PlayAnimation(target);
    }

    std::vector<TweenerAnimation> tweenerAnimations;
};
