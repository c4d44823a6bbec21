#include "core/text/Text.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "support/ComponentTest.h"
#include "terrain/levels/LevelData.h"
#include "terrain/levels/LevelRand.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/levels/TerrainBuilder.h"
#include "terrain/movers/TileMoverMeta.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceController.h"

using testing::ElementsAre;

namespace {

/// Rows of land on which every token is "x", which no level here names, so a row read from the file can be
/// told from the rows that the builder makes after the end.
std::string landRows(int count) {
    const std::vector<std::string> rows(
        count, R"({"tiles": ["x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"]})");
    return fmt::format("[{}]", text::join(rows, ", "));
}

class LevelRowsTest : public ComponentTest {
protected:
    // Loading a level reports it to analytics.
    LevelRowsTest() { make<MirelayAnalyticsController>(); }

    ~LevelRowsTest() override { LevelRand::Clear(); }

    /// Loads a level "rows" made of `keys` and hands out `count` rows.
    std::vector<std::shared_ptr<SliceMeta>> handOut(std::string_view keys, int count) {
        content.write("LevelData/rows.json", fmt::format(R"({{"fileName": "rows", {}}})", keys));
        builder.defaultLevel = "LevelData/rows";
        builder.startLevel("");
        std::vector<std::shared_ptr<SliceMeta>> rows;
        rows.reserve(count);
        for (int index = 0; index < count; ++index) {
            rows.push_back(builder.GetNextSliceMeta(index % 2 == 0, true));
        }
        return rows;
    }

    /// Each row as its chunk's name, or, for a row that the builder made, as its kind followed by "." when it
    /// is open and "#" when it is walled.
    std::string sequenceOf(std::string_view keys, int count) {
        std::vector<std::string> names;
        for (const std::shared_ptr<SliceMeta>& row : handOut(keys, count)) {
            if (!row) {
                names.emplace_back("none");
            } else if (!row->tiles.empty() && row->tiles.front() == "x") {
                names.push_back(row->chunkOwner);
            } else {
                const bool walled = !row->tiles.empty() && row->tiles.front() == "wallOb";
                names.push_back(fmt::format("{}{}", engine::enumName(row->terrainType), walled ? "#" : "."));
            }
        }
        return text::join(names, " ");
    }

    /// Pieces named "wallOb", "rock" and "tree".
    void addPieces() {
        for (const std::string_view name : {"wallOb", "rock", "tree"}) {
            content.write(fmt::format("Test/Pieces/Land/{}.xml", name), "<Object><GamePiece/></Object>");
        }
        spawn(R"(<Object><GamePieceController folder="Test"/></Object>)")
            .get<GamePieceController>()
            ->bootstrap();
    }

    TerrainBuilder& builder = make<TerrainBuilder>();
};

TEST_F(LevelRowsTest, RowsComeInTheirChunksOrderAndEndInFinishRows) {
    const std::string one = landRows(1);
    const std::string two = landRows(2);
    const auto chunks = [&](const std::string& rows) {
        return fmt::format(
            R"("chunkData": {{"a": {0}, "b": {0}, "c": {0}, "d": {0}}}, "chunkList": ["a", "b", "c", "d"])",
            rows);
    };
    const struct {
        std::string keys;
        int minimumFinishes = 0;
        bool cutOff = false;
        std::string_view rows;
    } levels[] = {
        // A list repeats from its second chunk; the first opens the level once.
        {fmt::format(R"({}, "genType": "FiniteList")", chunks(one)), 0, false, "a b c d b c d b"},
        // The first chunk and two more are played whole, then the level is over.
        {fmt::format(R"({}, "genType": "FiniteList", "missionType": "ChunkLimit", "missionLimit": 2)",
                     chunks(two)),
         0, false, "a a b b c c finish# finish#"},
        // An endless level never runs out of chunks, but it does run out of rows.
        {fmt::format(R"({}, "genType": "InfiniteList", "missionType": "ChunkLimit", "missionLimit": 1)",
                     chunks(one)),
         0, false, "a b c d b c d b"},
        {fmt::format(R"({}, "genType": "InfiniteList", "missionType": "SliceLimit", "missionLimit": 3)",
                     chunks(one)),
         0, false, "a b c finish# finish# finish# finish# finish#"},
        // Open finish rows, one open field, and walls for good.
        {fmt::format(R"({}, "genType": "FiniteList", "missionType": "SliceLimit", "missionLimit": 1)",
                     chunks(two)),
         3, true, "a finish. finish. finish. land. land# land# land#"},
        {fmt::format(R"({}, "genType": "FiniteList", "missionType": "SliceLimit", "missionLimit": 1)",
                     chunks(two)),
         1, false, "a finish. finish# finish# finish# finish# finish# finish#"},
        // Of a key and its twin, the later one holds; a number in a text stands for its name.
        {fmt::format(
             R"({}, "genType": "FiniteList", "genTypeOverride": "InfiniteList", "missionType": "ChunkLimit",
                        "missionLimit": 1)",
             chunks(one)),
         0, false, "a b c d b c d b"},
        {fmt::format(R"({}, "genTypeOverride": "InfiniteList", "genType": "1", "missionType": "ChunkLimit",
                        "missionLimit": 1)",
                     chunks(one)),
         0, false, "a b finish# finish# finish# finish# finish# finish#"},
        {fmt::format(R"({}, "missionType": "SliceLimit", "missionLimitOverride": 4, "missionLimit": 2)",
                     chunks(one)),
         0, false, "a b finish# finish# finish# finish# finish# finish#"},
        // Without any of those keys the level goes on for ever.
        {chunks(one), 0, false, "a b c d b c d b"},
    };
    for (const auto& level : levels) {
        builder.minimumFinishSlices = level.minimumFinishes;
        builder.cutOffFinishSlices = level.cutOff;
        EXPECT_EQ(sequenceOf(level.keys, 8), level.rows) << level.keys;
    }
}

TEST_F(LevelRowsTest, APooledLevelOpensWithItsFirstEntryAndKeepsItsPlaces) {
    const std::string one = landRows(1);
    const std::string keys = fmt::format(
        R"("genType": "InfiniteRandom", "chunkData": {{"start": {0}, "open": {0}}},
           "chunkPool": [{{"chunk": "start", "weight": 1, "setIndex": 5}}, {{"chunk": "open", "weight": 10}}])",
        one);

    EXPECT_EQ(sequenceOf(keys, 8), "start open open open open start open open");
}

TEST_F(LevelRowsTest, ARowsSpecificationIsSharedByEveryRowBuiltFromIt) {
    const std::string keys = R"(
        "enemyMover": [{"enemyMover": "car", "speed": 7, "spawnTiming": "2,6"}],
        "chunkData": {
            "start": [{"terrainType": "road", "spawnTiming": "1,2"},
                      {"terrainType": "road", "direction": "1", "spawnTiming": "1..3"}],
            "open": [{"terrainType": "road"}]},
        "chunkList": ["start", "open"])";
    // Rows are asked for as entering from the right, from the left, and so on in turn.
    const std::vector<std::shared_ptr<SliceMeta>> rows = handOut(keys, 4);
    SliceMeta& start = *rows[0];
    SliceMeta& ranged = *rows[1];
    SliceMeta& inherited = *rows[2];

    // A direction that the file leaves open is fixed by the first row built from it, and later rows keep it.
    EXPECT_EQ(start.direction, -1);
    EXPECT_EQ(ranged.direction, 1);
    EXPECT_EQ(rows[2], rows[3]);
    EXPECT_EQ(inherited.direction, -1);

    // A row takes from the level's mover what it does not say itself.
    EXPECT_EQ(start.speed, 7);
    EXPECT_EQ(inherited.speed, 7);
    std::vector<float> timings;
    timings.reserve(4);
    for (int draw = 0; draw < 4; ++draw) {
        timings.push_back(start.nextSpawnTime());
    }
    EXPECT_THAT(timings, ElementsAre(1, 2, 1, 2));
    timings.clear();
    for (int draw = 0; draw < 3; ++draw) {
        timings.push_back(inherited.nextSpawnTime());
    }
    EXPECT_THAT(timings, ElementsAre(2, 6, 2));
    for (int draw = 0; draw < 20; ++draw) {
        const float seconds = ranged.nextSpawnTime();
        EXPECT_GE(seconds, 1);
        EXPECT_LE(seconds, 3);
    }
}

TEST_F(LevelRowsTest, MoversReadAfterTheRowsReachNoRow) {
    const std::string keys = R"(
        "chunkData": {"start": [{"terrainType": "road"}], "open": [{"terrainType": "road"}]},
        "chunkList": ["start", "open"],
        "enemyMover": [{"enemyMover": "car", "speed": 7, "spawnTiming": "2,6"}])";
    const SliceMeta& row = *handOut(keys, 1).front();

    EXPECT_EQ(row.overrideMover, nullptr);
    EXPECT_EQ(row.speed, 5);
    EXPECT_THAT(row.spawnTiming, ElementsAre(1, 3, 5, 2, 4));
}

TEST_F(LevelRowsTest, WhatStandsOnARowFollowsItsKindAndItsTokens) {
    addPieces();
    const std::string tokens = R"(["mix", ".", "rock", "x", "x", "rock", "x", "x", "x", "x", "tree"])";
    const std::string keys = fmt::format(
        R"("tileAliases": {{"rock": "rock", "tree": "tree", "mix": "rock:3,tree"}},
           "chunkData": {{"start": [{{"tiles": {0}}}, {{"terrainType": "water", "tiles": {0}}},
                                    {{"terrainType": "road", "tiles": {0}}}],
                         "open": [{{"tiles": {0}}}]}},
           "chunkList": ["start", "open"])",
        tokens);
    const std::vector<std::shared_ptr<SliceMeta>> rows = handOut(keys, 3);
    const auto nameAt = [](const SliceMeta& row, int column) {
        const GamePiece* piece = row.pieceForPosition(column);
        return piece ? piece->object().name() : std::string(".");
    };
    const auto namesOf = [&](const SliceMeta& row) {
        std::vector<std::string> names;
        for (int column = -10; column <= 8; ++column) {
            names.push_back(column == -5 ? "?" : nameAt(row, column));
        }
        return text::join(names, " ");
    };

    EXPECT_EQ(namesOf(*rows[0]),
              "wallOb wallOb wallOb wallOb wallOb ? . rock . . rock . . . . tree wallOb wallOb wallOb");
    EXPECT_EQ(namesOf(*rows[1]), ". . . . . ? . rock . . rock . . . . tree . . .");
    EXPECT_EQ(namesOf(*rows[2]), ". . . . . ? . . . . . . . . . . . . .");

    // A weighted token is drawn anew at every look, and its drawn name is an alias again: "rock:3,tree" gives
    // a rock three times in four.
    LevelRand::Init("rows");
    int rocks = 0;
    constexpr int draws = 4000;
    for (int draw = 0; draw < draws; ++draw) {
        rocks += nameAt(*rows[0], -5) == "rock" ? 1 : 0;
    }
    EXPECT_NEAR(rocks, 3000, 200) << "of " << draws;
}

} // namespace
