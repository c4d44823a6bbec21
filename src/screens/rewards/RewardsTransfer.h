#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine
class LocalizedTextContainer;
class Pulsate;

/// A reward's icon with its amount, which counts down to nothing as its currency flies to the total.
class RewardsTransferRewardItem : public engine::Component {
public:
    static void describe(engine::Type<RewardsTransferRewardItem>& type);

    void InitializeRewardItem(float totalTime, int value, const engine::Curve& countCurve);
    void DoTransferAnimation();
    /// Pops the icon along `popCurve`, back to where it was.
    void PopTransform(float time, const engine::Curve& popCurve);
    void SetEconomyCount(std::int64_t value);

    engine::Vec3 initScale{1};

private:
    void onCreate() override;
    void onEnable() override;

    engine::Ref<Pulsate> pulsate;
    engine::Ref<LocalizedTextContainer> textLabel;

    engine::Curve countCurve;
    float totalTime = 0;
    int value = 0;
    engine::Vec3 initialPosition{0};
    bool popping = false;
};

/// A currency's total, which counts up while particles fly into it from its reward.
class RewardsTransferTotalItem : public engine::Component {
public:
    static void describe(engine::Type<RewardsTransferTotalItem>& type);

    struct Setup {
        float totalTime = 0;
        float popTime = 0;
        std::int64_t initialValue = 0;
        std::int64_t valueToAdd = 0;
        RewardsTransferRewardItem* rewardItem = nullptr;
        engine::Curve countCurve, popCurve, particleOffset;
        float particleInterval = 0;
        float offsetScale = 1;
        float offsetStrength = 0;
    };

    void InitializeItem(const Setup& setup);
    /// Takes no part, showing `initialValue`.
    void showOnly(std::int64_t initialValue);
    void DoTransferAnimation();
    void SetEconomyCount(std::int64_t value);
    /// The nudge of a particle's arrival.
    void OnParticleDeath();

    bool takesPart() const { return init; }
    int MaxParticleCount() const { return maxParticleCount; }
    float transferTimeSpeedScale = 1;

private:
    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;

    void steerParticles();

    engine::Ref<engine::ParticleSystem> animSystem;
    engine::Ref<LocalizedTextContainer> textLabel;

    Setup setup;
    engine::Ref<RewardsTransferRewardItem> rewardItem;
    int maxParticleCount = 0;
    int particlesCount = 0;
    std::int64_t targetValue = 0;
    float displacementTime = 0;
    bool init = false;
    bool animatingValue = false;
    bool nudging = false;
    engine::Vec3 initialPosition{0};
};

/// Shows granted currency flowing into the totals: a strip slides in, each reward counts down while its
/// particles fly to its total, which counts up, then the strip slides out and the completion runs. It only
/// shows; the balances have changed before.
class RewardsTransferAnimManager : public engine::Component {
public:
    static void describe(engine::Type<RewardsTransferAnimManager>& type);

    /// A pair takes part only when `valueToAdd` is above 0.
    void InitializeEconomyItem(RewardsTransferTotalItem* displayItemToSet,
                               RewardsTransferRewardItem* rewardItemToSet, std::int64_t initialValue,
                               std::int64_t valueToAdd);
    void AnimateResourceTransfer(engine::Action complete);
    void ClearLists();
    void OnComplete();
    /// The balance before an award that has already been added to it.
    static std::int64_t GetPriorResourceAmount(std::int64_t resourceAmount, std::int64_t award);

    /// Seconds over which an amount counts, before the last third of a second.
    float transferSeconds(std::int64_t valueToAdd, const RewardsTransferTotalItem& total) const;

    void ShrinkReward(engine::Ref<RewardsTransferRewardItem> rewardToPop);
    void TransferComplete();

    engine::Ref<RewardsTransferTotalItem> crystalEconomy, starEconomy, ticketEconomy;
    engine::Ref<RewardsTransferRewardItem> crystalReward, starReward, ticketReward;

private:
    void onEnable() override;
    void slideOut();

    engine::Ref<engine::Object> startMoveInPosition;
    engine::Ref<engine::Object> endMoveInPosition;
    engine::Ref<engine::Object> moveInTransform;

    float baseTransferTime = 2;
    float timeBetweenTransmits = 0.2f;
    float moveInTme = 0.65f;
    float popTime = 0.225f;
    float particleIntervalTime = 0.125f;
    float particleOffsetScale = 200;
    float particleOffsetStrength = 2;
    engine::Curve moveInCurve, tranmisttanceOffsetCurve, popValueCurve, valueCountCurve, shrinkRewardCurve;
    std::string rewardTransferAudioKey;

    std::vector<engine::Ref<RewardsTransferTotalItem>> items;
    std::vector<engine::Ref<RewardsTransferRewardItem>> rewards;
    engine::Action onCompleteAction;
    int completions = 0;
};
