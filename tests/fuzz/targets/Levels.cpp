// A level file, as the run loads it and hands out its rows.
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/levels/SliceMeta.h"
#include "terrain/levels/TerrainBuilder.h"

namespace fuzz {
namespace {

/// Further than any level's rows reach, so that the walls beyond them are read too.
constexpr int widestReach = 12;
/// Enough to go through a short level and into its finish rows.
constexpr int rowsToPlay = 150;

template <class T>
T& make() {
    return engine::Object::create(std::string(engine::typeOf<T>().name())).add<T>();
}

void readRow(SliceMeta& row) {
    for (int position = -widestReach; position <= widestReach; ++position) {
        row.pieceForPosition(position);
    }
    row.nextMovingPiece();
    row.nextTrainWarningPiece();
    row.nextPiece();
    for (int spawn = 0; spawn < 3; ++spawn) {
        row.nextSpawnTime();
    }
}

} // namespace

void levels(std::string_view input) {
    Stage stage;
    stage.content.write("LevelData/fuzz.json", input);
    make<MirelayAnalyticsController>();
    auto& builder = make<TerrainBuilder>();
    builder.defaultLevel = "LevelData/fuzz";
    builder.startLevel("");
    // A file that does not load plays as bare land, and any level that loads plays for ever.
    for (int count = 0; count < rowsToPlay; ++count) {
        const std::shared_ptr<SliceMeta> row = builder.GetNextSliceMeta(false, true);
        expect(row != nullptr, "a level hands out a row whenever one is asked for");
        readRow(*row);
    }
}

} // namespace fuzz
