#pragma once

#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

namespace engine {
class VectorImage;
}
class GamePieceAnimator;
class PowerupBehaviour;

/// The size, look and rules of one kind of thing that stands on a tile or crosses a row.
///
/// With a `GamePieceAnimator` beside it, tiles show a pooled copy of the whole template; without, its sprite.
class GamePiece : public engine::Component {
public:
    static void describe(engine::Type<GamePiece>& type);

    GamePieceAnimator* GetAnimator() const;
    PowerupBehaviour* GetPowerup() const;
    /// The image through which an animated pickup draws; null for any other piece.
    engine::VectorImage* PassAnimationToBehaviour() const;

    /// Shows and sounds the piece's destruction at `parent`; nothing without a `destructionFX`.
    void DestructGamePiece(engine::Object& parent) const;

    /// `sprite` or one of its `variants`, always the same one for the same place.
    const engine::Art& spriteAt(int column, int row) const;
    /// What runs at that place in a train of this piece, counted from the front.
    GamePiece& carriageAt(int place);

    /// Tiles covered. A mover's is read as world units.
    int tileWidth = 1;
    float yOffset = 0;
    engine::Art sprite;
    std::vector<engine::Art> variants;
    engine::Color renderColor;
    float scale = 1;
    /// False for art that is drawn to lie along the slanted row.
    bool upright = true;
    bool isPassable = true;
    bool isFatal = false;
    engine::Ref<engine::Object> destructionFX;
    SoundKey impactSound;
    SoundKey destructSound;
    /// For a train whose parts differ, front first.
    std::vector<engine::Ref<GamePiece>> carriages;
};
