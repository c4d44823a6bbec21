/*
 * Shakes the run's camera in fixed steps. A trigger picks a preset and passes it to shake, which
 * stores the strength and duration and tells the camera controller to stop placing the camera.
 * Each step then offsets the view from the controller's resting position by a random, damped
 * amount, until the time is up and reset hands the camera back.
 */
#include "run/camera/CameraShake.h"

#include "platform/Platform.h"
#include "run/camera/GameCameraController.h"
#include "run/control/GameplayControl.h"

void CameraShake::describe(engine::Type<CameraShake>& type) {
    type.field("shakeParams", &CameraShake::shakeParams);
    type.field("minorShakeParams", &CameraShake::minorShakeParams);
    type.field("mediumShakeParams", &CameraShake::mediumShakeParams);
    type.field("majorShakeParams", &CameraShake::majorShakeParams);
    type.field("magnitude", &CameraShake::magnitude);
}

bool CameraShake::isShakeOn() {
    // An unset preference reads as 1, so shaking is on until the player first toggles it.
    return platform::preferences().getInt(shakePreference, 1) == 1;
}

void CameraShake::toggleShake() {
    platform::preferences().setInt(shakePreference, isShakeOn() ? 0 : 1);
}

float CameraShake::damping(float t, float d) {
    const float attack = 0.2f * d;
    const float s = std::clamp(t / attack * 0.5f, 0.0f, 1.0f);
    const float smooth = 3 * s * s - 2 * s * s * s;
    const float ramp = smooth + (1 - smooth) * 0.75f;
    // The tail is above 1 until 0.45 of the duration, so the result is too: for d = 1 it is about
    // 1.36 at t = 0, 1.27 at 0.2, 1 at 0.45 and 0 at 1.
    const float tail = 1 - (t - attack - 0.25f * d) / (d - attack - 0.25f * d);
    // The last step can overshoot the duration, and a negative share would turn the offset round.
    return std::max(tail * ramp, 0.0f);
}

void CameraShake::TriggerShakeParams(ShakeType type) {
    switch (type) {
    case ShakeType::Minor:
        return shake(minorShakeParams.strength, minorShakeParams.duration);
    case ShakeType::Medium:
        return shake(mediumShakeParams.strength, mediumShakeParams.duration);
    case ShakeType::Major:
        return shake(majorShakeParams.strength, majorShakeParams.duration);
    case ShakeType::None:
        return;
    }
}

void CameraShake::shake(float strength, float shakeDuration) {
    const engine::Ref<GameplayControl> run = GameplayControl::instance();
    if (!run || !run->IsPlayerCharacterReady() || !run->cameraController || !isShakeOn()) {
        return;
    }
    cameraController = run->cameraController;
    shakeTransform = cameraController->object();
    shakeWeighting = strength;
    duration = shakeDuration;
    elapsed = 0;
    doShake = true;
    cameraController->SetShaking(true);
}

void CameraShake::StopShake() {
    stopRoutines();
    reset();
}

void CameraShake::onFixedStep() {
    if (!doShake) {
        return;
    }
    // Also ends the shake when the camera controller has gone.
    if (elapsed >= duration || !cameraController) {
        reset();
        return;
    }
    elapsed += static_cast<float>(engine::time::stepSeconds);
    const float damp = damping(elapsed, duration);
    const engine::Vec3 pull = jitter.insideUnitSphere();
    engine::Vec3 heading = jitter.insideUnitSphere() - 0.75f * pull;
    // Two draws that nearly cancel leave no direction, and normalising a zero vector would give
    // NaN.
    heading = glm::length(heading) > 0.00001f ? glm::normalize(heading) : engine::Vec3(0);
    shakePosition = heading * magnitude * damp;

    const engine::Vec3 rest = cameraController->GetCameraPos();
    const engine::Vec3 position = shakeTransform->position();
    // Built on the resting position, not the current one, so offsets do not add up from step to
    // step. Depth is kept, and the offset's z part becomes roll instead.
    shakeTransform->setPosition(
        {rest.x + shakePosition.x * shakeWeighting, rest.y + shakePosition.y * shakeWeighting, position.z});
    const engine::Vec3 angles = shakeTransform->rotation();
    shakeTransform->setRotation({angles.x, angles.y, 2 * shakeWeighting * shakePosition.z});
}

void CameraShake::reset() {
    if (shakeTransform && cameraController) {
        // Done before SetShaking(false), because the controller then eases on from the object's
        // own position, which must no longer hold a jolt.
        shakeTransform->setPosition(cameraController->GetCameraPos());
        const engine::Vec3 angles = shakeTransform->rotation();
        shakeTransform->setRotation({angles.x, angles.y, 0});
    }
    doShake = false;
    elapsed = 0;
    duration = 0;
    shakePosition = engine::Vec3(0);
    if (cameraController) {
        cameraController->SetShaking(false);
    }
}
