/*
 * Moves the storm on two levels: the object glides to the deadly row, while the clouds in `offset`
 * slide to a local position set by the gap. UpdateDeathStorm compares each gap and row position
 * with the recorded ones and then advances, retreats or hides. An advance stops the routines still
 * running, so that two movements never pull at once. At gap 0 a capture runs as a chain of timed
 * steps, from CapturePlayer through LerpStormIn and MoveOut to ResetParams, and `isCapturing`
 * shields it from a retreat.
 */
#include "terrain/storm/DeathStorm.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/CameraShake.h"
#include "run/camera/DarkenScene.h"

using engine::Vec3;

namespace {

constexpr float glideSeconds = 0.66f;
// The bump and the settling run one after the other, 0.99 seconds together, while the glide to the
// row takes 0.66 alongside them.
constexpr float bumpSeconds = 0.33f;
constexpr float settleSeconds = 0.66f;
constexpr float lagSeconds = 0.75f;
constexpr float secondsBeforeLunge = 0.25f;
constexpr float secondsOverPlayer = 0.2f;
constexpr float secondsToHideAgain = 0.25f;
/// How much faster the last particles clear after a capture.
constexpr float retreatHaste = 3;

const AnimationHelper& curves() {
    return *AnimationHelper::instance();
}

} // namespace

void DeathStorm::describe(engine::Type<DeathStorm>& type) {
    type.field("deathStorm", &DeathStorm::deathStorm);
    type.field("offset", &DeathStorm::offset);
    type.field("bumpOffset", &DeathStorm::bumpOffset);
    type.field("lagOffset", &DeathStorm::lagOffset);
    type.field("offsetAnchorPos", &DeathStorm::offsetAnchorPos);
    type.field("moveInOffset", &DeathStorm::moveInOffset);
    type.field("moveOutOffset", &DeathStorm::moveOutOffset);
    type.field("scaleInterpolation", &DeathStorm::scaleInterpolation);
    type.field("moveInShake", &DeathStorm::moveInShake);
    type.field("stormAmbientKey", &DeathStorm::stormAmbientKey);
    type.field("stormMoveKey", &DeathStorm::stormMoveKey);
    type.field("stormCaptureKey", &DeathStorm::stormCaptureKey);
    type.field("defaultLayer", &DeathStorm::defaultLayer);
    type.field("playerDeathRenderer", &DeathStorm::playerDeathRenderer);
    type.method("DebugEncirclePlayerFully", &DeathStorm::DebugEncirclePlayerFully);
}

void DeathStorm::onCreate() {
    for (auto* system :
         deathStorm->findAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive)) {
        // The template's values are kept because scaleEmitters overwrites those in the systems.
        // Factors apply to these originals and so never pile up.
        emitters.push_back({system, system->rate, system->simulationSpeed});
    }
    // No update comes once a run is over, so a storm that was showing would howl on behind the menus.
    NotificationServer::addObserver(*this, "GameDidEndNotification", &DeathStorm::dismiss);
}

void DeathStorm::onEnable() {
    // HideStorm does nothing unless the storm counts as active, so this makes the reset below
    // really switch the clouds off.
    isActive = true;
    ResetParams(false);
}

void DeathStorm::Reset(Vec3 position) {
    // Steps of an old capture that are still waiting must not move the storm on the new field.
    stopRoutines();
    ResetParams(false);
    sliceCount = 0;
    lastKnownPosition = position;
}

void DeathStorm::ResetParams(bool delay) {
    if (playerDeathRenderer) {
        playerDeathRenderer->setSortingLayer(engine::SortingLayer::parse(defaultLayer));
        playerDeathRenderer->setSortingOrder(0);
    }
    HideStorm();
    // The clouds are parked at least as far back as the widest warning gap: a gap of 1 is treated
    // as 3, while 5 stays 5.
    offset->setLocalPosition(SetOffsetTransform(std::max(remainingSlices, warningIndex)));
    object().setPosition(deathSlicePos);
    isCapturing = false;
    // Undoes the zero rate and the higher speed that MoveOut leaves behind.
    scaleEmitters(1, 1);
    if (delay) {
        AnimationHelper::playAfterDelay(this, secondsToHideAgain, [this] { HideStorm(); });
    }
}

void DeathStorm::scaleEmitters(float rateFactor, float speedFactor) {
    for (const Emitter& emitter : emitters) {
        emitter.system->rate = emitter.rate * rateFactor;
        emitter.system->simulationSpeed = emitter.speed * speedFactor;
    }
}

void DeathStorm::ShowStorm() {
    // The guard keeps the ambient loop from being started again while it is already playing.
    if (!isActive) {
        SoundController::playSoundEvent(stormAmbientKey);
        offset->setActive(true);
        isActive = true;
    }
}

void DeathStorm::HideStorm() {
    if (isActive) {
        DarkenScene::DoSetDarkenValue(0);
        dismiss();
    }
}

void DeathStorm::dismiss() {
    offset->setActive(false);
    StopHowlingAudio();
    isActive = false;
}

void DeathStorm::StopHowlingAudio() {
    SoundController::stopLoopingEvent(stormAmbientKey);
}

void DeathStorm::DebugEncirclePlayerFully() {
    ShowStorm();
    AnimationHelper::playAfterDelay(this, 1, [this] { CapturePlayer(); });
}

bool DeathStorm::IsStormOutOfPosition() const {
    // Both must have changed. When the player steps back and the gap goes from 3 to 2 with the row
    // standing still, this is false and the storm does not advance.
    return RemainingSlicesUpdated() && deathSlicePos.y != lastKnownPosition.y;
}

float DeathStorm::TintAlphaIncrement() const {
    // A gap of 1 has lost two rows and gives 0.3, a gap of 0 gives 0.45, and a gap of 3 or more
    // gives 0.
    const int rowsLost = std::clamp(warningIndex - remainingSlices, 0, warningIndex);
    return engine::clamp01(darkenSceneIncrement * static_cast<float>(rowsLost));
}

Vec3 DeathStorm::SetOffsetTransform(int gap) const {
    return offsetAnchorPos + lagOffset * static_cast<float>(gap);
}

void DeathStorm::UpdateDeathStorm(Vec3 position, int gap) {
    remainingSlices = gap;
    deathSlicePos = position;
    if (RemainingSlicesUpdated()) {
        ++sliceCount;
    }
    // The storm stays hidden until two calls since the reset have seen a gap that differs from the
    // recorded one.
    if (sliceCount <= 1) {
        HideStorm();
        return;
    }
    if (gap > warningIndex) {
        RetreatStorm();
    } else if (IsStormOutOfPosition()) {
        AdvanceStorm();
    }
    // Recorded last, since the movements above need the previous values as their starting point
    // and to tell which way the row went.
    lastKnownOffset = SetOffsetTransform(gap);
    lastRemainingSlices = gap;
    lastKnownPosition = position;
}

void DeathStorm::RetreatStorm() {
    // A capture is allowed to finish; its closing reset clears the flag.
    if (isCapturing) {
        return;
    }
    stopRoutines();
    if (isActive && IsStormOutOfPosition()) {
        MoveToPosition(deathSlicePos);
    } else {
        ResetParams(false);
    }
}

void DeathStorm::AdvanceStorm() {
    stopRoutines();
    // A capture that has just been cut short will never reach the reset that ends it.
    isCapturing = false;
    ShowStorm();
    scaleEmitters(1, 1);
    MoveToPosition(deathSlicePos);
    if (remainingSlices == 0) {
        CapturePlayer();
    } else if (deathSlicePos.y > lastKnownPosition.y) {
        // The row's height has changed whenever this method is called, so the remaining case is a
        // row that moved back.
        BumpOffsetTransformForward();
    } else {
        LagOffsetTransformBehind();
    }
}

void DeathStorm::MoveToPosition(Vec3 target) {
    SoundController::playSoundEvent(stormMoveKey);
    AnimationHelper::lerpMe(this, glideSeconds, curves().easeInEaseOut, [this, target](float share) {
        // Mixes from where the object is now and not from a fixed start, so it runs ahead of the
        // curve: shares of 0.5 and then 0.6 leave 0.5 and then 0.2 of the way.
        object().setPosition(engine::mix(object().position(), target, engine::clamp01(share)));
    });
}

void DeathStorm::BumpOffsetTransformForward() {
    const Vec3 crest = lastKnownOffset + bumpOffset;
    // One step darker than the gap alone calls for: at a gap of 2 this is 0.15 + 0.15 = 0.3.
    DarkenScene::DarkenSceneLerp(bumpSeconds, darkenSceneIncrement + TintAlphaIncrement());
    slideClouds(lastKnownOffset, crest, bumpSeconds, curves().easeInEaseOut, [this, crest] {
        // The gap is read when the bump ends, so the clouds settle at the place for the latest
        // one.
        slideClouds(crest, SetOffsetTransform(remainingSlices), settleSeconds, curves().linear);
    });
}

void DeathStorm::LagOffsetTransformBehind() {
    DarkenScene::DarkenSceneLerp(lagSeconds, TintAlphaIncrement());
    slideClouds(lastKnownOffset, SetOffsetTransform(remainingSlices), lagSeconds, curves().linear);
}

void DeathStorm::CapturePlayer() {
    if (const auto camera = CameraShake::instance()) {
        camera->shake(moveInShake.strength, moveInShake.duration);
    }
    isCapturing = true;
    StopHowlingAudio();
    SoundController::playSoundEventWithHaptic(stormCaptureKey);
    AnimationHelper::playAfterDelay(this, secondsBeforeLunge, [this] { LerpStormIn(); });
}

void DeathStorm::LerpStormIn() {
    // The check goes out as the lunge starts, before the clouds have reached the player.
    object().sendUp("CheckForPlayerDeath");
    // At a gap of 0 this comes to 2 * 0.45 = 0.9.
    DarkenScene::DarkenSceneLerp(moveInTime, 2 * TintAlphaIncrement());
    slideClouds(offsetAnchorPos, moveInOffset, moveInTime, scaleInterpolation,
                [this] { AnimationHelper::playAfterDelay(this, secondsOverPlayer, [this] { MoveOut(); }); });
}

void DeathStorm::MoveOut() {
    DarkenScene::DarkenSceneLerp(moveOutTime, 0);
    // No new particles appear, and those still in the air play out three times as fast.
    scaleEmitters(0, retreatHaste);
    const auto withdraw = [this](float share) {
        // The share is clamped here, whereas slideClouds passes it on as it comes and lets a curve
        // overshoot its ends.
        offset->setLocalPosition(engine::mix(moveInOffset, moveOutOffset, engine::clamp01(share)));
    };
    AnimationHelper::lerpMe(this, moveOutTime, scaleInterpolation, withdraw, [this] { ResetParams(true); });
}

void DeathStorm::slideClouds(Vec3 from, Vec3 to, float seconds, const engine::Curve& shape,
                             engine::Action then) {
    AnimationHelper::lerpMe(
        this, seconds, shape,
        [this, from, to](float share) { offset->setLocalPosition(engine::mix(from, to, share)); },
        std::move(then));
}
