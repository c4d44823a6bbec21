#pragma once

#include "engine/templates/Asset.h"
#include "ui_framework/animation/TweenBaseSettings.h"

namespace Corvane::Pulsira {

/// An interface animation: entries that play together on one object.
///
/// It remembers its running tweens, so whoever plays it first takes a copy with `makePrivate`.
class UIAnimationAsset : public engine::Asset, public std::enable_shared_from_this<UIAnimationAsset> {
public:
    static void describe(engine::Type<UIAnimationAsset>& type);

    std::shared_ptr<UIAnimationAsset> CreateInstance() const;

    /// Starts over if it is performing. `endAction` runs on a real-time timer, at the reckoned end and never
    /// inside the call, even if the play is cancelled. It never runs unless `ends()`.
    void PerformAnimation(engine::Action endAction, engine::Object& target, const PlayTiming& timing = {});
    void CancelAnimations() const;

    /// True from the start of a play until after its end action.
    bool isPerforming() const { return performing; }
    void ResetPerforming() { performing = false; }

    /// The longest time plus the longest delay of the enabled entries, each counted once for each loop.
    float FullEndTime() const { return EndTime() + DelayTime(); }
    float EndTime() const;
    float DelayTime() const;

    // Disabled entries count for these two.
    bool HasALoop() const;
    bool HasAnInfiniteLoop() const;
    bool ends() const { return hasEnabledEntry() && !HasAnInfiniteLoop(); }

    /// Turns every entry round.
    void Negativefy();

private:
    bool hasEnabledEntry() const;
    template <class Seconds>
    float longest(Seconds secondsOf) const;

    std::vector<TweenBaseSettings> animations;
    bool performing = false;
};

/// How a component holds an animation, which may be null.
using UIAnimation = std::shared_ptr<UIAnimationAsset>;

/// Replaces the animation with a copy of its own.
void makePrivate(UIAnimation& animation);
bool isPerforming(const UIAnimation& animation);
/// Cancels the tweens and clears the performing flag.
void stop(const UIAnimation& animation);

} // namespace Corvane::Pulsira
