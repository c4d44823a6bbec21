#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "terrain/hopping/CharacterDirection.h"

namespace engine {
class ParticleSystem;
class Trail;
} // namespace engine

class SimpleAnimator;
class TerrainTile;

/// Moves a figure over the grid, one tile a hop. The player and the hopping enemies are built on it.
class CharacterControl : public engine::Component {
public:
    /// The poses that a figure shows for the four ways it can hop.
    enum class AnimationName { forward, back, right, left };

    static void describe(engine::Type<CharacterControl>& type);

    /// Works out the four step vectors of a grid that is tilted by `tileAngle`.
    virtual void bootstrap(float tileSize, float tileAngle);
    virtual void teleportTo(TerrainTile* tile);
    /// Ends a hop or a bump. A deadly tile is swapped for a raft that lies over it.
    virtual void moveFinished(TerrainTile* destination);
    /// Hops, or bumps when the tile is taken. Nothing happens without a tile, or while another hop runs.
    virtual void jumpTo(TerrainTile* destination, bool teleporting = false);
    virtual void blockJumpTo(TerrainTile* destination);
    /// The crouch before a hop.
    virtual void preJump(engine::Action afterDone = {});

    void jumpForward() { hop(AnimationName::forward); }
    void jumpBackward() { hop(AnimationName::back); }
    void jumpRight() { hop(AnimationName::right); }
    void jumpLeft() { hop(AnimationName::left); }

    void reversePreJump();
    /// The squash and dust of a landing.
    void postJump(engine::Action afterDone = {});
    void reversePostJump();

    void hide();
    void show();
    engine::Vec3 position() const;

    TerrainTile* findTileAt(CharacterDirection direction, int distance) const;
    /// From a raft, `x` only says left, right or straight on from the water under the figure.
    TerrainTile* findTileAt(int x, int y) const;
    TerrainTile* GetTileInDirectionFromChar(CharacterDirection direction, bool useRelativeFacing,
                                            int distance) const;

    engine::Vec3 GetCurrFacingVec() const { return _currFacingVec; }
    CharacterDirection GetCurrFacingEnum() const { return _currFacingEnum; }
    void UpdateCurrFacing(engine::Vec3 vector, CharacterDirection direction);

    /// Halts the four animators; with `reset`, they may run again after `resetDelay` real seconds.
    void StopAllAnimationBehaviors(bool reset, float resetDelay);
    /// Resumes the animations that were cut short.
    void unstopAll();
    void ResetSquishes();

    engine::Ref<engine::Object> characterObject;
    engine::Ref<TerrainTile> currentTile;
    /// False from the start of a hop or bump until its landing.
    bool canMove = true;
    /// The last move was a bump into a piece.
    bool recentlyImpactedAWall = false;

    engine::Vec3 movementVectorForward{0};
    engine::Vec3 movementVectorBack{0};
    engine::Vec3 movementVectorRight{0};
    engine::Vec3 movementVectorLeft{0};

    /// How wide the figure is when it lands on a mover; the second counts over water and chasms.
    float collisionWidth = 0.75f;
    float raftCollisionWidth = 0.75f;

    engine::Ref<SimpleAnimator> moveAnim;
    engine::Ref<SimpleAnimator> blockedAnim;
    engine::Ref<SimpleAnimator> preMoveAnim;
    engine::Ref<SimpleAnimator> postMoveAnim;

protected:
    /// Turns that way and hops, if no hop is running.
    void hop(AnimationName way);
    /// Shows the pose, and turns that way.
    void face(AnimationName way);
    /// Has `animator` carry `subject` from the proxy point to `destination`.
    void aim(SimpleAnimator& animator, engine::Object& subject, TerrainTile& destination) const;

    /// Drops whatever animation is under way, without landing.
    void abandonMove();

    /// Marks where the running animation began.
    engine::Ref<engine::Object> playerProxyTransform;

private:
    void markStart();
    void leaveFor(TerrainTile& destination, SimpleAnimator& animator);
    std::array<SimpleAnimator*, 4> animators() const;
    void settleOn(TerrainTile& tile);
    bool prepareSquash(SimpleAnimator* animator);
    void startTrail();
    void endTrail();

    std::vector<engine::Ref<SimpleAnimator>> haltedAnimators;
    engine::Vec3 _currFacingVec{0};
    CharacterDirection _currFacingEnum = CharacterDirection::FORWARD;

    engine::Ref<engine::ParticleSystem> footstepPuffs;
    engine::Ref<engine::Trail> trailingLine;
    engine::Ref<engine::ParticleSystem> smackWallEffect;
    engine::Vec3 particleOffset{0};
    engine::Vec3 smackParticleOffset{0};
    engine::Vec3 trailOffset{0};
};
