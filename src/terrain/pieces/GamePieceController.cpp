/*
 * Gathers piece templates into four lists by kind and a map by name, and serves lookups from the
 * map and random picks from the lists. Until bootstrap has run, the map is empty and lookups by
 * name find nothing. The static functions go through the single instance and give null while there
 * is none.
 */
#include "terrain/pieces/GamePieceController.h"

#include "core/collections/ListExtensions.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "terrain/pieces/GamePiece.h"

#include <set>

void GamePieceController::describe(engine::Type<GamePieceController>& type) {
    type.field("blankPiece", &GamePieceController::blankPiece);
    type.field("folder", &GamePieceController::folder);
    type.field("landPieces", &GamePieceController::landPieces);
    type.field("waterPieces", &GamePieceController::waterPieces);
    type.field("roadPieces", &GamePieceController::roadPieces);
    type.field("trainPieces", &GamePieceController::trainPieces);
}

GamePiece* GamePieceController::pieceWithName(std::string_view name) {
    const GamePieceController* controller = instance();
    return controller ? controller->pieceMap.valueOr(name, nullptr).get() : nullptr;
}

GamePiece* GamePieceController::randomLandPiece() {
    return randomPiece(&GamePieceController::landPieces);
}

GamePiece* GamePieceController::randomWaterPiece() {
    return randomPiece(&GamePieceController::waterPieces);
}

GamePiece* GamePieceController::randomRoadPiece() {
    return randomPiece(&GamePieceController::roadPieces);
}

GamePiece* GamePieceController::randomTrainPiece() {
    return randomPiece(&GamePieceController::trainPieces);
}

GamePiece* GamePieceController::randomPiece(Pieces GamePieceController::* list) {
    const GamePieceController* controller = instance();
    return controller ? ListExtensions::PickRandom(controller->*list).get() : nullptr;
}

void GamePieceController::bootstrap() {
    // The folder comes first, so that its pieces are already in the lists when the map is filled.
    if (!folder.empty()) {
        addPiecesOfFolder();
    }
    for (const Pieces* list : {&landPieces, &waterPieces, &roadPieces, &trainPieces}) {
        for (GamePiece* piece : *list) {
            if (piece) {
                pieceMap.set(piece->object().name(), piece);
            }
        }
    }
}

void GamePieceController::addPiecesOfFolder() {
    // The slashes on both sides match a whole folder name: "/Land/" fits "a/Land/b.xml" but not
    // "a/Landing/b.xml".
    const std::pair<std::string_view, Pieces*> kinds[] = {{"/Land/", &landPieces},
                                                          {"/Water/", &waterPieces},
                                                          {"/Road/", &roadPieces},
                                                          {"/Train/", &trainPieces}};

    for (const std::string& path : engine::resources::list(folder, ".xml")) {
        for (const auto& [kindFolder, list] : kinds) {
            // The search goes on after a match, so a path that contains both "/Road/" and
            // "/Train/" joins both lists.
            if (!text::contains(path, kindFolder)) {
                continue;
            }
            const engine::Object* root = engine::loadTemplate(path);
            // A template that fails to load and one without a GamePiece end in the same error, and
            // the loop carries on with the rest.
            if (GamePiece* piece = root ? root->get<GamePiece>() : nullptr) {
                list->emplace_back(piece);
            } else {
                ZDebug::LogError("[GamePieceController] {} has no GamePiece", path);
            }
        }
    }
    // A piece listed by content may also lie in the folder, and a second entry would raise its
    // chance in random picks.
    RemoveDuplicateItems();
}

void GamePieceController::RemoveDuplicateItems() {
    for (Pieces* list : {&landPieces, &waterPieces, &roadPieces, &trainPieces}) {
        std::set<const GamePiece*> seen;
        // insert reports false for a pointer already seen, so the first entry of each piece stays
        // and the order is kept. Null counts as a value too: several null entries shrink to one.
        std::erase_if(*list, [&seen](const GamePiece* piece) { return !seen.insert(piece).second; });
    }
}
