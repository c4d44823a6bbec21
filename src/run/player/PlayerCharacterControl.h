#pragma once

#include "engine/tween/Tween.h"
#include "terrain/hopping/CharacterControl.h"

class GameplayControl;
class TerrainSlice;

/// Hops the team member in play as the player asks, and keeps the run's score.
class PlayerCharacterControl : public CharacterControl {
public:
    /// How the shadow thins and shrinks while the figure is off the ground.
    struct ShadowFadeSettings {
        static void describe(engine::Type<ShadowFadeSettings>& type);

        void Fade(float originalValue, GameplayControl& controller);
        void Kill(float originalValue, GameplayControl& controller);

        float fadeTimeIn = 0;
        float fadeTimeOut = 0;
        engine::Ease easeIn = engine::Ease::Linear;
        engine::Ease easeOut = engine::Ease::Linear;
        bool loops = false;
        engine::Tween fadeTween;
    };

    static void describe(engine::Type<PlayerCharacterControl>& type);

    /// The run controller's player; null without one.
    static engine::Ref<PlayerCharacterControl> Instance();
    static bool IsIdlePlaying();

    void bootstrap(float tileSize, float tileAngle) override;
    /// Ends with a hop on the spot, which counts as one.
    void teleportTo(TerrainTile* tile) override;
    void moveFinished(TerrainTile* destination) override;
    void jumpTo(TerrainTile* destination, bool teleporting = false) override;
    void blockJumpTo(TerrainTile* destination) override;
    void preJump(engine::Action afterDone = {}) override;

    /// Lands on `tile` without a hop.
    void ChangeTile(TerrainTile* tile);
    void ForcePlayAnimationAndUpdate(AnimationName name);
    void JumpAtFacingDirection();
    /// Drops a hop that is under way without landing it, and lets go of the figure and the field's tiles.
    void leaveField();

    void ResetStats();
    void startAliveTime();
    void stopAliveTime() { countsAliveTime = false; }

    void ResetIdleCounter();
    void HoppingShadowTween();
    void VictoryAnimationFadeLoop(bool kill);

    bool cantMove() const;
    bool isSquished() const;
    /// The furthest row reached that is not a chasm.
    engine::Ref<TerrainSlice> GetPreChasmPos() const { return _preChasmSlice; }

    /// The furthest row reached.
    int Score = 0;
    /// Bumps and teleports count too.
    int Hops = 0;
    /// Seconds that the member in play has spent unpaused since their first move.
    float AliveTime = 0;
    int currentSliceYIndex = 0;
    /// Hits are ignored.
    bool Invincible = false;
    bool isWebbed = false;
    /// What hazards and pickups touch. It stays on the ground while the figure is in the air.
    engine::Ref<engine::Object> collisionObject;

private:
    void onCreate() override;
    void onFrame() override;
    void onLateFrame() override;

    void observeInput();
    void moveAsAsked(AnimationName way);
    bool isClosedOff(const TerrainTile& destination) const;
    void carryCollider(TerrainTile& destination);
    void putColliderOn(TerrainTile& tile);
    void keepShadowOnGround();
    void updateDebugColl();
    void reachRow(int row);
    void enterSlice(TerrainSlice* slice);
    void countTowardsIdle();
    void startIdleLoop();

    engine::Ref<GameplayControl> gameplayControlRef;
    engine::Ref<SimpleAnimator> collisionAnim;
    engine::Ref<engine::Object> debug;
    ShadowFadeSettings hoppingFadeSettings;
    ShadowFadeSettings victoryAnimationFadeLoop;

    engine::Ref<TerrainSlice> _prevSlice;
    engine::Ref<TerrainSlice> _preChasmSlice;
    float originalShadowOpacity = 0;
    float elapsedTimeToIdle = 0;
    bool currentlyPlayingIdle = false;
    bool countsAliveTime = false;
};
