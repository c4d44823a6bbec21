/*
 * Defines characters from command rows and checks how CharacterSaveController keeps their
 * progress: lives, cooldowns, experience, levels, unlocking and the team. The rows are dispatched
 * first and InitSaveCharacters follows. Progress is stored as one string for each character in
 * GameStateController, so a test can reload the state, build the roster anew and see what
 * survived. Cooldowns are tested by advancing the platform's clock.
 */
#include "run/roster/CharacterSaveController.h"

#include "core/config/CommandDispatch.h"
#include "support/GameStateTest.h"

using platform::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace keys = CharacterSaveKeys;

namespace {

class RosterTest : public GameStateTest {
protected:
    RosterTest() {
        content.write("Hero.xml", "<Object/>");
        startRoster();
        // Without this preference lives are not taken, and the tests of lives and cooldowns could
        // not work.
        platform::preferences().setInt("FTUEComplete", 1);
    }

    /// Three free characters and "dear", each with three levels.
    void startRoster() {
        // A rebuilt roster replaces the old one, so that after reloadState its values come from
        // the saved strings and not from memory.
        if (roster) {
            roster->object().destroyNow();
        }
        roster = spawn(R"(<Object><CharacterSaveController characterPrefabs="@Hero"/></Object>)")
                     .get<CharacterSaveController>();
        roster->bootstrap();
        for (const char* start : {"ann|0|", "dear|25|cave02", "bob|0|", "cy|0|"}) {
            // The number of levels, 3, is followed by experience cost, level-up cost, lives,
            // restore cost, cooldown, ability level and life cost, each a list with one entry for
            // each level. A short list repeats its last entry, so the cooldowns become 60, 120,
            // 120 and the experience costs 100, 200, 200.
            define(fmt::format("{}|hero|desert,sea|dig|3|100,200|10|2,4,6|5|60,120|0|1", start));
        }
        roster->InitSaveCharacters();
    }

    // True means that the row was accepted, not that a character came of it: a hidden row and one
    // with an unknown figure succeed and define nobody.
    static bool define(std::string_view fields) {
        Command row = Command::fromLine(fmt::format("defineCharacterItem|{}", fields), true, "|");
        return CommandDispatch::dispatcher().executeCommand(row) && row.success();
    }

    CharacterPtr named(std::string_view id) const { return roster->GetCharacterID(id); }
    static std::string saved(std::string_view key) { return GameStateController::playerStringForKey(key); }

    static std::vector<std::string> ids(const std::vector<CharacterPtr>& characters) {
        std::vector<std::string> found;
        for (const CharacterPtr& character : characters) {
            found.push_back(character ? character->id : "-");
        }
        return found;
    }

    std::vector<int> livesByLevel(std::string_view id) const {
        std::vector<int> lives;
        for (const CharacterLevel& level : named(id)->levels) {
            lives.push_back(level.lives);
        }
        return lives;
    }

    engine::Ref<CharacterSaveController> roster;
};

TEST_F(RosterTest, ListsArePaddedOrCutToTheLevels) {
    define("short|0||hero|||3|1|2|5|4|5|6|7");
    define("long|0||hero|||3|1|2|5,4,3,2|4|9|6|7");

    EXPECT_THAT(livesByLevel("short"), ElementsAre(5, 5, 5));
    EXPECT_THAT(livesByLevel("long"), ElementsAre(5, 4, 3));
    const CharacterLevel& last = named("long")->levels.back();
    EXPECT_THAT((std::array{last.xpCost, last.levelUpCost, last.restoreCost, last.cooldown, last.abilityLevel,
                            last.lifeCost}),
                ElementsAre(1, 2, 4, 9, 6, 7));
}

TEST_F(RosterTest, BrokenHiddenAndFigurelessRowsDefineNothing) {
    // No levels, then one field too few, then a fraction among the lives.
    EXPECT_FALSE(define("x|0||hero|||0|1|1|1|1|1|1|1"));
    EXPECT_FALSE(define("x|0||hero|||2|1|1|1|1|1|1"));
    EXPECT_FALSE(define("x|0||hero|||2|1|1|1,2.5|1|1|1|1"));
    EXPECT_TRUE(define("x|0||hero|||2|1|1|1|1|1|1|1|new|hide"));
    EXPECT_TRUE(define("x|0||nobody|||2|1|1|1|1|1|1|1"));

    EXPECT_THAT(ids(roster->charactersInOrder()), ElementsAre("ann", "dear", "bob", "cy"));
}

TEST_F(RosterTest, ARepeatedIdIsListedTwiceAndFoundByItsLatestRow) {
    define("ann|7||hero|||1|1|1|1|1|1|1|1");

    EXPECT_EQ(roster->charactersInOrder().size(), 5u);
    // The two lookups differ: GetCharacterID finds the latest row, with cost 7, while GetCharacter
    // finds the first, which was free.
    EXPECT_EQ(roster->GetCharacterID("ann")->unlockCost, 7);
    EXPECT_EQ(roster->GetCharacter("ann")->unlockCost, 0);
}

TEST_F(RosterTest, FreeCharactersStartUnlockedAndProgressSurvivesACrash) {
    EXPECT_EQ(saved("char_ann"),
              "unlocked,True,currXP,0,currLevel,0,currLives,2,currCooldownStart,0,currCooldownLength,60");
    EXPECT_EQ(roster->GetNumOfCharFromTheme(WorldType::SEA, true), 3);
    EXPECT_EQ(roster->GetNumOfCharFromTheme(WorldType::SEA, false), 4);

    roster->UnlockCharacter(roster->GetCharacterUnlockedByLevel("cave02"));
    roster->SetCharacterInt(named("dear"), keys::currXP, 40);
    reloadState();
    startRoster();

    EXPECT_TRUE(roster->IsCharacterAvailable(named("dear")));
    EXPECT_EQ(roster->GetCharacterXP(named("dear")), 40);
}

TEST_F(RosterTest, LivesAreNotTakenBeforeTheTutorialNorFromAnEndlessSupply) {
    roster->SetCharacterInt(named("bob"), keys::currLives, -1);
    roster->AdjustCharacterLives(named("bob"), -1);
    platform::preferences().remove("FTUEComplete");
    roster->AdjustCharacterLives(named("ann"), -1);

    EXPECT_EQ(roster->GetCharacterLives(named("bob")), -1);
    EXPECT_EQ(roster->GetCharacterLives(named("ann")), 2);
}

TEST_F(RosterTest, TheLastLifeStartsACooldownAndEachCheckRestoresOneCharacter) {
    roster->AdjustCharacterLives(named("ann"), -1);
    EXPECT_EQ(roster->GetCharacterCooldownTimeLeftInSeconds(named("ann")), -1);
    roster->AdjustCharacterLives(named("ann"), -1);
    // Nine are asked of the two that bob has; the count stops at 0 and his cooldown starts as for
    // a last life.
    roster->AdjustCharacterLives(named("bob"), -9);
    EXPECT_FALSE(roster->IsCharacterAvailable(named("bob")));

    std::vector<CharacterPtr> listed;
    testPlatform.clock.advance(TimeSpan::fromSeconds(59));
    EXPECT_EQ(roster->GetCharacterCooldownTimeLeftInSeconds(named("ann")), 1);
    EXPECT_FALSE(roster->IsAnyCharacterPastCooldownTimer(listed));

    testPlatform.clock.advance(TimeSpan::fromSeconds(1));
    EXPECT_TRUE(roster->IsAnyCharacterPastCooldownTimer(listed));
    // Both waits are over, but one check restores one character and stops; the second call does
    // bob and the third finds nobody.
    EXPECT_EQ(roster->GetCharacterLives(named("ann")), 2);
    EXPECT_EQ(roster->GetCharacterLives(named("bob")), 0);
    EXPECT_TRUE(roster->IsAnyCharacterPastCooldownTimer(listed));
    EXPECT_FALSE(roster->IsAnyCharacterPastCooldownTimer(listed));
    EXPECT_THAT(listed, IsEmpty());
}

TEST_F(RosterTest, ACharacterWithoutLivesOrCooldownIsNotStuck) {
    roster->SetCharacterInt(named("cy"), keys::currLives, 0);
    EXPECT_EQ(roster->GetCharacterCooldownTimeLeftInSeconds(named("cy")), 0);

    std::vector<CharacterPtr> listed;
    EXPECT_TRUE(roster->IsAnyCharacterPastCooldownTimer(listed));
    // A character with neither lives nor a cooldown is listed as well as restored; in the test
    // above, where cooldowns ran out, the list stayed empty.
    EXPECT_THAT(ids(listed), ElementsAre("cy"));
    EXPECT_EQ(roster->GetCharacterLives(named("cy")), 2);
}

TEST_F(RosterTest, AStoredLevelThatDoesNotExistCountsAsTheNearest) {
    // Level 99 counts as level 2, with a cooldown of 120 s and 6 lives; -4 counts as level 0, with
    // 60 s and 2 lives.
    for (const auto [level, cooldown, lives] : {std::array{99, 120, 6}, std::array{-4, 60, 2}}) {
        roster->SetCharacterInt(named("ann"), keys::currLevel, level);
        roster->AdjustCharacterLives(named("ann"), -9);

        EXPECT_EQ(roster->GetCharacterCooldownTimeLeftInSeconds(named("ann")), cooldown);
        EXPECT_EQ(roster->RestoreCharacterLives(named("ann")), lives);
        EXPECT_FALSE(roster->IsCharacterReadyToLevelUp(named("ann")));
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("in the range 0-2")));
    }
}

TEST_F(RosterTest, EnoughExperienceMakesReadyToLevelUpExceptAtTheTop) {
    const struct {
        int level;
        int xp;
        bool ready;
    } cases[] = {{0, 99, false}, {0, 100, true}, {1, 199, false}, {1, 200, true}, {2, 9999, false}};
    // The costs are 100, 200 and, by padding, 200 again, yet no experience suffices at level 2
    // because there is no level above it.
    for (const auto& [level, xp, ready] : cases) {
        roster->SetCharacterInt(named("bob"), keys::currLevel, level);
        roster->SetCharacterInt(named("bob"), keys::currXP, xp);
        EXPECT_EQ(roster->hasCharacterToLevelUp(), ready) << level << " " << xp;
    }
}

TEST_F(RosterTest, TheCloudsCopyWinsOnlyWhereItIsAheadAndNeverForLives) {
    roster->SetCharacterInt(named("dear"), keys::currXP, 120);
    // The local 120 beats the cloud's 100, the cloud's level 2 beats 0, and its 9 lives are
    // ignored: the count stays 2 although level 2 would give 6.
    roster->UpdateData("dear", true, 100, 2, 9);

    EXPECT_EQ(saved("char_dear"),
              "unlocked,True,currXP,120,currLevel,2,currLives,2,currCooldownStart,0,currCooldownLength,60");
    // Out of the backend's reach, what is ahead stays here until the next merge.
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("SyncUpward was called when no user was logged in")));
}

TEST_F(RosterTest, TheTeamIsPickedFromWhoIsAvailableAndThenKept) {
    roster->AdjustCharacterLives(named("ann"), -2);
    // Ann has no lives and dear is locked, so two are left and the last slot stays empty.
    EXPECT_THAT(ids(roster->GetTeamList()), ElementsAre("bob", "cy", "-"));

    // An explicit choice does not ask for lives, so ann gets in. An unknown id changes nothing,
    // and a deselected member leaves a gap instead of moving the others up.
    roster->InsertIntoTeamList("ann", 2);
    roster->InsertIntoTeamList("stranger", 0);
    roster->DeSelectTeamMember("cy");
    EXPECT_EQ(roster->GetTempPlayerChar(), named("cy"));
    reloadState();
    startRoster();

    EXPECT_THAT(ids(roster->GetTeamList()), ElementsAre("bob", "-", "ann"));
}

TEST_F(RosterTest, ASavedTeamWithoutALeaderIsPickedAfresh) {
    // The saved form is slot and id in pairs. No character is called retired, which leaves the
    // leader's slot 0 empty, and so even cy is not kept in slot 1.
    GameStateController::setPlayerStringForKey("save_team", "0,retired,1,cy");

    EXPECT_THAT(ids(roster->GetTeamList()), ElementsAre("ann", "bob", "cy"));
}

TEST_F(RosterTest, NoCharacterIsAnErrorWithADefault) {
    EXPECT_EQ(roster->GetCharacterLives(nullptr, keys::currXP, 7), 7);
    EXPECT_EQ(roster->GetCharacterCooldownTimeLeftInSeconds(nullptr), -1);
    roster->AdjustCharacterLives(nullptr, -1);

    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("GetCharacterLives was passed a null character"),
                            HasSubstr("TimeLeftInSeconds"), HasSubstr("AdjustCharacterLives")));
}

} // namespace
