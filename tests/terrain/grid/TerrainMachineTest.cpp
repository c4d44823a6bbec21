#include "terrain/grid/TerrainMachine.h"
#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "engine/render/VectorImage.h"
#include "engine/scene/Scenes.h"
#include "run/camera/DarkenScene.h"
#include "run/pools/AnimatorPool.h"
#include "support/RunTest.h"
#include "terrain/enemies/DumbShotEnemyControl.h"
#include "terrain/grid/Scenery.h"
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

TEST_F(TerrainMachineTest, TheTerrainOwnsItsStormAndHearsItTakeAMember) {
    DeathStorm& storm = *terrain().deathStorm;
    EXPECT_EQ(storm.object().parent(), &terrain().object());
    EXPECT_TRUE(storm.object().sendUp("CheckForPlayerDeath"));
}

// Three rows of warning at 0.15 each dim the field to 0.45 as the storm reaches a member. A quarter of a
// second after it takes them it lunges for 1.5 s, dimming the field to twice as much, and holds over them for
// 0.2 s before it lets the light back: 1.95 s in all.
TEST_F(TerrainMachineTest, AStormThatTakesAMemberDimsTheFieldToNineTenthsAndHoldsItForNearlyTwoSeconds) {
    NotificationServer::postNotification("PlayerDidMoveUpNotification");
    ASSERT_TRUE(stepUntil([] { return !run().playerIsAlive; }, 60)) << "The storm never came";
    EXPECT_FLOAT_EQ(terrain().deathStorm->TintAlphaIncrement(), 0.45f);

    float darkest = DarkenScene::GetCurrentTintValue();
    int framesUntilLighter = 0;
    while (DarkenScene::GetCurrentTintValue() >= darkest && framesUntilLighter < 300) {
        darkest = DarkenScene::GetCurrentTintValue();
        stepFrames(1);
        ++framesUntilLighter;
    }
    EXPECT_NEAR(darkest, 0.9f, 1e-4f);
    // Each of the three waits may end a frame late.
    EXPECT_NEAR(framesUntilLighter * engine::time::stepSeconds, 1.95, 0.07);
}

// Members, movers, foes and pickups stand in the band "Default". The storm's dusk and the marks past the
// deadly side limits lie under it, so that however dark they are, nothing that moves or hurts is hidden in
// them.
TEST_F(TerrainMachineTest, TheDuskAndTheMarksPastTheSideLimitsLieUnderWhateverStands) {
    const engine::SortingLayer standing = engine::SortingLayer::parse("Default");
    const auto* veil = engine::scenes().find<DarkenScene>(engine::Search::IncludeInactive);
    ASSERT_TRUE(veil);
    EXPECT_LT(veil->object().get<engine::Renderer>()->sortingLayer(), standing);

    int marks = 0;
    for (const char* level :
         {"desertlevel02", "futurelevel02", "sealevel02", "cavelevel02", "snowlevel02", "mountainlevel02"}) {
        startRun(run().GetPlayerCharacterList(), level);
        stepFrames(2);
        for (const SideLimitMark* mark : engine::scenes().findAll<SideLimitMark>()) {
            ++marks;
            EXPECT_LT(mark->object().get<engine::Renderer>()->sortingLayer(), standing)
                << level << ": " << mark->object().get<engine::VectorImage>()->art().path();
        }
    }
    EXPECT_GT(marks, 0);
}

// A fixed shooter fires the way it was laid, so it winds up that way, whatever it faces at the moment.
TEST_F(TerrainMachineTest, AFixedShooterWindsUpTheWayItWasLaid) {
    TerrainTile& tile = *terrain().tileAt(2, 2);
    lay(GamePieceController::pieceWithName("desert_toad_right"), tile);
    stepFrames(2);
    ASSERT_TRUE(tile.animatorObject());
    engine::Object& toad = *tile.animatorObject();
    auto& control = *toad.get<DumbShotEnemyControl>();
    control.SetFacing(CharacterDirection::LEFT);
    control.checkPlayerInRange();

    const auto windUp = [&toad]() -> std::string {
        for (const auto& pose : toad.findChild("Body")->children()) {
            if (pose->isActiveSelf() && pose->name().starts_with("Attack")) {
                return pose->name();
            }
        }
        return {};
    };
    ASSERT_TRUE(stepUntil([&windUp] { return !windUp().empty(); }, 5)) << "It never wound up";
    EXPECT_EQ(windUp(), "AttackRight");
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
