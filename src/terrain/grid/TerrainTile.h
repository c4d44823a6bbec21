#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
class VectorImage;
} // namespace engine
class CharacterControl;
class GamePiece;
class TerrainSlice;

/// One cell of a row, standing or moving. It holds at most one piece, which it shows as a still image or as
/// an animation object borrowed from the `AnimatorPool`.
class TerrainTile : public engine::Component {
public:
    static void describe(engine::Type<TerrainTile>& type);

    /// Clears the tile and lays `piece`, which may be null. An animated piece appears in the next frame.
    void reset(GamePiece* piece, TerrainSlice& parent, int x, int y);
    /// Makes the tile part of a wide piece to its right.
    void resetToWideBlocker();

    bool playerCanOccupy() const;
    bool playerCanOccupyAndLive() const;
    bool dropCanOccupy() const;
    bool willKillPlayer() const;
    bool isFinishLine() const;
    bool IsTileASpikeTrap() const;
    bool isTileOnWaterSlice() const;
    bool isPowerup() const;
    /// The sound key of a landing or a bump here; empty for none.
    std::string_view GetImpactSound() const;

    /// The still picture of a piece that blocks the tile without hurting, while it is shown; otherwise null.
    const engine::VectorImage* stillBlocker() const;

    bool crossesXPosition(float worldX) const;
    /// Whether the piece, its width taken as world units, overlaps a square of side `width` at that place.
    bool collidesWithRange(float width, engine::Vec3 atPosition) const;

    void SetFatal() { tileIsFatal = true; }
    void SetSafe() { tileIsFatal = false; }

    void landOnTile(engine::Object& charObject, const CharacterControl& charControl);
    /// Destroys the piece: at once, or after its death animation if it is an enemy.
    void BlastTile();
    void HideTile();
    void PickupPowerup();

    /// The piece's animation object, for as long as it is lent to this tile.
    engine::Object* animatorObject() const;
    /// Gives the animation object back unless it is in view, as an enemy that has left its tile may be.
    void TryRemoveAnimator();
    void RemoveAnimator();
    static bool IsWithinCameraBounds(const engine::Object& object);

    engine::CircleCollider& GetCollider() const;
    void showDebug(bool doShow);
    std::string ToString() const;

    int xIndex = 0;
    int yIndex = 0;
    /// The piece's template, shared by every tile that shows it.
    engine::Ref<GamePiece> gamePiece;
    engine::Ref<TerrainSlice> parentSlice;
    /// Counts only while there is a piece.
    bool tileIsFatal = false;
    bool isMoving = false;
    /// A character that lands on a moving tile more than half of this off its centre is pulled in.
    float collisionWidth = 1.4f;

private:
    /// Sends "PlayAnim" "dip" to the tile and all below it but the rider.
    void dipAllBut(const engine::Object& rider);
    void clearContents();
    void showPiece();
    void placePiece(engine::Object& view, float x) const;
    void InitAnimator();
    void forgetPiece();
    /// The tile that shows the wide piece which covers this one; otherwise this one.
    TerrainTile& headTile();

    engine::Ref<engine::VectorImage> svgRenderer;
    engine::Ref<engine::Object> debug;
    engine::Ref<engine::Object> borrowedAnimator;
};
