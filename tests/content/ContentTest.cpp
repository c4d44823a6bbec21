/*
 * Runs each content rule in a game of its own and reads the verdict from the errors it logs. The
 * tests go through breachesOf, which starts a game, lays folders over its content, runs one rule
 * and returns what was logged. The parameterised suite turns the rules into tests that expect no
 * error from the game or its fixtures. The other tests lay content with known faults over the
 * game, to show that the rules find them and, where the match is exact, report nothing else.
 */
#include "app/Game.h"
#include "content/ContentRules.h"
#include "core/text/Text.h"
#include "devtools/DevtoolsTypes.h"
#include "support/FixtureTypes.h"
#include "support/LogCapture.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// GoogleTest finds this by the namespace of ContentRule when it prints a parameter, so it has to
// stay outside the unnamed namespace below, where that lookup would miss it.
void PrintTo(const ContentRule& rule, std::ostream* stream) {
    *stream << rule.name;
}

namespace {

/// What a rule finds wrong with the game's content, with `extraContent` laid over it: with all of it when
/// `whole`, and else with what the folder brings, where the rule checks that alone.
std::vector<std::string> breachesOf(const ContentRule& rule, const std::vector<std::string>& extraContent,
                                    bool whole = false) {
    // The capture stands before the game starts. Locals go in reverse order, so the game ends
    // before its data folder and the capture do.
    LogCapture logs;
    const TemporaryFolder data;
    const Game game({.platform = {.dataFolder = data.path()},
                     .extraContent = extraContent,
                     .developerTools = registerDevtoolsTypes});
    registerFixtureTypes();
    // The narrower check needs exactly one folder, since checkLaidOver takes one path. With no
    // folder or with several, the rule runs in full.
    if (rule.checkLaidOver && extraContent.size() == 1 && !whole) {
        rule.checkLaidOver(extraContent.front());
    } else {
        rule.check();
    }
    // The errors are taken while the game still runs, so what its shutdown logs is not part of the
    // result.
    return logs.takeErrors();
}

class Content : public testing::TestWithParam<ContentRule> {};

TEST_P(Content, OfTheGame) {
    // One line each, since a list would stop at the 32nd.
    for (const std::string& breach : breachesOf(GetParam(), {})) {
        ADD_FAILURE() << breach;
    }
}

/// Content that the check must find fault with, one folder for each kind of fault.
const std::filesystem::path textFaults = sourcePath("tests/fixtures/textfaults");

TEST_P(Content, OfTheFixtures) {
    // Each fixture is laid over the game alone, so that one cannot mend or break another, and so
    // that a rule with a checkLaidOver can use it.
    for (const auto& fixture : std::filesystem::directory_iterator(sourcePath("tests/fixtures"))) {
        // Paths compare by their spelling and not by the file they lead to, so both sides are
        // built with sourcePath.
        if (fixture.path() != textFaults) {
            EXPECT_THAT(breachesOf(GetParam(), {fixture.path()}), IsEmpty()) << "with " << fixture.path();
        }
    }
}

// The rule's name becomes part of the test's name. GoogleTest wants those unique and made of
// letters, digits and underscores, which binds the names in contentRules().
INSTANTIATE_TEST_SUITE_P(Check, Content, testing::ValuesIn(contentRules()),
                         [](const auto& test) { return std::string(test.param.name); });

// The breaches of all rules go into one list, so the test asks that some rule names each file, not
// which one does.
TEST(ContentRules, NameEachDamagedFile) {
    const TemporaryFolder damaged;
    damaged.write("UI/Odd.xml", "<Object>\n<NoSuchComponent/>\n</Object>");
    damaged.write("Widgets/Mute.xml", "<Object><Button/></Object>");
    // "3/5" holds only digits and a slash, so it counts as a bare number, and the container beside
    // it has neither a key nor lockLTR.
    damaged.write("Widgets/Loose.xml", R"(<Object><Label text="3/5"/><LocalizedTextContainer/></Object>)");
    damaged.write("Art/torn.svg", "<svg");
    damaged.write("Audio/hiss.ogg", "not a sound");
    damaged.write("LevelData/torn.json", R"({"fileName": "torn", "chunkList": ["start"]})");

    std::vector<std::string> breaches;
    for (const ContentRule& rule : contentRules()) {
        std::ranges::copy(breachesOf(rule, {damaged.path()}), std::back_inserter(breaches));
    }

    for (const char* place : {"UI/Odd.xml:2", "UI/Odd.xml needs", "Widgets/Mute.xml", "Widgets/Loose.xml",
                              "Art/torn.svg", "Audio/hiss.ogg", "LevelData/torn"}) {
        EXPECT_THAT(breaches, Contains(HasSubstr(place)));
    }
}

// Right names stand among the wrong ones, to show that the rule tells them apart. The alias "c"
// passes although it names another alias and a plain tile with numbers behind colons, while "?"
// fails for the second entry of its list alone. "raftMover" is wrong because no entry of
// "enemyMover" has that key.
TEST(ContentRules, NameEachPieceOrMoverThatALevelMisnames) {
    const TemporaryFolder level;
    level.write("LevelData/slips.json", R"({
        "fileName": "slips", "chunkList": ["start", "river"],
        "tileAliases": {"wallOb": "desert_wall", "C": "Desert_Cactus", "c": "C:1,.:3", "R": "desert_rok",
                        "?": "C:1,desert_rock:2"},
        "enemyMover": [{"platformMover": "desert_raft_3"}, {"enemyMover": "desert_beetle,desert_bug:2"},
                       {"trainMover": "desert_train", "warningPrefab": "desert_signa"}],
        "chunkData": {
            "start": [{"tiles": ["#","#","#",".",".",".",".","C","c","?","R"]}],
            "river": [{"tiles": ["~","~","~","~","~","~","~","~","~","~","~"], "terrainType": "water",
                       "overrideMover": "raftMover", "defaultWall": "desert_wal"}]
        }
    })");
    const auto rule = std::ranges::find(contentRules(), std::string_view("EveryPieceALevelNamesExists"),
                                        &ContentRule::name);
    // Stops the test here, since the end iterator must not be dereferenced below.
    ASSERT_NE(rule, contentRules().end());

    const std::vector<std::string> breaches = breachesOf(*rule, {level.path()});

    for (const char* slip : {R"(alias "R" names "desert_rok")", R"(alias "?" names "desert_rock")",
                             R"(mover "enemyMover" names "desert_bug")", R"(names "desert_signa")",
                             R"(river[0] names "raftMover")", R"(river[0] names "desert_wal")"}) {
        EXPECT_THAT(breaches, Contains(HasSubstr(slip)));
    }
    // Exactly the six slips above: a seventh error would mean that a right name was reported.
    EXPECT_THAT(breaches, testing::SizeIs(6));
}

TEST(ContentRules, FindEachKindOfTextThatDoesNotFit) {
    const struct {
        const char* folder;
        const char* breach;
    } faults[] = {
        {"countdown",
         "EventsPanel/Page/Card/World/Timer/Caption in EN at 540x960: the text of 'daily_expire' takes"},
        {"chest", "Earned/Stars/Caption in EN at 540x960: "
                  "GameEnd/Results/Container/Dialog/Card/Haul/Pickups covers"},
        {"past-button", "LevelUp/Caption in EN at 540x960: its text runs past the edge of LevelUp/LevelUp"},
        {"tiny", "Squeezed/Caption in DE at 540x960: 'character_level_up' shrinks to"},
        {"covered", "Slot/Slot/Name in EN at 540x960: Slot/Slot/Choose covers"},
        {"run-together", "Dock/Buttons/Stories in EN at 540x960: its text runs"},
        {"off-screen", "Edge/Name in EN at 540x960: its text leaves the screen"},
    };
    const auto rule = std::ranges::find(contentRules(), "EveryLabelFitsItsBox", &ContentRule::name);
    ASSERT_NE(rule, contentRules().end());

    // Holds the fixture folders that no row of the table has claimed yet. Each row strikes out its
    // own, so a folder added without a row is left over and fails the test at the end.
    std::set<std::filesystem::path> folders;
    for (const auto& folder : std::filesystem::directory_iterator(textFaults)) {
        if (folder.is_directory()) {
            folders.insert(folder.path().filename());
        }
    }
    for (const auto& fault : faults) {
        // Other breaches may stand beside the expected one, as a text that does not fit can break
        // more than one demand.
        EXPECT_THAT(breachesOf(*rule, {textFaults / fault.folder}), Contains(HasSubstr(fault.breach)))
            << "with " << fault.folder;
        folders.erase(fault.folder);
    }
    EXPECT_THAT(folders, IsEmpty()) << "a fixture of tests/fixtures/textfaults without its fault above";
}

// Throws for an unknown name, because GoogleTest's ASSERT macros work only in functions that
// return void.
const ContentRule& ruleNamed(std::string_view name) {
    // The iterator outlives the temporary span, which owns nothing. Comparing it with the end from
    // a second call needs contentRules() to give the same array each time.
    const auto rule = std::ranges::find(contentRules(), name, &ContentRule::name);
    if (rule == contentRules().end()) {
        throw std::invalid_argument("no content rule " + std::string(name));
    }
    return *rule;
}

TEST(ContentRules, CatchWhatALevelAddedByHandGetsWrong) {
    const TemporaryFolder content;
    // The sixth field is the goal: 1 for "bare", which fits its seven rows, and 4 for "slow",
    // which does not fit its eleven.
    content.write("Config/config.json", R"({"levels": [
        ["defineLevelItem", "1", "bare", "desert", "easy", "1", "0", "none"],
        ["defineLevelItem", "2", "slow", "desert", "easy", "4", "0", "bare"]]})");
    const std::string land = R"({"tiles": [".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."]})";
    // The object is left open on purpose, so that each use can add an "overrideMover" before it
    // writes the closing brace.
    const std::string rail = R"({"tiles": ["-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"], )"
                             R"("terrainType": "train", "direction": 1)";
    // Joins without a comma at the end, so the caller writes the one before a rail. In "slow",
    // rows(6) in "a" and rows(3) with two rails in "b" make the 11 rows.
    const auto rows = [&land](int count) {
        std::vector<std::string> lands(count, land);
        return text::join(lands, ", ");
    };
    // Seven rows, so the goal is 1; the rail has no mover that carries a train.
    content.write("LevelData/bare.json",
                  R"({"fileName": "bare", "genType": "FiniteList", "chunkList": ["start", "rail"],
                      "tileAliases": {"wallOb": "desert_wall"},
                      "chunkData": {"start": [)" +
                      rows(6) + R"(], "rail": [)" + rail + "}]}}");
    // Eleven rows, so the goal is 5 and not 4; its one train waits 20 to 30 s, and its other has no speed.
    content.write("LevelData/slow.json",
                  R"({"fileName": "slow", "genType": "FiniteList", "chunkList": ["a", "b"],
                      "tileAliases": {"wallOb": "desert_wall"},
                      "enemyMover": [{"trainMover": "desert_train", "speed": 20, "spawnTiming": "20..30"},
                                     {"stillTrainMover": "desert_train", "speed": 0}],
                      "chunkData": {"a": [)" +
                      rows(6) + R"(], "b": [)" + rows(3) + ", " + rail +
                      R"(, "overrideMover": "trainMover"}, )" + rail +
                      R"(, "overrideMover": "stillTrainMover"}]}})");
    // The third level stands where its "Best" pill covers the second's button.
    std::ifstream mapFile(sourcePath("content/UI/WorldSelectPanel.xml"));
    std::string map(std::istreambuf_iterator<char>(mapFile), {});
    const std::string third = R"(<Point point="43 1500"/>)";
    // Without this point in the game's map, the replacement below would have no position to work
    // on.
    ASSERT_NE(map.find(third), std::string::npos);
    // Two levels are in the catalogue, so the third point has none and is reported as control
    // point 2, counted from 0. It lies 52 across and 180 down from the button of "slow".
    map.replace(map.find(third), third.size(), R"(<Point point="-60 1150"/>)");
    content.write("UI/WorldSelectPanel.xml", map);

    // Asks for the full check, even if this rule has a narrower one for a folder laid over the
    // game.
    const std::vector<std::string> goals =
        breachesOf(ruleNamed("EveryGoalMatchesItsRows"), {content.path()}, true);
    const std::vector<std::string> buttons =
        breachesOf(ruleNamed("NoTwoMapButtonsOverlap"), {content.path()});
    const std::vector<std::string> rails = breachesOf(ruleNamed("EveryRailHasItsTrains"), {content.path()});

    EXPECT_THAT(goals, ElementsAre(HasSubstr(
                           "the goal of slow is 4, but LevelData/slow.json has 11 rows, so it is 5")));
    EXPECT_THAT(buttons,
                ElementsAre(HasSubstr("the buttons of slow at -112 970 and control point 2 at -60 1150")));
    // The match is exact and in order. "20..30" is judged by its upper end, hence the 30 s.
    EXPECT_THAT(rails,
                ElementsAre(HasSubstr("bare.json: a rail row of the chunk \"rail\" has no train"),
                            HasSubstr("slow.json: a rail row of the chunk \"b\" waits up to 30 s"),
                            HasSubstr("slow.json: a rail row of the chunk \"b\" has trains of speed 0")));
}

} // namespace

TEST(ContentRules, CountTheMapsPlacesAgainstTheLevels) {
    const TemporaryFolder content;
    // Four rows but three levels: the last is marked "daily" and is not counted for the map.
    content.write("Config/config.json", R"({"levels": [
        ["defineLevelItem", "1", "desertlevel01", "desert", "easy", "45", "0", "none"],
        ["defineLevelItem", "2", "desertlevel02", "desert", "easy", "60", "0", "desertlevel01"],
        ["defineLevelItem", "3", "desertlevel03", "desert", "easy", "60", "25", "desertlevel02"],
        ["defineLevelItem", "4", "desertdaily01", "desert", "easy", "60", "0", "none", "", "", "0", "", "0", "",
         "", "daily"]]})");
    // The game's map is copied unchanged, so the mismatch comes from the short catalogue alone.
    // That needs a map with more or fewer than three points.
    std::ifstream map(sourcePath("content/UI/WorldSelectPanel.xml"));
    content.write("UI/WorldSelectPanel.xml", std::string(std::istreambuf_iterator<char>(map), {}));

    const auto rule = std::ranges::find(contentRules(), "EveryLevelHasItsPlaceOnTheMap", &ContentRule::name);
    ASSERT_NE(rule, contentRules().end());
    // The map is the game's, with a point for each of its levels, however many there are.
    EXPECT_THAT(breachesOf(*rule, {content.path()}),
                ElementsAre(testing::ContainsRegex(
                    "has [0-9]+ control points on the spline of its levels, and the catalogue 3 levels")));
}
