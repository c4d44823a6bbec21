/*
 * Counts rewards down and currency totals up in step, while particles fly from one to the other on
 * a strip that slides in and out. The manager pairs a reward with a total in
 * InitializeEconomyItem; AnimateResourceTransfer then slides the strip in and starts the pairs one
 * after another. A total reports back through messages sent up the scene: ShrinkReward when a
 * particle sets out, TransferComplete when its count is done. Once the totals taking part have
 * reported, the strip slides out and the completion runs.
 */
#include "screens/rewards/RewardsTransfer.h"

#include "core/animation/AnimationHelper.h"
#include "core/logging/ZDebug.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"

#include <algorithm>
#include <cmath>

namespace {

// Added to both the countdown and the count-up, so the two halves of a pair still finish together:
// a total time of 2 seconds runs for 2.33.
constexpr float countTail = 0.33f;
constexpr float shrinkSeconds = 0.25f;
constexpr float slideOutShare = 0.75f;
constexpr float slideOutDelay = 1;
constexpr std::string_view loopId = "RewardTransfer";

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// An empty curve means linear, so the step itself comes back. The result is not clamped: pops and
// slides may overshoot 1, while the counts clamp it themselves.
float curveOr(const engine::Curve& curve, float step) {
    return curve.empty() ? step : curve(step);
}

std::string countText(std::int64_t value) {
    return fmt::format("x{}", value);
}

/// Two-dimensional gradient noise, from 0 to 1.
float perlin(float x, float y) {
    // Mixes a corner's coordinates into a repeatable number, so cells that share a corner agree on
    // its gradient and join without a seam. The arithmetic relies on wrapping, which is defined
    // for unsigned integers but not for signed ones.
    const auto hash = [](int ix, int iy) {
        std::uint32_t h =
            static_cast<std::uint32_t>(ix) * 374761393u + static_cast<std::uint32_t>(iy) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return h ^ (h >> 16);
    };
    // Picks a unit vector at a whole angle from 0 to 359 degrees and takes its dot product with
    // the offset from the corner.
    const auto gradient = [&hash](int ix, int iy, float dx, float dy) {
        const float angle = static_cast<float>(hash(ix, iy) % 360) * 0.0174533f;
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    // Eases with slope 0 at both ends, which avoids creases at cell borders: 0 gives 0, 0.5 gives
    // 0.5 and 1 gives 1.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    // Floored, not just cast, since positions can be negative: -0.3 belongs to cell -1 with
    // fraction 0.7, where a cast would give cell 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float u = fade(fx);
    const float v = fade(fy);
    const float bottom = std::lerp(gradient(x0, y0, fx, fy), gradient(x0 + 1, y0, fx - 1, fy), u);
    const float top =
        std::lerp(gradient(x0, y0 + 1, fx, fy - 1), gradient(x0 + 1, y0 + 1, fx - 1, fy - 1), u);
    // Blended unit gradients stay within about 0.7071 of 0, so the factor brings them within 0.5
    // of the middle. On a whole-number corner the blend is 0 and the result 0.5.
    return clamp01(0.5f + 0.7071f * std::lerp(bottom, top, v));
}

} // namespace

// The reward

void RewardsTransferRewardItem::describe(engine::Type<RewardsTransferRewardItem>& type) {
    type.field("pulsate", &RewardsTransferRewardItem::pulsate);
    type.field("textLabel", &RewardsTransferRewardItem::textLabel);
}

void RewardsTransferRewardItem::onCreate() {
    initScale = object().localScale();
    initialPosition = object().localPosition();
}

void RewardsTransferRewardItem::onEnable() {
    if (pulsate) {
        pulsate->setEnabled(true);
        pulsate->startAnimation();
    }
    const engine::Vec3 scale = object().localScale();
    // The countdown leaves the icon at scale 0. A scale shorter than 0.00001 counts as shrunk away
    // and gives way to the remembered one; any other becomes the new resting scale.
    if (scale.x * scale.x + scale.y * scale.y + scale.z * scale.z < 1e-10f) {
        object().setLocalScale(initScale);
    } else {
        initScale = scale;
    }
}

// Has to run before the animations, which read the values stored here. It also restores the scale,
// for a reward that shrank away earlier and has not been enabled anew since.
void RewardsTransferRewardItem::InitializeRewardItem(float seconds, int amount, const engine::Curve& curve) {
    totalTime = seconds;
    value = amount;
    countCurve = curve;
    object().setLocalScale(initScale);
    SetEconomyCount(amount);
}

// Pulsating stays off from here until the next onEnable.
void RewardsTransferRewardItem::DoTransferAnimation() {
    if (pulsate) {
        pulsate->stopAnimation();
        pulsate->setEnabled(false);
    }
    initialPosition = object().localPosition();
    AnimationHelper::lerpMe(
        this, totalTime + countTail,
        [this](float step) {
            const float progress = clamp01(curveOr(countCurve, step));
            // Rounded down: 10 at progress 0.25 is 7.5 and shows x7.
            SetEconomyCount(static_cast<std::int64_t>(std::floor(value - progress * value)));
        },
        [this] {
            // Set outright, since a curve that ends short of 1 would leave a remainder on the
            // label. The shrink is started from here so that it begins only when the count is
            // over.
            SetEconomyCount(0);
            AnimationHelper::lerpMe(this, shrinkSeconds,
                                    [this](float step) { object().setLocalScale((1 - step) * initScale); });
        });
}

// A pop in progress swallows further requests: another one would record the half-popped position
// as the resting place, and the icon would drift. A reward worth nothing does not pop.
void RewardsTransferRewardItem::PopTransform(float time, const engine::Curve& popCurve) {
    if (popping || value <= 0) {
        return;
    }
    popping = true;
    // The curve is captured by value, because the animation outlives this call and its reference
    // parameter. Only y follows the curve: a resting y of 40 at 1.2 becomes 48.
    const engine::Vec3 position = object().localPosition();
    AnimationHelper::lerpMe(
        this, time,
        [this, popCurve, position](float step) {
            const float pop = curveOr(popCurve, step);
            object().setLocalScale(pop * initScale);
            object().setLocalPosition({position.x, position.y * pop, position.z});
        },
        [this, position] {
            object().setLocalScale(initScale);
            object().setLocalPosition(position);
            popping = false;
        });
}

void RewardsTransferRewardItem::SetEconomyCount(std::int64_t amount) {
    if (textLabel) {
        textLabel->showText(countText(amount));
    }
}

// The total

void RewardsTransferTotalItem::describe(engine::Type<RewardsTransferTotalItem>& type) {
    type.field("animSystem", &RewardsTransferTotalItem::animSystem);
    type.field("textLabel", &RewardsTransferTotalItem::textLabel);
    type.field("transferTimeSpeedScale", &RewardsTransferTotalItem::transferTimeSpeedScale);
}

void RewardsTransferTotalItem::onCreate() {
    initialPosition = object().localPosition();
}

// Enabling drops an earlier setup, so the total takes no part until InitializeItem runs again. The
// position is read afresh as the resting place for OnParticleDeath.
void RewardsTransferTotalItem::onEnable() {
    initialPosition = object().localPosition();
    init = false;
}

// Clears what an earlier transfer left, the link to the reward included. With init false, neither
// DoTransferAnimation nor onLateFrame does anything.
void RewardsTransferTotalItem::showOnly(std::int64_t initialValue) {
    setup = {.initialValue = initialValue};
    init = false;
    animatingValue = false;
    rewardItem = nullptr;
    SetEconomyCount(initialValue);
}

// Prepares a transfer without starting it. Only an amount above 0 sets init, which
// DoTransferAnimation and the steering of particles depend on.
void RewardsTransferTotalItem::InitializeItem(const Setup& given) {
    setup = given;
    rewardItem = given.rewardItem;
    targetValue = given.initialValue + given.valueToAdd;
    SetEconomyCount(given.initialValue);
    animatingValue = false;
    init = given.valueToAdd > 0;
    if (!init) {
        return;
    }
    // One particle per interval, and at least one: 2 seconds at 0.125 give 16, while 0.1 seconds
    // would round down to 0 and is raised to 1.
    maxParticleCount = std::max(1, static_cast<int>(std::floor(given.totalTime / given.particleInterval)));
    if (animSystem) {
        // A burst of a single particle, repeated once per interval. The particle limit is only
        // raised, so a larger one already set stays. The system does not start by itself;
        // DoTransferAnimation plays it.
        animSystem->bursts = {
            {.time = 0, .count = 1, .times = maxParticleCount, .interval = given.particleInterval}};
        animSystem->maxParticles = std::max(animSystem->maxParticles, maxParticleCount);
        animSystem->loop = false;
        animSystem->duration = given.particleInterval * static_cast<float>(maxParticleCount);
        animSystem->playOnEnable = false;
    }
}

void RewardsTransferTotalItem::DoTransferAnimation() {
    if (!init) {
        return;
    }
    if (animSystem && rewardItem) {
        // Particles start at the reward's icon and fly home to the system's origin.
        animSystem->shapeOffset = animSystem->object().toLocal(rewardItem->object().position());
        // Starting again from 0 makes the first particle count as a new one in steerParticles.
        displacementTime = 0;
        particlesCount = 0;
        animSystem->play();
    }
    // Keeps a second call from starting another count, which would send TransferComplete twice for
    // one transfer.
    if (maxParticleCount > 0 && !animatingValue) {
        animatingValue = true;
        AnimationHelper::lerpMe(
            this, setup.totalTime + countTail,
            [this](float step) {
                const float progress = clamp01(curveOr(setup.countCurve, step));
                // A total of 500 with 100 to add shows x525 at progress 0.25.
                SetEconomyCount(setup.initialValue + static_cast<std::int64_t>(std::floor(
                                                         progress * static_cast<float>(setup.valueToAdd))));
            },
            [this] {
                // Shows the exact sum, free of float rounding and of where the curve ends, before
                // the manager is told.
                SetEconomyCount(targetValue);
                animatingValue = false;
                object().sendUp("TransferComplete");
            });
    }
}

void RewardsTransferTotalItem::onLateFrame() {
    if (init && animSystem) {
        steerParticles();
    }
}

// Compares the live particles with those of the frame before. More means one has left the reward,
// whose icon pops; fewer means one has arrived, which nudges the total. A birth and a death in the
// same frame cancel out and set off neither.
void RewardsTransferTotalItem::steerParticles() {
    const std::span<engine::Particle> live = animSystem->particles();
    const int count = static_cast<int>(live.size());
    if (count > particlesCount && rewardItem) {
        object().sendUp("ShrinkReward", rewardItem);
    } else if (count < particlesCount) {
        OnParticleDeath();
    }
    particlesCount = count;
    if (live.empty()) {
        displacementTime = 0;
        return;
    }
    for (engine::Particle& particle : live) {
        const float t = clamp01(particle.lifeFraction());
        const engine::Vec3 at = particle.position;
        // Reads the noise at the particle's own place, shifted by displacementTime so that the
        // field drifts. Dividing by offsetScale sets how broad the waves are: at 200, particles a
        // few units apart sway almost together.
        const float noise = perlin((at.x + displacementTime) / setup.offsetScale,
                                   (at.y + displacementTime) / setup.offsetScale);
        // Maps 0 to 1 onto -1 to 1, so the sway goes both ways: noise 0.75, strength 2 and a curve
        // value of 0.5 move x by 0.5.
        const float wobble = (2 * noise - 1) * setup.offsetStrength * curveOr(setup.particleOffset, t);
        // The fourth power holds the pull back early on: 0.0625 at half life, but 1 at the end,
        // which puts the particle on the origin whatever the wobble did.
        const float homing = clamp01(t * t * t * t);
        particle.position =
            AnimationHelper::lerpNoClamp(engine::Vec3(at.x + wobble, at.y, at.z), engine::Vec3(0), homing);
        particle.velocity = engine::Vec2(0);
    }
    // Scaled by the frame's length, so the drift is 32 units a second at any frame rate.
    displacementTime += 32 * engine::time::delta();
}

// Arrivals during a nudge are dropped. That is common: with the manager's defaults, particles set
// out every 0.125 seconds and a nudge lasts 0.225. The motion is based on initialPosition, so
// repeated nudges cannot shift the total.
void RewardsTransferTotalItem::OnParticleDeath() {
    if (nudging) {
        return;
    }
    nudging = true;
    const engine::Vec3 position = initialPosition;
    AnimationHelper::lerpMe(
        this, setup.popTime,
        [this, position](float step) {
            object().setLocalPosition({position.x, position.y * curveOr(setup.popCurve, step), position.z});
        },
        [this, position] {
            object().setLocalPosition(position);
            nudging = false;
        });
}

void RewardsTransferTotalItem::SetEconomyCount(std::int64_t value) {
    if (textLabel) {
        textLabel->showText(countText(value));
    }
}

// The strip

void RewardsTransferAnimManager::describe(engine::Type<RewardsTransferAnimManager>& type) {
    type.field("startMoveInPosition", &RewardsTransferAnimManager::startMoveInPosition);
    type.field("endMoveInPosition", &RewardsTransferAnimManager::endMoveInPosition);
    type.field("moveInTransform", &RewardsTransferAnimManager::moveInTransform);
    type.field("crystalEconomy", &RewardsTransferAnimManager::crystalEconomy);
    type.field("crystalReward", &RewardsTransferAnimManager::crystalReward);
    type.field("starEconomy", &RewardsTransferAnimManager::starEconomy);
    type.field("starReward", &RewardsTransferAnimManager::starReward);
    type.field("ticketEconomy", &RewardsTransferAnimManager::ticketEconomy);
    type.field("ticketReward", &RewardsTransferAnimManager::ticketReward);
    type.field("baseTransferTime", &RewardsTransferAnimManager::baseTransferTime);
    type.field("timeBetweenTransmits", &RewardsTransferAnimManager::timeBetweenTransmits);
    type.field("moveInTme", &RewardsTransferAnimManager::moveInTme);
    type.field("popTime", &RewardsTransferAnimManager::popTime);
    type.field("particleIntervalTime", &RewardsTransferAnimManager::particleIntervalTime);
    type.field("particleOffsetScale", &RewardsTransferAnimManager::particleOffsetScale);
    type.field("particleOffsetStrength", &RewardsTransferAnimManager::particleOffsetStrength);
    type.field("moveInCurve", &RewardsTransferAnimManager::moveInCurve);
    type.field("tranmisttanceOffsetCurve", &RewardsTransferAnimManager::tranmisttanceOffsetCurve);
    type.field("popValueCurve", &RewardsTransferAnimManager::popValueCurve);
    type.field("valueCountCurve", &RewardsTransferAnimManager::valueCountCurve);
    type.field("shrinkRewardCurve", &RewardsTransferAnimManager::shrinkRewardCurve);
    type.field("rewardTransferAudioKey", &RewardsTransferAnimManager::rewardTransferAudioKey);
    // RewardsTransferTotalItem passes these two names to sendUp, so they have to change in both
    // places together.
    type.method("ShrinkReward", &RewardsTransferAnimManager::ShrinkReward);
    type.method("TransferComplete", &RewardsTransferAnimManager::TransferComplete);
}

// Forgets earlier pairs, so InitializeEconomyItem has to be called after the manager is enabled.
void RewardsTransferAnimManager::onEnable() {
    if (moveInTransform && startMoveInPosition) {
        moveInTransform->setLocalPosition(startMoveInPosition->localPosition());
    }
    ClearLists();
}

// Stops at 0 when the award is larger than the balance: 500 with an award of 100 gives 400, 50
// with 100 gives 0.
std::int64_t RewardsTransferAnimManager::GetPriorResourceAmount(std::int64_t resourceAmount,
                                                                std::int64_t award) {
    return std::max<std::int64_t>(0, resourceAmount - award);
}

// The logarithm keeps large amounts from taking too long: with base 2 and speed scale 1, adding 1
// takes 2 seconds and adding 100 about 6.6. Amounts below 1 count as 1, since the logarithm has no
// finite value at 0.
float RewardsTransferAnimManager::transferSeconds(std::int64_t valueToAdd,
                                                  const RewardsTransferTotalItem& total) const {
    return (std::log(static_cast<float>(std::max<std::int64_t>(valueToAdd, 1))) + baseTransferTime) /
           total.transferTimeSpeedScale;
}

// Gives both halves the same seconds and curve, which keeps them in step. A pair with either half
// missing is left out.
void RewardsTransferAnimManager::InitializeEconomyItem(RewardsTransferTotalItem* displayItemToSet,
                                                       RewardsTransferRewardItem* rewardItemToSet,
                                                       std::int64_t initialValue, std::int64_t valueToAdd) {
    if (!displayItemToSet || !rewardItemToSet) {
        return;
    }
    const float seconds = transferSeconds(valueToAdd, *displayItemToSet);
    if (valueToAdd > 0) {
        displayItemToSet->InitializeItem({.totalTime = seconds,
                                          .popTime = popTime,
                                          .initialValue = initialValue,
                                          .valueToAdd = valueToAdd,
                                          .rewardItem = rewardItemToSet,
                                          .countCurve = valueCountCurve,
                                          .popCurve = popValueCurve,
                                          .particleOffset = tranmisttanceOffsetCurve,
                                          .particleInterval = particleIntervalTime,
                                          .offsetScale = particleOffsetScale,
                                          .offsetStrength = particleOffsetStrength});
    } else {
        displayItemToSet->showOnly(initialValue);
    }
    // Set even when the pair takes no part: the reward then shows x0, and PopTransform ignores it.
    rewardItemToSet->InitializeRewardItem(seconds, static_cast<int>(std::max<std::int64_t>(valueToAdd, 0)),
                                          valueCountCurve);
    if (displayItemToSet->takesPart()) {
        // Added together, so that the same index in both lists means one pair, as
        // AnimateResourceTransfer expects.
        items.emplace_back(displayItemToSet);
        rewards.emplace_back(rewardItemToSet);
    }
}

void RewardsTransferAnimManager::AnimateResourceTransfer(engine::Action complete) {
    onCompleteAction = std::move(complete);
    // With nothing to animate the completion runs at once, so the caller is not left waiting.
    if (items.empty()) {
        ZDebug::LogDarkRed("Reward Transfer Anim Manager, no items to animate!");
        ClearLists();
        if (onCompleteAction) {
            onCompleteAction();
        }
        return;
    }
    completions = 0;
    const engine::Vec3 from = startMoveInPosition->localPosition();
    const engine::Vec3 to = endMoveInPosition->localPosition();
    AnimationHelper::lerpMe(
        this, moveInTme,
        [this, from, to](float step) {
            moveInTransform->setLocalPosition(
                AnimationHelper::lerpNoClamp(from, to, curveOr(moveInCurve, step)));
        },
        [this, to] { moveInTransform->setLocalPosition(to); });
    if (!rewardTransferAudioKey.empty()) {
        SoundController::playLoopingEvent(rewardTransferAudioKey, loopId);
    }
    // Delays count from this call, not from the end of the slide: by default the third pair starts
    // after 0.4 seconds, while the slide takes 0.65. The callback holds the pair itself, so it
    // does not need the lists later.
    for (std::size_t index = 0; index < items.size(); ++index) {
        AnimationHelper::playAfterDelay(this, static_cast<float>(index) * timeBetweenTransmits,
                                        [total = items[index], reward = rewards[index]] {
                                            if (total && reward) {
                                                total->DoTransferAnimation();
                                                reward->DoTransferAnimation();
                                            }
                                        });
    }
}

void RewardsTransferAnimManager::ShrinkReward(engine::Ref<RewardsTransferRewardItem> rewardToPop) {
    if (rewardToPop) {
        rewardToPop->PopTransform(popTime, shrinkRewardCurve);
    }
}

// Compares the reports with the size of items, so that list has to stay unchanged until the last
// total is done.
void RewardsTransferAnimManager::TransferComplete() {
    ++completions;
    if (completions != std::ssize(items)) {
        return;
    }
    SoundController::stopLoopingEvent(loopId);
    AnimationHelper::playAfterDelay(this, slideOutDelay, [this] { slideOut(); });
}

// The way in with its ends swapped, in three quarters of the time: 0.4875 seconds for the default
// 0.65. The completion waits until the strip is back at its start.
void RewardsTransferAnimManager::slideOut() {
    object().sendUp("ShrinkRewards");
    const engine::Vec3 from = endMoveInPosition->localPosition();
    const engine::Vec3 to = startMoveInPosition->localPosition();
    AnimationHelper::lerpMe(
        this, slideOutShare * moveInTme,
        [this, from, to](float step) {
            moveInTransform->setLocalPosition(
                AnimationHelper::lerpNoClamp(from, to, curveOr(moveInCurve, step)));
        },
        [this, to] {
            moveInTransform->setLocalPosition(to);
            OnComplete();
        });
}

void RewardsTransferAnimManager::ClearLists() {
    items.clear();
    rewards.clear();
}

// The lists are emptied first, so a completion that sets up another transfer keeps its new pairs.
// It runs from a copy because such a completion replaces onCompleteAction while it is still
// running.
void RewardsTransferAnimManager::OnComplete() {
    ClearLists();
    if (onCompleteAction) {
        // The completion stays, as the last one given.
        const engine::Action complete = onCompleteAction;
        complete();
    }
}
