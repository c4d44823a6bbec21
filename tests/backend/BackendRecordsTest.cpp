// What the game's client reads from the backend and writes to it, without a service.
#include "backend/PlayFabController.h"
#include "backend/PlayFabDailyLevelData.h"
#include "backend/PlayFabJsonItem.h"
#include "backend/PlayFabLevelCompletedData.h"
#include "platform/encoding/Base64.h"
#include "progression/achievements/AchievementDefinition.h"
#include "run/roster/PlayerCharacter.h"
#include "support/GameStateTest.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/VisualNovelEvent.h"

#include <gmock/gmock.h>

namespace {

using platform::DateTime;
using platform::Json;
using BackendRecords = GameStateTest;

// Text that doesn't parse becomes a default Json, so a mistyped literal shows up as a failed
// expectation and not as a parse error here.
Json parsed(std::string_view text) {
    return Json::parse(text).value_or(Json());
}

// A flag that is true refuses, and so does a flag that isn't a bool, with a text of its own. A
// false flag, a missing flag and a reply that isn't an object all pass, even when an error text
// comes along. A stack trace is added on a new line only when it isn't empty.
TEST_F(BackendRecords, AServerFunctionRefusesOnlyWithAnErrorFlagThatIsTrueOrNoFlagAtAll) {
    const struct {
        std::string_view reply;
        bool refused;
        std::string_view text;
    } cases[] = {
        {R"({"ErrorOccurred": true, "ErrorText": "No such level", "ErrorStackTrace": "at Report"})", true,
         "No such level\nat Report"},
        {R"({"ErrorOccurred": true, "ErrorText": "No such level", "ErrorStackTrace": ""})", true,
         "No such level"},
        {R"({"ErrorOccurred": true})", true, ""},
        {R"({"ErrorOccurred": "yes"})", true, "isn't a bool so something has gone very wrong"},
        {R"({"ErrorOccurred": false, "ErrorText": "ignored"})", false, ""},
        {R"({"VirtualCurrency": {}})", false, ""},
        {R"("a plain string")", false, ""},
    };
    for (const auto& [reply, refused, text] : cases) {
        const PlayFabController::FunctionResult result{.functionName = "LevelCompleted",
                                                       .functionResult = parsed(reply)};
        std::optional<std::string> errorText;
        EXPECT_EQ(PlayFabController::CheckForCloudFunctionError(&result, errorText), refused) << reply;
        // An empty `text` matches anything, so for the bare true flag this says nothing about the
        // wording; the next line is what demands that some text was set.
        EXPECT_THAT(errorText.value_or(""), testing::HasSubstr(text)) << reply;
        EXPECT_EQ(errorText.has_value(), refused) << reply;
    }
    // Starting from a leftover value shows that the call resets its out parameter: a null result
    // is no refusal, and it clears the text too.
    std::optional<std::string> errorText = "stale";
    EXPECT_FALSE(PlayFabController::CheckForCloudFunctionError(nullptr, errorText));
    EXPECT_FALSE(errorText);
}

TEST_F(BackendRecords, ARunReportsCheckFieldIsTheBase64OfItsValuesInOrder) {
    auto fox = std::make_shared<PlayerCharacter>();
    fox->id = "fox";
    auto owl = std::make_shared<PlayerCharacter>();
    owl->id = "owl";
    // The fraction is there to be cut off, not rounded: 100.999 must appear as 100 in both the
    // check text and the JSON.
    const DateTime start = DateTime::fromUnixSeconds(100.999);
    const DateTime end = DateTime::fromUnixSeconds(285);

    // The arguments stand in the order of the check text, so the two can be compared place by
    // place: the ids gain `character_`, lists are joined with a bar, and `false, true, start, end`
    // becomes `0,1,100,285`. Swapping two fields in either place changes the check.
    const PlayFabLevelCompletedData won("w1l3", {fox, owl}, {fox}, 812, 96, 14, 2, 1, false, true, start, end,
                                        0, 3, false, 1, 4, 2, 1);
    const std::string text =
        "w1l3,character_fox|character_owl,character_fox,812,96,14,2,1,0,1,100,285,0,3,0,1,4,2,1";
    EXPECT_EQ(won.checkText(), text);
    EXPECT_EQ(won.Checksum, platform::toBase64(text));
    const Json wire = parsed(won.toJson());
    EXPECT_EQ(wire["DidWin"], Json(true)) << "words on the wire, digits in the check";
    EXPECT_EQ(wire["LevelStartTimestamp"], Json(100));
    EXPECT_EQ(wire["Checksum"].stringOr(), won.Checksum);
    // The check field has to be written last, after the values that it covers.
    EXPECT_EQ(wire.members().back().first, "Checksum");

    // A daily run keeps no deaths, and odd characters in a name go in as they are.
    const PlayFabLevelCompletedData daily("day,|1", {fox}, {fox, fox}, -5, 0, 0, 0, 2, true, false, start,
                                          end, 0, 0, true, 0, 0, 0, 0);
    // The comma and the bar in the level's name are not escaped, and the two deaths passed in
    // leave an empty field between two commas. The JSON has to agree, with an empty list.
    EXPECT_EQ(daily.checkText(), "day,|1,character_fox,,-5,0,0,0,2,1,0,100,285,0,0,1,0,0,0,0");
    EXPECT_TRUE(parsed(daily.toJson())["CharacterDeaths"].elements().empty());
    const PlayFabLevelCompletedData empty("w1l1", {}, {}, 0, 0, 0, 0, 0, false, false, start, start, 0, 0,
                                          false, 0, 0, 0, 0);
    // Empty lists keep their places as empty fields, so the score still comes fourth.
    EXPECT_TRUE(empty.checkText().starts_with("w1l1,,,0,"));
}

TEST_F(BackendRecords, ItemsAreReadLenientlyAndTheirClassDecidesTheirPrefix) {
    // A bare string has no fields to read. The item is marked invalid, gets a placeholder id and
    // logs an error, but nothing is thrown.
    const PlayFabJsonItem notAnObject(Json("character_fox"));
    EXPECT_TRUE(notAnObject.Invalid());
    EXPECT_EQ(notAnObject.ItemId, "UNDEFINED");
    EXPECT_THAT(logs.takeErrors(), testing::ElementsAre(testing::HasSubstr("was null")));
    // An object without id or class is still valid; it just belongs to none of the classes.
    const PlayFabJsonItem onlyData(parsed(R"({"customData": {}})"));
    EXPECT_FALSE(onlyData.Invalid());
    EXPECT_FALSE(onlyData.IsCharacterClass() || onlyData.IsLevelClass() || onlyData.IsNarrativeClass());
    logs.takeWarnings();

    // Numbers count only when they are sent as text: `"12"` gives 12, the JSON number 12 gives 0,
    // and `" 2 "` is trimmed to 2. Text that isn't a number gives 0, so `"x"` means no lives,
    // whereas a missing `Lives` gives 3 and a missing cooldown gives -1. The class is matched
    // without regard to case.
    const struct {
        std::string_view element;
        PlayFabCharacterInstanceCustomData expected;
    } characters[] = {
        {R"({"itemId": "character_fox", "itemClass": "character", "customData": {"XP": "12", "Lives": "x"}})",
         {.XP = 12, .Level = 0, .Lives = 0, .CooldownStart = -1, .CooldownLength = -1}},
        {R"({"itemId": "character_fox", "itemClass": "Character", "customData": {"XP": 12, "Level": " 2 "}})",
         {.XP = 0, .Level = 2, .Lives = 3, .CooldownStart = -1, .CooldownLength = -1}},
        {R"({"itemId": "character_fox", "itemClass": "CHARACTER"})",
         {.XP = 0, .Level = 0, .Lives = 3, .CooldownStart = -1, .CooldownLength = -1}},
        {R"({"itemId": "character_fox", "itemClass": "character",
             "customData": {"CooldownStart": "1799056800", "CooldownLength": "600"}})",
         {.XP = 0, .Level = 0, .Lives = 3, .CooldownStart = 1799056800, .CooldownLength = 600}},
    };
    for (const auto& [element, expected] : characters) {
        const PlayFabJsonItem item(parsed(element));
        const auto read = item.PlayFabCharacterCustomData();
        // Has to stop the test when there is no record, because the lines below dereference it.
        ASSERT_TRUE(read) << element;
        EXPECT_EQ(read->XP, expected.XP) << element;
        EXPECT_EQ(read->Level, expected.Level) << element;
        EXPECT_EQ(read->Lives, expected.Lives) << element;
        EXPECT_EQ(read->CooldownStart, expected.CooldownStart) << element;
        EXPECT_EQ(read->CooldownLength, expected.CooldownLength) << element;
        EXPECT_EQ(item.SubstringedItemId(), "fox") << element;
        // The class alone selects the record, so a character item gives no level data.
        EXPECT_FALSE(item.PlayFabLevelCustomData()) << element;
    }

    // The class says level, so as many characters as `level_` has, six, are cut without comparing
    // them: `character_frog` loses `charac`. With no custom data at all, the level record still
    // exists and holds zeros.
    const PlayFabJsonItem misfiled(parsed(R"({"itemId": "character_frog", "itemClass": "level"})"));
    EXPECT_EQ(misfiled.SubstringedItemId(), "ter_frog") << "only the prefix's length counts";
    EXPECT_EQ(misfiled.PlayFabLevelCustomData()->HighScore, 0);
    // Values travel as text in the dictionary, so 812 is written as `"812"` and must be read back
    // as the same number.
    const PlayFabLevelInstanceCustomData record{.AttemptCount = 4, .CompletedCount = 1, .HighScore = 812};
    EXPECT_EQ(PlayFabLevelInstanceCustomData::FromDictionary(record.ToDictionary()).HighScore, 812);
    EXPECT_EQ(record.ToDictionary().at("HighScore"), "812");
}

TEST_F(BackendRecords, TheCatalogueRecordsCopyWhatADefinitionSaysOfItself) {
    PlayerCharacter fox;
    fox.unlockReq = "level02";
    fox.levels = {{.xpCost = 100, .lives = 3}, {.xpCost = 200, .lives = 4}};
    PlayFabCharacterCustomData character(fox);
    // Changed after the record was built: if the record shared the definition's list, the cost
    // checked below would be 1 and not 100.
    fox.levels.front().xpCost = 1;
    EXPECT_EQ(character.unlockReq, "level02");
    ASSERT_EQ(character.levels.size(), 2u);
    EXPECT_EQ(character.levels.front().xpCost, 100) << "the record holds a list of its own";
    EXPECT_EQ(character.levels.back().lives, 4);
    EXPECT_TRUE(PlayFabCharacterCustomData(PlayerCharacter()).levels.empty());
    EXPECT_TRUE(PlayFabCharacterCustomData().unlockReq.empty());

    // An empty requirement and the word none, in any mix of case, both mean that nothing has to be
    // unlocked first, which the record shows as no value rather than as empty text.
    for (const auto& [requirement, expected] :
         std::initializer_list<std::pair<std::string, std::optional<std::string>>>{
             {"level01", "level01"}, {"", std::nullopt}, {"none", std::nullopt}, {"NoNe", std::nullopt}}) {
        LevelItem level;
        level.unlockReq = requirement;
        const PlayFabLevelCustomData record(level);
        EXPECT_EQ(record.unlockPreReqs, expected) << requirement;
        EXPECT_EQ(record.highScore, "");
        EXPECT_FALSE(record.isCompleted);
    }
    EXPECT_EQ(PlayFabLevelCustomData().unlockPreReqs, std::nullopt);

    VisualNovelEvent intro;
    intro.unlockPreReq = "level03";
    EXPECT_EQ(PlayFabNarrativeCustomData(intro).unlockPreReq, "level03");
    // Unlike a level's, a narrative's missing requirement stays an empty string, so callers have
    // to test the two differently.
    EXPECT_EQ(PlayFabNarrativeCustomData().unlockPreReq, "");

    const AchievementDefinition jumper{
        .goalCount = 40, .progress = 12.5f, .args = {"desert", "ice"}, .hasCarryOverCount = true};
    const PlayFabAchivementCustomData achievement(jumper);
    EXPECT_EQ(achievement.goalCount, 40);
    EXPECT_EQ(achievement.progress, 12.5f);
    EXPECT_THAT(achievement.args, testing::ElementsAre("desert", "ice"));
    EXPECT_TRUE(achievement.hasCarryOverCount);
    const PlayFabAchivementCustomData empty;
    EXPECT_EQ(empty.goalCount, 0);
    EXPECT_TRUE(empty.args.empty());
    EXPECT_FALSE(empty.hasCarryOverCount);
}

TEST_F(BackendRecords, TheDailyCycleEndsAfterItsLastDayAndDayNumbersCountFromTheFirstOfApril) {
    // Taken from the test clock, which the remaining time is measured against, so that the hours
    // below come out exact.
    const std::int64_t now =
        static_cast<std::int64_t>((testPlatform.clock.utcNow() - DateTime::unixEpoch()).totalSeconds());
    auto day = PlayFabDailyLevelData::read(
        fmt::format(R"({{"DayNumber": 31, "Seed": 9, "DayEndTimestampUTC": {}}})", now + 7200));
    ASSERT_TRUE(day);
    // The reply names no cycle length, so 3 is the default. Day 31 is then in cycle 31 / 3 = 10,
    // which spans days 30 to 32. Day 31 ends in 2 hours and day 32 adds 24, which makes 26; on day
    // 32, the last of the cycle, only the 2 remain.
    EXPECT_EQ(day->CycleLength, 3);
    EXPECT_EQ(day->GetCurrentCycle(), 10);
    EXPECT_DOUBLE_EQ(day->GetTimeRemainingForCurrentDailyLevel().totalHours(), 26);
    EXPECT_TRUE(day->IsInSameCycle(30) && day->IsInSameCycle(32));
    EXPECT_FALSE(day->IsInSameCycle(33));
    day->DayNumber = 32;
    EXPECT_DOUBLE_EQ(day->GetTimeRemainingForCurrentDailyLevel().totalHours(), 2);
    // A length of 0 must give cycle 0 instead of dividing by it.
    day->CycleLength = 0;
    EXPECT_EQ(day->GetCurrentCycle(), 0);
    EXPECT_FALSE(PlayFabDailyLevelData::read("not json"));

    using namespace DailyLevelLeaderboardHelpers;
    // Day numbers start at 0 on 1 April 2022, so day 2 is 3 April.
    EXPECT_EQ(DateToDayNumber(DateTime(2022, 4, 1)), 0);
    EXPECT_EQ(DayNumberToDate(2), DateTime(2022, 4, 3));
    // With the buffer, the next day begins ten minutes before midnight UTC, and 23:50:00 itself
    // already counts: 2 April is day 1, but from 23:50 it reads as day 2. One second earlier it is
    // still day 1.
    const struct {
        DateTime now;
        int withBuffer;
        int without;
    } clocks[] = {
        {DateTime(2022, 4, 2, 23, 55), 2, 1},
        {DateTime(2022, 4, 2, 23, 50), 2, 1},
        {DateTime(2022, 4, 2, 23, 49, 59), 1, 1},
        {DateTime(2022, 4, 1), 0, 0},
    };
    for (const auto& [at, withBuffer, without] : clocks) {
        testPlatform.clock.setUtc(at);
        EXPECT_EQ(GetCurrentDayNumber(true), withBuffer) << at.toIso8601();
        EXPECT_EQ(GetCurrentDayNumber(false), without) << at.toIso8601();
    }
}

} // namespace
