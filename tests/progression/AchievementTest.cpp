/*
 * Drives achievement tiers through game notifications, from the configuration rows that define
 * them to the saved state and the badge they raise. The fixture keeps the rows it has defined, so
 * that it can tear both services down, reload the state and define the same tiers again. A test
 * defines its tiers first, then calls `start`, then posts runs or scores. Two plain tests at the
 * end cover award texts and the position of a scrolled list.
 */
#include "core/config/Command.h"
#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/badges/BadgeSaveController.h"
#include "screens/collections/ListScroll.h"
#include "support/GameStateTest.h"

using testing::ElementsAre;
using testing::Optional;

namespace {

/// The achievement and badge services on a fresh game state. Tiers are defined with `define` as the
/// configuration would, and made with `start`; `restart` and `crash` define them again in a new process.
class AchievementTest : public GameStateTest {
protected:
    AchievementTest() { bootServices(); }

    /// A tier of the "runs" badge's chain, counting run starts.
    void define(std::string_view tier, int goal, std::string_view next, int number,
                std::string_view extra = "") {
        // Kept for `crash` to replay. Tier "1" with goal 2 and next "2" gives
        // "ach_runs_1|…|2|crystals:10 tokens:1|ach_runs_2|1|…", and an empty `next` is written as
        // "none". A row passed straight to `run` is not kept.
        rows.push_back(
            fmt::format("defineAchievement|ach_runs_{}|Title|ach_runs_desc|Text|runs/icon|"
                        "ExampleAchievementStartGame|{}|crystals:10 tokens:1|{}|{}|3|CgkIgpGs|RUNS{}",
                        tier, goal, next.empty() ? "none" : "ach_runs_" + std::string(next), number,
                        extra.empty() ? "" : "|" + std::string(extra)));
        run(rows.back());
    }
    void start() { controller().bootstrapDidComplete(); }

    // Saves first, so all progress up to here survives; `crash` alone keeps only what the game had
    // already saved by itself.
    void restart() {
        GameStateController::save();
        crash();
    }
    // Both services go before the state is reloaded, so the new ones boot from the saved values
    // alone. The rows come next and `start` last, in the order of a normal boot. Tests ask `tier`
    // for the handlers again afterwards.
    void crash() {
        services->destroyNow();
        badgeService->destroyNow();
        reloadState();
        bootServices();
        for (const std::string& row : rows) {
            run(row);
        }
        start();
    }

    static void startRuns(int runs) {
        for (int run = 0; run < runs; ++run) {
            NotificationServer::postNotification("GameDidStartNotification");
        }
    }
    static AchievementController& controller() { return *AchievementController::instance(); }
    static AchievementHandler& tier(std::string_view number) {
        AchievementHandler* found = controller().handlerWithID(fmt::format("ach_runs_{}", number));
        EXPECT_TRUE(found) << number;
        return *found;
    }
    static int badge() { return BadgeSaveController::instance()->GetBadgeCount("runs"); }
    static std::string saved(std::string_view number) {
        return GameStateController::playerStringForKey(fmt::format("ach_runs_{}", number));
    }

    // A failed assertion leaves only this helper; the test records the failure and goes on.
    static void run(std::string_view line) {
        Command row = Command::fromLine(line, true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(row) && row.success()) << line;
    }

private:
    void bootServices() {
        badgeService = &spawnTemplate("Templates/Services/Badges");
        services = &spawnTemplate("Templates/Services/Achievements");
        controller().bootstrap();
    }

    std::vector<std::string> rows;
    engine::Ref<engine::Object> services;
    engine::Ref<engine::Object> badgeService;
};

TEST_F(AchievementTest, AChainRunsOneTierAtATimeAndGrowsItsBadgeAsEachIsCollected) {
    define("1", 2, "2", 1);
    define("2", 3, "3", 2);
    define("3", 4, "", 3);
    start();
    EXPECT_TRUE(tier("1").isActive());
    EXPECT_FALSE(tier("2").hasStarted());

    startRuns(2);
    EXPECT_TRUE(tier("1").needsToBeCollected());
    EXPECT_TRUE(controller().hasUncollectedAchievements());
    EXPECT_EQ(tier("2").count(), 0) << "a tier behind the current one counts nothing";

    // Collecting is what moves the chain on: reaching the goal leaves tier 1 waiting, and tier 2
    // becomes active only now. Its three runs and the four of tier 3 therefore come after the
    // collection before them.
    tier("1").achievementWasCollected();
    EXPECT_EQ(badge(), 1);
    EXPECT_TRUE(tier("2").isActive());
    EXPECT_FALSE(controller().hasUncollectedAchievements());
    startRuns(3);
    tier("2").achievementWasCollected();
    startRuns(4);
    tier("3").achievementWasCollected();
    EXPECT_EQ(badge(), 3);
    // The last tier has no next one, so the chain ends with three badge steps and nothing active.
    EXPECT_FALSE(tier("3").isActive());
}

TEST_F(AchievementTest, ATierWritesNoRowUntilItCountsAndThenAllFourValues) {
    define("1", 4, "", 1);
    start();
    // Starting a tier alone saves nothing. The first run then writes the whole row, in which one
    // run of four is the 0.25.
    EXPECT_EQ(saved("1"), "");
    startRuns(1);
    EXPECT_EQ(saved("1"), "4,0.25,0,1");
}

TEST_F(AchievementTest, ALaterTiersCountSurvivesEveryRestartExactly) {
    // 53 of 100 is 0.53 as a float, which times 100 gives 52.99…: rebuilding the count from it lost one a
    // boot.
    define("1", 1, "2", 1);
    define("2", 100, "", 2);
    start();
    // Tier 2 counts only once tier 1 is collected, so the chain is moved on before the 53 runs.
    startRuns(1);
    tier("1").achievementWasCollected();
    startRuns(53);

    restart();
    EXPECT_EQ(tier("2").count(), 53);
    // A second restart shows a loss that repeats: one lost at each boot would give 52 and then 51.
    restart();
    EXPECT_EQ(tier("2").count(), 53);
    EXPECT_TRUE(tier("2").isActive());
    startRuns(1);
    EXPECT_EQ(tier("2").count(), 54) << "the restarted tier counts again";
}

TEST_F(AchievementTest, AClaimSavedBeforeACrashIsNotOfferedAgain) {
    define("1", 1, "2", 1);
    define("2", 5, "", 2);
    start();
    startRuns(1);
    tier("1").achievementWasCollected();
    // Collecting saves the whole game at once, so a crash straight after it keeps the claim.
    crash();
    EXPECT_TRUE(tier("1").isCompleteAndCollected());
    EXPECT_FALSE(controller().hasUncollectedAchievements());
    EXPECT_TRUE(tier("2").isActive());
    EXPECT_EQ(badge(), 1);

    // Collecting a tier that is already collected adds no second badge step.
    tier("1").achievementWasCollected();
    EXPECT_EQ(badge(), 1);
}

TEST_F(AchievementTest, ACarryOverTierCountsOnAndHandsItsGoalToTheNext) {
    define("1", 10, "2", 1, "carryOverCount");
    define("2", 30, "", 2, "carryOverCount");
    start();
    startRuns(20);
    // The count goes on past the goal while the tier waits to be collected, so it reads 20 against
    // a goal of 10.
    EXPECT_TRUE(tier("1").needsToBeCollected());
    EXPECT_EQ(tier("1").count(), 20);

    tier("1").achievementWasCollected();
    EXPECT_EQ(tier("1").count(), 10);
    EXPECT_EQ(tier("2").count(), 10);
    // Tier 2 begins at 10 instead of 0, which leaves 20 runs to its goal of 30; this run takes it
    // to 11.
    startRuns(1);
    EXPECT_EQ(tier("1").count(), 10) << "a collected tier counts no more";
    EXPECT_EQ(tier("2").count(), 11);
}

TEST_F(AchievementTest, AWipeStartsEveryChainAgainFromItsFirstTier) {
    define("1", 1, "2", 1);
    define("2", 2, "", 2);
    start();
    startRuns(1);
    tier("1").achievementWasCollected();
    startRuns(1);

    // The wipe comes while tier 2 stands at 1 of 2. It takes the progress but leaves the
    // definitions, since both tiers are still found without being defined again.
    controller().clearState();
    EXPECT_TRUE(tier("1").isActive());
    EXPECT_EQ(tier("1").count(), 0);
    EXPECT_FALSE(tier("2").hasStarted());
    startRuns(1);
    EXPECT_EQ(tier("2").count(), 0) << "the later tier waits for the first again";
    EXPECT_TRUE(tier("1").needsToBeCollected());
}

TEST_F(AchievementTest, TheBestScoreOnlyRises) {
    // This row stops before the platform ids, so a row may leave out its tail and still be
    // accepted.
    run("defineAchievement|ach_highscore_1|Title|ach_highscore_desc|Text|highscore/icon|HighScore|500|"
        "crystals:10|none|1|3");
    start();
    AchievementHandler& best = *controller().handlerWithID("ach_highscore_1");
    std::vector<int> counts;
    // The 250 changes nothing after 300, while 350 raises the count. All three stay below the goal
    // of 500, so the tier is never complete here.
    for (const int score : {300, 250, 350}) {
        NotificationServer::postNotification("GameCompleted", score);
        counts.push_back(best.count());
    }
    EXPECT_THAT(counts, ElementsAre(300, 300, 350));
}

TEST_F(AchievementTest, ARowKeepsThePlatformIdsInTheirCaseAndTheRestInLowerCase) {
    // The flag is written in mixed case and the lookup below uses capitals; both must still match,
    // while the platform ids come back exactly as written.
    define("1", 1, "", 1, "CarryOverCount");
    const AchievementDefinitionPtr definition = controller().achievementDefinitionWithID("ACH_RUNS_1");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->gpgsID, "CgkIgpGs");
    EXPECT_EQ(definition->steamID, "RUNS");
    EXPECT_TRUE(definition->hasCarryOverCount);
    EXPECT_FALSE(definition->hasChainedAchievement());
}

TEST(AchievementAwards, AnAwardTextBecomesOnePieceAnEntryOrNothingWhenAPieceDoesNotRead) {
    // Two spaces between entries make no empty piece, and an amount that is no number reads as 0.
    // An entry without a colon refuses the whole text, even the good piece before it.
    EXPECT_THAT(AchievementController::awardPieces("crystals:50  tokens:2"),
                Optional(ElementsAre("crystals:50", "tokens:2")));
    EXPECT_THAT(AchievementController::awardPieces("stars:x"), Optional(ElementsAre("stars:0")));
    EXPECT_EQ(AchievementController::awardPieces("crystals:50 tokens"), std::nullopt);
}

TEST(ListScroll, AListThatFitsOrIsEmptyStaysAtTheTopAndALongerOneScrollsToItsRow) {
    struct Case {
        int index, rows, visible;
        float position;
    };
    // Position 1 is the top and 0 the bottom. With 8 rows and 4 visible there are 4 rows to
    // scroll, so row 1 gives 1 - 1/4 = 0.75 and row 4 gives 0. Row 7 would fall below 0 and is
    // held there.
    for (const Case c : {Case{0, 0, 4, 1}, Case{0, 4, 4, 1}, Case{3, 4, 4, 1}, Case{2, 3, 4, 1},
                         Case{0, 8, 4, 1}, Case{1, 8, 4, 0.75f}, Case{4, 8, 4, 0}, Case{7, 8, 4, 0}}) {
        EXPECT_FLOAT_EQ(listScrollPosition(c.index, c.rows, c.visible), c.position)
            << c.index << " of " << c.rows;
    }
}

} // namespace
