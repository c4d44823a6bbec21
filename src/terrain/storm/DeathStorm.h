#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"
#include "presentation/animator/ShakeParams.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

/// The face of the row that kills a player who falls behind. It shows when the gap to the player is a few
/// rows, creeps up and dims the scene as the gap shrinks, and lunges over the player when it is gone.
class DeathStorm : public engine::Component {
public:
    static void describe(engine::Type<DeathStorm>& type);

    /// Hides the storm for a new field.
    void Reset(engine::Vec3 deathSlicePos);
    /// Call every frame, with the rows between the deadly one and the player's.
    void UpdateDeathStorm(engine::Vec3 deathSlicePos, int remainingSlices);

    void ShowStorm();
    void HideStorm();
    void StopHowlingAudio();
    /// A development aid: captures the player a second from now.
    void DebugEncirclePlayerFully();

    bool IsStormActive() const { return isActive; }
    bool RemainingSlicesUpdated() const { return remainingSlices != lastRemainingSlices; }
    bool IsStormOutOfPosition() const;
    /// How far the present gap dims the scene.
    float TintAlphaIncrement() const;
    /// Where the clouds lie, from the deadly row, at that gap.
    engine::Vec3 SetOffsetTransform(int gap) const;

private:
    /// A particle system and how its template set it.
    struct Emitter {
        engine::Ref<engine::ParticleSystem> system;
        float rate = 0;
        float speed = 1;
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override { StopHowlingAudio(); }

    void ResetParams(bool delay);
    /// Hides the clouds and leaves the darkening as it is.
    void dismiss();
    void scaleEmitters(float rateFactor, float speedFactor);
    void RetreatStorm();
    void AdvanceStorm();
    void MoveToPosition(engine::Vec3 target);
    void BumpOffsetTransformForward();
    void LagOffsetTransformBehind();
    void CapturePlayer();
    void LerpStormIn();
    void MoveOut();
    void slideClouds(engine::Vec3 from, engine::Vec3 to, float seconds, const engine::Curve& shape,
                     engine::Action then = {});

    /// Holds the particle systems.
    engine::Ref<engine::Object> deathStorm;
    /// Where the clouds are; active while they show.
    engine::Ref<engine::Object> offset;
    engine::Vec3 bumpOffset{0};
    /// Added for each row of the gap.
    engine::Vec3 lagOffset{0};
    engine::Vec3 offsetAnchorPos{0};
    engine::Vec3 moveInOffset{0};
    engine::Vec3 moveOutOffset{0};
    /// Shapes the lunge and the retreat.
    engine::Curve scaleInterpolation;
    ShakeParams moveInShake;
    // The storm's pace is the game's rule and not a look, so content does not set these.
    /// How much each row lost of the widest gap dims the scene.
    static constexpr float darkenSceneIncrement = 0.15f;
    /// The widest gap at which the storm shows.
    static constexpr int warningIndex = 3;
    static constexpr float moveInTime = 1.5f;
    static constexpr float moveOutTime = 0.75f;
    SoundKey stormAmbientKey;
    SoundKey stormMoveKey;
    SoundKey stormCaptureKey;
    /// Every reset puts it back on `defaultLayer`.
    engine::Ref<engine::Renderer> playerDeathRenderer;
    std::string defaultLayer = "Default";

    std::vector<Emitter> emitters;
    int remainingSlices = 0;
    engine::Vec3 deathSlicePos{0};
    int lastRemainingSlices = 0;
    engine::Vec3 lastKnownPosition{0};
    engine::Vec3 lastKnownOffset{0};
    /// Updates since the last reset that reported a new gap.
    int sliceCount = 0;
    bool isActive = false;
    bool isCapturing = false;
};
