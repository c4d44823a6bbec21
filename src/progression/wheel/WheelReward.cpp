/*
 * Fills in the look of each wheel segment and does the wheel's arithmetic. When a wheel starts, it
 * first sums the chances that the weighted draw needs and then gives each segment its start angle.
 * The functions in wheelAngles keep no state and rest on the same layout: equal segments in list
 * order, the first starting at 0.
 */
#include "progression/wheel/WheelReward.h"

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"

#include <cmath>
#include <limits>

// rewardAngle is left out because SetRewardAngles works it out from the segment's place in the
// list.
void DailyIncentiveReward::describe(engine::Type<DailyIncentiveReward>& type) {
    type.field("rewardName", &DailyIncentiveReward::rewardName);
    type.field("rewardChance", &DailyIncentiveReward::rewardChance);
    type.field("rewardValue", &DailyIncentiveReward::rewardValue);
    type.field("rewardIcon", &DailyIncentiveReward::rewardIcon);
    type.field("iconImage", &DailyIncentiveReward::iconImage);
    type.field("amountLabel", &DailyIncentiveReward::amountLabel);
}

void DailyIncentiveReward::onCreate() {
    if (iconImage) {
        iconImage->setArt(rewardIcon);
    }
    if (amountLabel) {
        amountLabel->showText("+" + rewardValue);
    }
}

DailyIncentiveReward::DailyIncentiveReward(std::string name, float chance, std::string value,
                                           engine::Art icon)
    : rewardName(std::move(name)),
      rewardChance(chance),
      rewardValue(std::move(value)),
      rewardIcon(std::move(icon)) {}

void WheelReward::describe(engine::Type<WheelReward>& type) {
    type.field("rewards", &WheelReward::rewards);
}

void WheelReward::onFirstFrame() {
    CalculateTotalChance();
    SetRewardAngles();
}

void WheelReward::CalculateTotalChance() {
    normalizedChance = 0;
    for (const engine::Ref<DailyIncentiveReward>& reward : rewards) {
        if (reward) {
            normalizedChance += reward->rewardChance;
        }
    }
}

void WheelReward::SetRewardAngles() {
    // Empty slots keep their share of the circle: with 8 slots each takes 45 degrees, and index 3
    // starts at 135 whatever stands before it.
    const float segment = rewards.empty() ? 0 : 360.0f / static_cast<float>(rewards.size());
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        if (rewards[index]) {
            rewards[index]->rewardAngle = segment * static_cast<float>(index);
        }
    }
}

DailyIncentiveReward* WheelReward::GetRandomReward() const {
    // With chances 1, 1 and 2 the total is 4, and a draw of 2.5 passes the sums 1 and 2 and stops
    // at 4, the third segment. After a change to the chances CalculateTotalChance has to run
    // again, or the draw spans the old total.
    const float drawn = engine::random::range(0.0f, normalizedChance);
    float sum = 0;
    for (const engine::Ref<DailyIncentiveReward>& reward : rewards) {
        if (!reward) {
            continue;
        }
        sum += reward->rewardChance;
        if (sum >= drawn) {
            return reward.get();
        }
    }
    return nullptr;
}

namespace wheelAngles {

namespace {

/// From 0 up to 360.
float wrap(float degrees) {
    // fmod keeps the sign of its input: -55 stays -55, and the added 360 makes it 305.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

} // namespace

std::optional<float> snapTarget(float angle, int count, float snappingOffset) {
    if (count <= 0) {
        return std::nullopt;
    }
    const float segment = 360.0f / static_cast<float>(count);
    const float half = segment / 2;
    float best = std::numeric_limits<float>::max();
    float chosen = 0;
    for (int index = 0; index < count; ++index) {
        const float middle = wrap(segment * static_cast<float>(index) - snappingOffset);
        // The segment that straddles zero is never found here: the nearest middle ahead stands in for it.
        if (angle >= wrap(middle - half) && angle <= wrap(middle + half)) {
            chosen = middle;
            break;
        }
        if (const float distance = wrap(middle - angle); distance < best) {
            best = distance;
            chosen = middle;
        }
    }
    // With 8 segments and no offset, 100 lies between 67.5 and 112.5 and settles at 90. An angle
    // of 10 matches no window and goes on to 45, while 350 is less than half a segment short of
    // the middle at 0 and stays.
    if (half <= best && chosen != 0) {
        return chosen;
    }
    return std::nullopt;
}

int prizeIndex(float angle, int count) {
    // With 8 segments, a wheel at 100 looks up 190; the next start going up is 225, so index 5
    // pays.
    const float underPointer = wrap(angle + 90);
    const float segment = 360.0f / static_cast<float>(count);
    int prize = 0;
    float nearest = std::numeric_limits<float>::max();
    for (int index = 0; index < count; ++index) {
        if (const float ahead = wrap(segment * static_cast<float>(index) - underPointer); ahead < nearest) {
            nearest = ahead;
            prize = index;
        }
    }
    return prize;
}

} // namespace wheelAngles
