#pragma once

#include "core/collections/OrderedMap.h"
#include "core/objects/SingletonBehaviour.h"

class GamePiece;

/// Keeps the piece templates by name. The static functions answer null when there is no such piece.
class GamePieceController : public SingletonBehaviour<GamePieceController> {
public:
    static void describe(engine::Type<GamePieceController>& type);

    /// Ignores case.
    static GamePiece* pieceWithName(std::string_view name);
    static GamePiece* randomLandPiece();
    static GamePiece* randomWaterPiece();
    static GamePiece* randomRoadPiece();
    static GamePiece* randomTrainPiece();

    /// Enters the land, water, road and train pieces in that order; a later one of a name replaces an
    /// earlier.
    void bootstrap();
    void RemoveDuplicateItems();

    /// What the tiles under a wide piece hold.
    engine::Ref<GamePiece> blankPiece;

private:
    using Pieces = std::vector<engine::Ref<GamePiece>>;

    static GamePiece* randomPiece(Pieces GamePieceController::* list);
    void addPiecesOfFolder();

    /// Every template below it that lies in a folder "Land", "Water", "Road" or "Train" joins that list.
    std::string folder;
    Pieces landPieces;
    Pieces waterPieces;
    Pieces roadPieces;
    Pieces trainPieces;
    CaseBlindMap<engine::Ref<GamePiece>> pieceMap;
};
