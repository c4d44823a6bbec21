#include "terrain/grid/TerrainMachine.h"
#include "core/config/CommandDispatch.h"
#include "support/RunTest.h"
#include "terrain/storm/DeathStorm.h"

namespace {

class TerrainMachineTest : public RunTest {
protected:
    static TerrainMachine& terrain() { return *run().terrain; }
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

} // namespace
