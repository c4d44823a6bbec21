/*
 * Turns the messages "StartWarning" and "StopWarning" into a looping animation, a sound, a camera
 * shake and falling debris. The animation and sound need a GamePieceAnimator on the same object,
 * while the shake and debris also need the device to be in view. Stopping returns the animation to
 * "idle" and hides the debris, which disabling the component does too.
 */
#include "terrain/movers/TrainWarningDevice.h"

#include "engine/particles/ParticleSystem.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/CameraShake.h"
#include "run/control/GameplayControl.h"
#include "terrain/pieces/GamePieceAnimator.h"

void TrainWarningDevice::describe(engine::Type<TrainWarningDevice>& type) {
    type.field("shake", &TrainWarningDevice::shake);
    type.field("warningSoundKey", &TrainWarningDevice::warningSoundKey);
    type.field("fallingDebris", &TrainWarningDevice::fallingDebris);
    type.field("rendererToSee", &TrainWarningDevice::rendererToSee);
    type.method("StartWarning", &TrainWarningDevice::StartWarning);
    type.method("StopWarning", &TrainWarningDevice::StopWarning);
}

void TrainWarningDevice::StartWarning() {
    auto* animator = object().get<GamePieceAnimator>();
    // Without an animator the whole warning is dropped, sound and shake included.
    if (!animator) {
        return;
    }
    SoundController::playSoundEvent(warningSoundKey, &object());
    DoEffects();
    animator->PlayAnim("loop");
}

void TrainWarningDevice::StopWarning() {
    if (auto* animator = object().get<GamePieceAnimator>()) {
        animator->PlayAnim("idle");
    }
    hideDebris();
}

void TrainWarningDevice::DoEffects() {
    if (!rendererToSee) {
        rendererToSee = object().findInChildren<engine::Renderer>();
    }
    // The search takes in inactive objects because hideDebris leaves the debris switched off
    // between warnings.
    if (!fallingDebris) {
        fallingDebris = object().findInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    }
    // Visibility is tested once for each warning, so a device that comes into view later stays
    // without debris until the next start.
    if (!rendererToSee || !fallingDebris || !rendererToSee->isVisible()) {
        return;
    }
    if (CameraShake* camera = CameraShake::instance()) {
        camera->shake(shake.strength, shake.duration);
    }
    fallingDebris->object().setActive(true);
    PositionOnPlayerXPos(fallingDebris->object());
}

void TrainWarningDevice::PositionOnPlayerXPos(engine::Object& target) {
    const GameplayControl* run = GameplayControl::instance();
    if (run && run->IsPlayerCharacterReady()) {
        // Only x follows the player; the debris keeps its own height and depth.
        const engine::Vec3 position = target.position();
        target.setPosition({run->characterWorldPosition().x, position.y, position.z});
    }
}

void TrainWarningDevice::hideDebris() {
    if (fallingDebris) {
        fallingDebris->object().setActive(false);
    }
}
