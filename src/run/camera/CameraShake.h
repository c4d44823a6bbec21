#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "core/random/PRNG.h"
#include "presentation/animator/ShakeParams.h"

class GameCameraController;

/// Shakes the run's camera with a damped random offset, in preset strengths, unless the player has switched
/// shaking off. While it shakes, the camera controller goes on working out where the camera belongs and
/// leaves placing it to the shake.
class CameraShake : public SingletonBehaviour<CameraShake> {
public:
    /// The player's setting: 1, the default, shakes.
    static constexpr std::string_view shakePreference = "OPT_shake_is_on";

    static void describe(engine::Type<CameraShake>& type);

    static bool isShakeOn();
    static void toggleShake();
    /// The share of a shake's offset `elapsed` seconds into one of `duration`: it swells a little at first,
    /// then falls away to nothing at the end.
    static float damping(float elapsed, float duration);

    /// `None` does nothing.
    void TriggerShakeParams(ShakeType type);
    /// Only while a member stands on the field; a new shake replaces one under way.
    void shake(float strength, float duration);
    void StopShake();

    bool isShaking() const { return doShake; }

private:
    void onFixedStep() override;
    void reset();

    ShakeParams shakeParams{1, 1};
    ShakeParams minorShakeParams{1, 1};
    ShakeParams mediumShakeParams{1, 1};
    ShakeParams majorShakeParams{1, 1};
    /// The length of the offset before damping and strength, in world units.
    float magnitude = 0.05f;

    engine::Ref<GameCameraController> cameraController;
    engine::Ref<engine::Object> shakeTransform;
    engine::Vec3 shakePosition{0};
    float shakeWeighting = 1;
    float elapsed = 0;
    float duration = 0;
    bool doShake = false;
    /// A source of its own, so that whether the camera shakes, which the player chooses, changes no draw of
    /// the game's.
    PRNG jitter{false, 0x5EEDu};
};
