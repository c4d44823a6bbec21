#include "terrain/grid/TerrainMachine.h"
#include "core/config/CommandDispatch.h"
#include "run/pools/AnimatorPool.h"
#include "support/RunTest.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceController.h"
#include "terrain/storm/DeathStorm.h"

namespace {

class TerrainMachineTest : public RunTest {
protected:
    static TerrainMachine& terrain() { return *run().terrain; }

    static void lay(GamePiece* piece, TerrainTile& tile) {
        tile.reset(piece, *tile.parentSlice, tile.xIndex, tile.yIndex);
    }
};

TEST_F(TerrainMachineTest, EachLevelSaysForItselfWhetherTheStormComes) {
    content.write("LevelData/stormless.json", R"({
        "fileName": "stormless", "chunkList": ["open", "open"],
        "tileAliases": {"wallOb": "desert_wall"},
        "chunkData": {"open": [{"tiles": [".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."]}]}
      })");
    CommandDispatch::dispatcher().runCommand("defineLevelItem\t3\tstormless\tdesert\teasy\t45\t0\tnone\tcryst"
                                             "als:50\tchest_wood\t3\t1\t24\t4\t0,0,100\t"
                                             "nodeathwall");
    const GameplayControl::Team team = run().GetPlayerCharacterList();

    for (const auto& [level, stormless] : {std::pair{"stormless", true}, {"desertlevel01", false}}) {
        startRun(team, level);
        EXPECT_EQ(terrain().IsDeathWallDisabled(), stormless) << level;
        EXPECT_NE(terrain().deathStorm->object().isActiveSelf(), stormless) << level;
    }
}

TEST_F(TerrainMachineTest, ATileGivesBackOnlyAnAnimatorThatIsStillLentToIt) {
    GamePiece* spikes = GamePieceController::pieceWithName("desert_spikes");
    ASSERT_TRUE(spikes);
    TerrainTile& first = *terrain().tileAt(1, 2);
    lay(spikes, first);
    stepFrames(2);
    engine::Object* copy = first.animatorObject();
    ASSERT_TRUE(copy);
    first.TryRemoveAnimator();
    EXPECT_EQ(first.animatorObject(), copy) << "It is in view";

    // The pool reclaims a copy that has gone out, and lends it to another.
    copy->setActive(false);
    ASSERT_TRUE(stepUntil([copy] { return !AnimatorPool::isOnLoan(copy); }, 10));
    engine::Object& second = terrain().tileAt(-1, 3)->object();
    engine::Object* lent = nullptr;
    for (int tries = 0; tries < 20 && lent != copy; ++tries) {
        lent = AnimatorPool::NextAnimator(&spikes->object(), second);
    }
    ASSERT_EQ(lent, copy);

    EXPECT_EQ(first.animatorObject(), nullptr);
    first.RemoveAnimator();
    lay(nullptr, first);
    EXPECT_TRUE(AnimatorPool::isLentTo(copy, second));
    EXPECT_TRUE(copy->isActive());

    run().HardResetLevel();
    EXPECT_FALSE(AnimatorPool::isOnLoan(copy));
}

} // namespace
