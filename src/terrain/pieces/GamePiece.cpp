/*
 * Holds the data of one kind of piece and answers what to draw for it at a given place. Sprites
 * are picked by a hash of column and row, and carriages by their position in the train, so
 * repeated questions get the same answer. The animator and the powerup are looked up on the same
 * object at each call.
 */
#include "terrain/pieces/GamePiece.h"

#include "presentation/sound/SoundController.h"
#include "run/pools/GameParticlePool.h"
#include "run/powerups/PowerupBehaviour.h"
#include "terrain/pieces/GamePieceAnimator.h"

#include <cstdint>

namespace {

/// Scatters neighbouring places without drawing from a random source, whose sequence daily levels rely on.
std::uint32_t hashOfPlace(int column, int row) {
    // Unsigned arithmetic wraps by definition, so negative columns and rows are fine here.
    std::uint32_t hash =
        static_cast<std::uint32_t>(column) * 0x9E3779B1U + static_cast<std::uint32_t>(row) * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    return hash >> 16;
}

} // namespace

void GamePiece::describe(engine::Type<GamePiece>& type) {
    type.field("tileWidth", &GamePiece::tileWidth);
    type.field("yOffset", &GamePiece::yOffset);
    type.field("sprite", &GamePiece::sprite);
    type.field("variants", &GamePiece::variants);
    type.field("renderColor", &GamePiece::renderColor);
    type.field("scale", &GamePiece::scale);
    type.field("upright", &GamePiece::upright);
    type.field("isPassable", &GamePiece::isPassable);
    type.field("isFatal", &GamePiece::isFatal);
    type.field("destructionFX", &GamePiece::destructionFX);
    type.field("impactSound", &GamePiece::impactSound);
    type.field("destructSound", &GamePiece::destructSound);
    type.field("carriages", &GamePiece::carriages);
}

GamePieceAnimator* GamePiece::GetAnimator() const {
    return object().get<GamePieceAnimator>();
}

PowerupBehaviour* GamePiece::GetPowerup() const {
    return object().get<PowerupBehaviour>();
}

engine::VectorImage* GamePiece::PassAnimationToBehaviour() const {
    GamePieceAnimator* animator = GetAnimator();
    return animator && GetPowerup() ? animator->GetSVGRenderer() : nullptr;
}

void GamePiece::DestructGamePiece(engine::Object& parent) const {
    if (destructionFX) {
        SoundController::playSoundEvent(destructSound);
        GameParticlePool::NextParticle(destructionFX, &parent);
    }
}

const engine::Art& GamePiece::spriteAt(int column, int row) const {
    // The plain sprite counts as one more choice after the variants. With two variants the
    // remainder is 0 to 2, and 2 means `sprite`; with none it is 0, which also means `sprite`.
    const std::size_t choice = hashOfPlace(column, row) % (variants.size() + 1);
    return choice < variants.size() ? variants[choice] : sprite;
}

GamePiece& GamePiece::carriageAt(int place) {
    // A train longer than the list repeats it: with three carriages, place 4 takes entry 1. An
    // empty list or a null entry falls back to this piece.
    GamePiece* carriage = carriages.empty() ? nullptr : carriages[place % carriages.size()].get();
    return carriage ? *carriage : *this;
}
