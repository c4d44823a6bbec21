#include "terrain/grid/TerrainTile.h"
#include "support/ComponentTest.h"
#include "terrain/enemies/DumbShotEnemyControl.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceAnimator.h"

namespace {

using TerrainTileTest = ComponentTest;

// The rider hangs from the raft's tile, so a message to all of the tile would also reach them. Whatever else
// the tile holds, such as a pickup laid on the raft, dips with it.
TEST_F(TerrainTileTest, ALandingDipsTheRaftAndWhatItHoldsButNotTheRider) {
    engine::Object& raft = spawn(R"(<Object name="Raft">
        <TerrainTile/>
        <Object name="Rider">
          <GamePieceAnimator defaultAnim="idle">
            <animCalls><Call call="idle" animControl="Idle"/></animCalls>
          </GamePieceAnimator>
          <Object name="Idle" active="false"/>
        </Object>
        <Object name="Crate">
          <GamePieceAnimator defaultAnim="idle">
            <animCalls>
              <Call call="idle" animControl="Resting"/>
              <Call call="dip" animControl="Dipping"/>
            </animCalls>
          </GamePieceAnimator>
          <Object name="Resting" active="false"/>
          <Object name="Dipping" active="false"/>
        </Object>
      </Object>)");
    auto& tile = *raft.get<TerrainTile>();
    tile.gamePiece = make<GamePiece>();
    tile.isMoving = true;
    engine::Object& rider = *raft.findChild("Rider");
    const auto shownPoses = [&raft] {
        std::vector<std::string> names;
        for (const auto& child : raft.findChild("Crate")->children()) {
            if (child->isActiveSelf()) {
                names.emplace_back(child->name());
            }
        }
        return names;
    };
    raft.findChild("Crate")->get<GamePieceAnimator>()->InitAnims();
    ASSERT_THAT(shownPoses(), testing::ElementsAre("Resting"));

    tile.landOnTile(rider, make<DumbShotEnemyControl>());
    EXPECT_THAT(shownPoses(), testing::ElementsAre("Dipping"));
    EXPECT_THAT(logs.takeWarnings(), testing::IsEmpty());
}

} // namespace
