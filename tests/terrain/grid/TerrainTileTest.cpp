#include "terrain/grid/TerrainTile.h"
#include "support/ComponentTest.h"
#include "terrain/enemies/DumbShotEnemyControl.h"
#include "terrain/pieces/GamePiece.h"

namespace {

using TerrainTileTest = ComponentTest;

// The rider hangs from the raft's tile, so a message to all of the tile would also reach them.
TEST_F(TerrainTileTest, ALandingDipsTheRaftAndNotTheRider) {
    engine::Object& raft = spawn(R"(<Object name="Raft">
        <TerrainTile/>
        <Object name="Rider">
          <GamePieceAnimator defaultAnim="idle">
            <animCalls><Call call="idle" animControl="Idle"/></animCalls>
          </GamePieceAnimator>
          <Object name="Idle"/>
        </Object>
      </Object>)");
    auto& tile = *raft.get<TerrainTile>();
    tile.gamePiece = make<GamePiece>();
    tile.isMoving = true;
    engine::Object& rider = *raft.findChild("Rider");

    tile.landOnTile(rider, make<DumbShotEnemyControl>());
    EXPECT_THAT(logs.takeWarnings(), testing::IsEmpty());
}

} // namespace
