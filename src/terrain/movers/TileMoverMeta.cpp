/*
 * Reads the movers that cross rows: a name, the piece text, speed, spawn timing and warning piece.
 * Keys that are not recognised are passed over, leaving the defaults in place.
 */
#include "terrain/movers/TileMoverMeta.h"

#include "terrain/levels/ValueString.h"
#include "terrain/pieces/GamePieceController.h"

TileMoverMeta::TileMoverMeta(const JsonObject& mover) {
    for (const auto& [key, value] : mover) {
        // One entry gives both name and pieces: "carMover": "carA:3,carB" sets `name` to
        // "carMover" and `prefabExp` to the list.
        if (text::contains(key, "Mover")) {
            name = key;
            prefabExp = value.toText();
        } else if (key == "speed") {
            speed = ValueString::floatValue(value.toText());
        } else if (key == "spawnTiming") {
            setSpawnTimeForThisMover(value.toText());
        } else if (key == "warningPrefab") {
            warningPrefab = value.toText();
        }
    }
}

void TileMoverMeta::setSpawnTimeForThisMover(std::string_view timing) {
    readSpawnTiming(timing, spawnTiming, spawnTimeRange);
}

EnemyMoverMeta::EnemyMoverMeta(const JsonObject& mover) {
    for (const auto& [key, value] : mover) {
        const std::string written = value.toText();
        if (text::contains(key, "enemyMover")) {
            name = key;
            prefab = written;
        } else if (key == "speed") {
            // A range is drawn once, so the mover's speed is fixed from here on.
            speed = ValueString::floatValue(written);
        } else if (key == "spawnTiming" && !text::contains(written, "..")) {
            bool isRange = false;
            readSpawnTiming(written, spawnTiming, isRange);
        } else if (key == "warningPrefab") {
            warningPrefab = written;
        }
    }
}

GamePiece* EnemyMoverMeta::GetEnemyMoverPiece() const {
    GamePiece* piece = GamePieceController::pieceWithName(prefab);
    // An unknown prefab falls back to the piece named "enemyMover".
    return piece ? piece : GamePieceController::pieceWithName("enemyMover");
}
