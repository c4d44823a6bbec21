#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/Ref.h"

class GamePiece;

/// One of a level's movers: what crosses the rows that use it, how fast and how often.
class TileMoverMeta {
public:
    TileMoverMeta() = default;
    /// Reads an element of a level's "enemyMover". Without a key that contains "Mover", `name` stays empty.
    explicit TileMoverMeta(const JsonObject& mover);

    /// Takes "1,3,2" as a list and "1..3" as a range. Blank text changes nothing.
    void setSpawnTimeForThisMover(std::string_view timing);

    std::string name;
    /// World units a second.
    float speed = 5;
    /// Seconds between movers, taken in turn; or the two ends of a range.
    std::vector<float> spawnTiming{1, 3, 5, 2, 4};
    bool spawnTimeRange = false;
    /// A piece's name, an alias, or a weighted list.
    std::string prefabExp;
    /// What the rows made of `prefabExp`.
    engine::Ref<GamePiece> prefabChoice;
    /// The name of the piece that warns of a train.
    std::string warningPrefab;
};

/// A plainer mover record, with one piece and no ranges.
class EnemyMoverMeta {
public:
    explicit EnemyMoverMeta(const JsonObject& mover);

    GamePiece* GetEnemyMoverPiece() const;

    std::string name;
    float speed = 5;
    std::vector<float> spawnTiming{1, 3, 5, 2, 4};
    std::string prefab;
    std::string warningPrefab;
};
