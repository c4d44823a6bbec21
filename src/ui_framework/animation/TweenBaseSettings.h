#pragma once

#include "engine/render/Art.h"
#include "engine/tween/Tween.h"
#include "ui_framework/radio/Senders.h"

namespace Corvane::Pulsira {

/// How one play differs from what its asset says. A delay or duration of 0 leaves each entry its own.
struct PlayTiming {
    /// Plays in next to no time.
    bool instant = false;
    float forcedDelay = 0;
    float forcedDuration = 0;
};

/// One entry of a `UIAnimationAsset`: a change to one property of an interface object.
struct TweenBaseSettings {
    enum class TweenTarget {
        Position,
        Rotation,
        Scale,
        PositionPunch,
        RotationPunch,
        ScalePunch,
        Fade,
        Color,
        FillImage,
        AnchorMax,
        AnchorMin,
        Pivot,
        SizeDelta,
        ImageSequence,
    };

    /// Where a value starts and ends, written "A to B". Written "to B", it starts from wherever it is.
    template <class T>
    struct Change {
        void read(const engine::FieldSource& text);

        std::optional<T> source;
        T to{};
    };

    static void describe(engine::Type<TweenBaseSettings>& type);

    /// Logs an error, and does no more, when `target` lacks the component that this kind changes.
    void Perform(engine::Object& target, const PlayTiming& timing);
    /// Leaves the property where it is. The end events and the end audio still come.
    void CancelAnimation() const { runningTween.kill(); }
    /// Swaps start and end. A change without a start of its own stays as it is.
    void Negativefy();

    /// Seconds for one pass.
    float endTime() const;
    /// How many times the asset counts this entry's time and its delay.
    float loopFactor() const { return loops > 0 ? static_cast<float>(loops) : 1; }

    TweenTarget animationType = TweenTarget::Position;
    bool disabled = false;
    engine::Ease easing = engine::Ease::Linear;
    bool unscaledTime = true;
    float duration = 0.1f;
    float delay = 0;
    /// 0 and 1 play once, and -1 for ever.
    int loops = 0;
    engine::Loop loopType = engine::Loop::Restart;

    PulsiraRadioSystem::Senders startEvents, endEvents;
    PulsiraClasses::InlineAudioList startAudio, endAudio;

    /// Of a position, rotation, scale, anchor, pivot or size.
    Change<engine::Vec3> vectorChange;
    /// Of an alpha or a fill amount.
    Change<float> amountChange;
    Change<engine::Color> colorChange;

    engine::Vec3 vectorPunch{0};
    /// What a punched value is set to first.
    std::optional<engine::Vec3> resetTo;
    int vibrato = 0;
    float elasticity = 0;

    std::vector<engine::Art> sequencedImages;
    /// Seconds for each image.
    float frequency = 0.05f;

    engine::Tween runningTween;
};

} // namespace Corvane::Pulsira
