#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/tween/Tween.h"
#include "platform/time/DateTime.h"
#include "state/values/GameStateHash.h"

namespace engine {
class Slider;
} // namespace engine
class DailyIncentiveReward;
class LocalizedTextContainer;
class WheelReward;

/// The prize wheel: one free spin a day, more for wheel tokens, and a special free spin won on the wheel
/// itself. The segment under the pointer when the wheel stops is the prize. Every spin fills a bar of
/// `maxSpinCount` spins, and a full bar pays `completionRewardAmount` crystals.
///
/// Two wheels share one pointer: the free wheel while the daily spin is due, the premium wheel otherwise.
/// They have as many segments each, and the snap to a segment's middle counts the free wheel's.
///
/// Its state lives in the game-state record "wheel_of_treasure_state" and, under the same names, in the
/// preferences, where an earlier version kept it; every write goes to both.
class WheelController : public SingletonBehaviour<WheelController> {
public:
    static constexpr std::string_view WHEEL_STATE_KEY = "wheel_of_treasure_state";
    static constexpr std::string_view LastSpinKey = "LastSpinDate";
    static constexpr std::string_view SpecialFreeSpinKey = "WheelOfTreasureSpecialFreeSpin";
    static constexpr std::string_view SpinCountKey = "CurrentSpinCount";
    static constexpr std::string_view CompletionPendingKey = "HasCompletionRewardPending";
    /// The prize of a spin under way, known from its start, so that a spin cut short by a crash still pays.
    static constexpr std::string_view PendingPrizeKey = "PendingSpinPrize";
    /// A record of the request ids that pay the pending prize and the bar's reward, so that paying either
    /// again after a quit pays nothing twice.
    static constexpr std::string_view RewardIdsKey = "wheel_reward_ids";
    static constexpr std::string_view PendingPrizeIdKey = "PendingSpinPrize";
    static constexpr std::string_view CompletionRewardIdKey = "CompletionReward";
    static constexpr std::string_view spinRewardSource = "wheel_of_treasure";
    static constexpr std::string_view completionRewardSource = "wheel_of_treasure_completion";

    static void describe(engine::Type<WheelController>& type);

    /// The spin button. A spin under way, or none to be had, makes it do nothing.
    void SpinWheel();
    /// The claim button of a full bar.
    void GrantCompletionReward();
    /// Makes the daily spin due again.
    void ResetFreeSpin();

    void UpdateSpinButtonsAndRewards();
    /// A rolling day after the last free spin, by the device's clock.
    bool CanUseFreeSpin() const;
    /// "1d 2h 3m", or empty when the free spin is due. Logs it.
    std::string GetTimeUntilNextSpin() const;
    /// The same, quietly.
    std::string nextSpinCountdown() const;

    void LoadLastSpinDate();
    void LoadSpecialFreeSpinState();
    void LoadSpinCount();
    void SetMaxSpinCount(int count);
    void SetSpinProgress(int count);
    void CountSpin(int count);
    void ResetSpinCount();
    /// Shows the claim button in place of the bar while a full bar is unclaimed.
    void CheckPendingRewards();
    void SnapToClosestRewardAngle(float angle);
    void DetermineRewardBasedOnFinalAngle(float angle);
    static std::string GetPluralRewardType(std::string_view name);
    void AnimateWheelTransition();
    void LogRewardAngles() const {}

    bool isSpinning() const { return spinInProgress; }
    bool holdsSpecialFreeSpin() const { return hasSpecialFreeSpin; }
    int spinsCounted() const { return currentSpinCount; }
    bool completionRewardIsPending() const { return hasCompletionRewardPending; }
    bool showsFreeWheel() const;
    /// Degrees, as the wheel stands now.
    float wheelAngle() const { return static_cast<float>(angle); }
    /// Turns the wheel at once, as a finished spin leaves it.
    void setWheelAngle(double degrees);

    float speedModifier = 10;
    float spinDuration = 3;
    float minSpinForce = 1000;
    float maxSpinForce = 2500;
    int maxSpinCount = 7;
    float snappingOffset = 0;
    int completionRewardAmount = 35;

private:
    void onCreate() override;
    void onFirstFrame() override;

    void ExecuteSpin();
    void wheelHasStopped();
    void tickPointer();
    void payTokenForSpin();
    void stampFreeSpin();
    void setSpecialFreeSpin(bool held);
    void setCompletionPending(bool pending);
    void showSpinCount();
    void postTimer() const;
    void awardClaimed();
    const WheelReward* shownWheel() const;
    /// The segment of the shown wheel that a wheel stopping at `stoppedAt` pays, after its snap.
    const DailyIncentiveReward* prizeAt(float stoppedAt) const;
    void payPrize(const DailyIncentiveReward& prize);
    /// "spin", or the award text of the prize.
    static std::string pendingTextOf(const DailyIncentiveReward& prize);
    void payPendingPrize();
    void keepPendingPrize(std::string_view text);
    /// Takes the pending prize out of the record, in memory only, and answers the request id that pays it.
    std::string takePendingPrizeId();

    /// The stored value of a key: the record's, else the preference's, which the record then takes over.
    std::optional<std::string> storedText(std::string_view key);
    void store(std::string_view key, std::string_view text, std::optional<int> asPreference = {});

    engine::Ref<engine::Object> coloredSpinningWheel;
    engine::Ref<engine::Object> wheelKnob;
    engine::Ref<engine::Slider> slider;
    int currentSpinCount = 0;
    engine::Ref<LocalizedTextContainer> spinProgressText;
    engine::Ref<engine::Object> freeSpinBtn;
    /// Declared for the editor; the logic counts `currentSpinCount`.
    int spinCount = 0;
    platform::DateTime lastSpinDate;
    bool spinInProgress = false;
    engine::Ref<WheelReward> freeWheelReward;
    engine::Ref<WheelReward> premiumWheelReward;
    engine::Ref<engine::Object> freeWheelRewardHolder;
    engine::Ref<engine::Object> premiumWheelRewardHolder;
    engine::Ref<engine::Object> progressBarHolder;
    engine::Ref<engine::Object> completionRewardClaimBtn;
    /// Show `completionRewardAmount`.
    std::vector<engine::Ref<LocalizedTextContainer>> completionRewardLabels;
    float finalStopAngle = 0;
    bool hasCompletionRewardPending = false;
    std::optional<GameStateHash> wheelState;
    std::optional<GameStateHash> rewardIds;
    bool hasSpecialFreeSpin = false;

    double angle = 0;
    engine::Tween turning;
    engine::Tween ticking;
};
