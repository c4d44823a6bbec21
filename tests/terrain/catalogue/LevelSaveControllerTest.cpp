/*
 * Drives the level catalogue with tab-separated configuration rows and checks what the controller
 * hands back. The fixture boots one controller for each test, and the test then defines the rows
 * it needs; the order of those rows is often part of what is tested. The progress tests compare
 * the stored strings, such as `level_one`, while the tests with faulty rows also take the logged
 * errors, to tell a tolerated row from a reported one.
 */
#include "terrain/catalogue/LevelSaveController.h"

#include "core/config/CommandDispatch.h"
#include "support/GameStateTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

class LevelCatalogue : public GameStateTest {
protected:
    // `levels` is initialised before this body runs, so the controller already exists when it
    // boots.
    LevelCatalogue() { levels.bootstrap(); }

    /// Runs a configuration row whose fields stand between bars.
    static void run(std::string_view row) {
        // Each bar becomes a column break, so an argument that holds bars adds columns of its own.
        CommandDispatch::dispatcher().runCommand(text::replace(row, "|", "\t"));
    }

    static void defineLevel(std::string_view id, std::string_view needs = "none", std::string_view args = "",
                            int goal = 40) {
        // The reward field is untidy on purpose: " stars : 5" must be trimmed, while "odd" has no
        // value separator and "tickets:" has no value, so both are dropped. The capitals in
        // "Desert" and "Chest_Wood" must come back in lower case.
        run(fmt::format(
            "defineLevelItem|7|{}|Desert|easy|{}|15|{}|crystals:50, stars : 5,odd,tickets:|Chest_Wood|"
            "3|1|20|4|10,5,100|{}",
            id, goal, needs, args));
    }

    static std::string saved(std::string_view key) {
        return GameStateController::playerStringForKey(key, "");
    }

    LevelSaveController& levels = make<LevelSaveController>();
};

TEST_F(LevelCatalogue, IsToldOfPausesFromItsBoot) {
    EXPECT_TRUE(ApplicationPauseController::isRegistered(levels));
}

TEST_F(LevelCatalogue, ReadsALevelByPositionAndKeepsItsPlaceWhenRedefined) {
    defineLevel("One");
    defineLevel("two", "one");
    // Taken before the row is redefined, so that the comparison of addresses below proves that the
    // same object was filled again and kept position 0.
    const LevelItem* one = levels.GetLevelItem("ONE");
    defineLevel("one", "none", " nodeathwall |||ability_shield", 55);
    // A "hide" row leaves an existing level as it was: the goal stays 55 from the row before, not
    // 99. For a new id, as with "secret" below, no level appears at all.
    defineLevel("one", "none", "hide", 99);
    defineLevel("secret", "none", "hide");

    ASSERT_EQ(one, levels.GetLevelItem(0));
    EXPECT_EQ(std::tie(one->levelNum, one->theme, one->goal, one->unlockCost, one->chestImage),
              std::tuple(7, "desert", 55, 15, "chest_wood"));
    EXPECT_EQ(
        std::tie(one->maxStarDrop, one->starDropWeightRaw, one->maxCrystalDrop, one->crystalDropWeightRaw),
        std::tuple(3, "1", 20, "4"));
    EXPECT_TRUE(one->levelHasArg("nodeathwall"));
    // The bars in " nodeathwall |||ability_shield" leave two empty columns between the arguments
    // and the recommended ability.
    EXPECT_EQ(levels.GetLevelRecommendedAbility("one"), "ability_shield");
    EXPECT_EQ(levels.GetLevelRecommendedAbility("two"), "");
    EXPECT_THAT(*levels.GetLevelRewardsAsTypeAndValue("One"),
                ElementsAre(Pair("crystals", "50"), Pair("stars", "5")));
    EXPECT_FALSE(levels.GetLevelRewardsAsTypeAndValue("secret"));
    EXPECT_EQ(levels.GetLevelIndex("two"), 1);
    // The index lookup minds case, unlike the lookup by id, which found "one" as "ONE" above.
    EXPECT_EQ(levels.GetLevelIndex("TWO"), -1);
    EXPECT_EQ(levels.GetLevelItem("secret"), nullptr);
    EXPECT_EQ(levels.GetLevelItem(2), nullptr);
}

TEST_F(LevelCatalogue, BindsDailyLevelsToTheirLevelRows) {
    EXPECT_EQ(levels.GetCurrDailyLevel(3), nullptr);
    run("defineDailyLevelItem|1|monday|dunes|2|delvi,,brisa");
    run("defineDailyLevelItem|2|tuesday|reef|3|delvi");
    defineLevel("dunes", "none", "daily");
    defineLevel("stray", "none", "daily");

    // No daily row names "stray" yet, so its "daily" mark is an error; "dunes" is named by monday
    // and passes. The level itself is kept all the same and can be found by id, but daily levels
    // stay out of `levelsInOrder`.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("'stray' marked as a Daily Level")));
    EXPECT_THAT(levels.levelsInOrder, IsEmpty());
    EXPECT_NE(levels.GetLevelItem("stray"), nullptr);
    // The day wraps around the two daily rows: 4 lands on position 0, monday, and -1 on the last,
    // tuesday. The empty name between the commas keeps its place in the team.
    EXPECT_THAT(levels.GetCurrDailyLevel(4)->teamCharacters, ElementsAre("delvi", "", "brisa"));
    EXPECT_EQ(levels.GetCurrDailyLevel(-1)->levelName, "tuesday");
    EXPECT_FALSE(levels.GetDailyLevelItem("tuesday")->levelData);

    // Binding also works from this side: "stray" already has its level row, so redefining tuesday
    // attaches it at once.
    run("defineDailyLevelItem|2|tuesday|stray|3|delvi");
    run("defineDailyLevelItem|1|monday|nowhere|9|delvi");

    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("monday references an incorrect level")));
    // The row with the unknown level still updates the ticket cost, but monday keeps its earlier
    // binding to "dunes".
    EXPECT_EQ(levels.GetCurrDailyLevel(0)->ticketCost, 9);
    EXPECT_EQ(levels.GetCurrDailyLevel(0)->levelData.value().levelId, "dunes");
    EXPECT_EQ(levels.GetCurrDailyLevel(1)->levelData.value().levelId, "stray");
}

TEST_F(LevelCatalogue, RewardsEachRankByItsBand) {
    EXPECT_EQ(levels.GetRewardForRank(1), nullptr);
    levels.rewardChests = {engine::Art("Art/Chests/chest_wood")};
    // The rows come in the order 2, 1, 0, 1, so each must find its place by its index, and the
    // second row for index 1 replaces the first.
    run("defineDailyLevelReward|2|4|10|stars:3,oops,tickets:1|chest_wood");
    run("defineDailyLevelReward|1|2|3|stars:1");
    run("defineDailyLevelReward|0|1|1|star:9,,gems:2,ticket:4|chest_wood||");
    run("defineDailyLevelReward|1|2|3|stars:6");

    // "2/1" is reward row 2, entry 1 counted from zero, which is "oops". The empty entry in row 0
    // raises no error.
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("DailyLevelReward of index: 2/1 has an invalid reward format."));
    // Each entry is rank, stars, crystals, tickets. Rank 2 falls in the band 2 to 3 and gets 6
    // stars. Rank 50 lies past the last band, 4 to 10, and gets that band's reward: the 3 stars
    // before the faulty entry, but not the ticket after it.
    for (const auto& [rank, stars, crystals, tickets] :
         {std::tuple(1, 9, 2, 4), {2, 6, 0, 0}, {10, 3, 0, 0}, {50, 3, 0, 0}}) {
        const DailyLevelReward& reward = *levels.GetRewardForRank(rank);
        EXPECT_EQ(std::tie(reward.starReward, reward.crystalReward, reward.ticketReward),
                  std::tie(stars, crystals, tickets));
    }
    // The two empty columns at the end of row 0 do not become arguments.
    EXPECT_THAT(levels.dailyLevelRewards[0].args, ElementsAre("chest_wood"));
    EXPECT_EQ(levels.GetRewardChestImage(0).name(), "chest_wood");
    EXPECT_FALSE(levels.GetRewardChestImage(2));
}

TEST_F(LevelCatalogue, SavesProgressAtOnceAndNeverLowersAHighScore) {
    defineLevel("one");
    defineLevel("two", "one");
    levels.UnlockLockNewLevel("one");
    levels.trySetHighScore("one", 50);
    levels.trySetHighScore("one", 20);
    EXPECT_THAT(levels.FinishLevelAndGetRewards("one", 45), HasSubstr("crystals:50"));
    // Unlocking a level that already has progress must not reset it: the score and the completion
    // below survive.
    levels.UnlockLockNewLevel("one");
    reloadState();

    // The keys stand in the order in which they were first set, so this comparison also depends on
    // the order of the calls above. The score is 50 because neither 20 nor the 45 at the finish
    // beats it.
    EXPECT_EQ(saved("level_one"), "unlocked,True,highscore,50,completed,True");
    // "none" is what a level without a prerequisite names, so it has to count as completed.
    EXPECT_TRUE(levels.IsLevelCompleted("none"));
    EXPECT_EQ(levels.GetNumLevelsFromTheme(WorldType::DESERT, false), 2);
    EXPECT_EQ(levels.GetNumLevelsFromTheme(WorldType::DESERT, true), 1);

    levels.ResetAllSavedLevels();
    reloadState();

    // A reset writes cleared values and keeps the entry. The difference matters: the reset level
    // reads as locked, while "new", which has nothing saved, reads as unlocked.
    EXPECT_EQ(saved("level_one"), "unlocked,False,highscore,0,completed,False");
    EXPECT_FALSE(levels.GetLevelSaveState("one").boolForKey("unlocked"));
    EXPECT_TRUE(levels.GetLevelSaveState("new").boolForKey("unlocked"));
}

TEST_F(LevelCatalogue, MergesTheBackendsCopyToTheBetterOfBoth) {
    levels.FinishLevelAndGetRewards("one", 900);
    levels.trySetHighScore("two", 70);
    // Score and completion merge separately. For "one" the score rises from 900 to 1200 and the
    // local completion stays; for "two" the local 70 beats 50 and the completion is taken over.
    // Both also become unlocked.
    levels.UpdateLevelData("one", 1200, false);
    levels.UpdateLevelData("two", 50, true);

    EXPECT_EQ(saved("level_one"), "completed,True,highscore,1200,unlocked,True");
    EXPECT_EQ(saved("level_two"), "highscore,70,unlocked,True,completed,True");
    // Out of the backend's reach, what is ahead stays here until the next merge.
    EXPECT_EQ(logs.takeErrors().size(), 2);
}

TEST_F(LevelCatalogue, KnowsTheLastLevelAndTheNext) {
    defineLevel("one");
    defineLevel("bonus", "three");
    defineLevel("three");
    defineLevel("four");
    // With nothing played or unlocked yet, the answer is the first level.
    EXPECT_EQ(levels.GetLastLevelPlayed(), "one");
    levels.UnlockLockNewLevel("one");
    levels.UnlockLockNewLevel("bonus");
    EXPECT_EQ(levels.GetLastLevelPlayed(), "bonus");

    // A level set as played outranks the unlocked ones, even though "three" was never unlocked
    // here.
    levels.UpdateLastLevelPlayed("three");

    EXPECT_EQ(levels.GetLastLevelPlayed(), "three");
    // "bonus" follows "three" because it needs it, although its row stands earlier. "four" is the
    // last row and leads back to "three", the level just set as played; an unknown or empty id
    // leads to the first level.
    for (const auto& [previous, next] : {std::pair("one", "bonus"),
                                         {"three", "bonus"},
                                         {"four", "three"},
                                         {"unknown", "one"},
                                         {"", "one"}}) {
        EXPECT_EQ(levels.GetNextLevelPlayed(previous), next) << "after " << previous;
    }
}

} // namespace
