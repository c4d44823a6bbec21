#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One segment of a prize wheel: what it pays, and its weight in a random draw.
class DailyIncentiveReward : public engine::Component {
public:
    static void describe(engine::Type<DailyIncentiveReward>& type);

    DailyIncentiveReward() = default;
    DailyIncentiveReward(std::string name, float chance, std::string value, engine::Art icon);

    /// "crystal", "star", "ticket", "spin" (a special free spin), or another currency in the singular.
    std::string rewardName;
    float rewardChance = 1;
    std::string rewardValue;
    engine::Art rewardIcon;
    /// Degrees from the wheel's zero to the segment's start, set when the wheel starts.
    float rewardAngle = 0;

private:
    void onCreate() override;

    /// Show the icon and the amount, when the segment has them.
    engine::Ref<engine::Image> iconImage;
    engine::Ref<LocalizedTextContainer> amountLabel;
};

/// The segments of one wheel, in order round it.
class WheelReward : public engine::Component {
public:
    static void describe(engine::Type<WheelReward>& type);

    void CalculateTotalChance();
    void SetRewardAngles();
    /// Weighted by the chances. The wheel itself pays by its angle, not by this.
    DailyIncentiveReward* GetRandomReward() const;

    std::vector<engine::Ref<DailyIncentiveReward>> rewards;
    float normalizedChance = 0;

private:
    void onFirstFrame() override;
};

/// The arithmetic of a wheel of `count` equal segments, in degrees.
namespace wheelAngles {

/// Where a wheel that stopped at `angle` settles: the middle of the segment under the pointer, or nothing
/// when it stays where it stopped.
std::optional<float> snapTarget(float angle, int count, float snappingOffset);
/// The segment that a wheel at `angle` pays: the first whose start lies at or after the angle a quarter
/// turn on, going up.
int prizeIndex(float angle, int count);

} // namespace wheelAngles
