/*
 * Writes a configuration file, boots from it and reads the results back from the environment by
 * key. The file is a set of named blocks of rows; the boot runs the block "bootstrap", whose rows
 * set values or run other blocks. Reading ignores the case of keys. The tests also cover damaged
 * files, runaway blocks, remembered numbers, colours and expressions.
 */
#include "core/config/ConfigurationControllerBooter.h"
#include "core/config/EnvironmentController.h"
#include "engine/resources/Resources.h"
#include "support/ComponentTest.h"
#include "support/TemporaryFolder.h"

using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using Environment = EnvironmentController;

namespace {

struct ConfigurationTest : ComponentTest {
    // The controller has to exist before a booter runs, so the fixture makes it first.
    ConfigurationTest() { make<ConfigurationController>(); }

    // The completion is empty because the tests read the results right after the call, so the boot
    // has to finish inside it.
    void bootWith(std::string_view json) {
        content.write("Config/config.json", json);
        make<ConfigurationControllerBooter>().bootstrap([] {});
    }

    // Takes a row as one line with tabs between its cells.
    static void run(std::string_view line) { CommandDispatch::dispatcher().runCommand(line); }
};

TEST_F(ConfigurationTest, ARowReadsLowerCasedAndLeniently) {
    Command row = Command::fromLine("Define\t1,000\t\t Big Hat ");
    EXPECT_EQ(row.intForArg(1), 1000);
    EXPECT_EQ(row.intForArg(3), 0);
    // A cell past the end gives -99999, which tells it from a cell that holds no number and gives
    // 0.
    EXPECT_EQ(row.intForArg(5), -99999);
    EXPECT_THAT(row.slicedArgList(2), ElementsAre("", "big hat"));
    row.recapitalize();
    // The second call checks that restoring the capitals twice does no harm.
    row.recapitalize();
    EXPECT_EQ(row.subCommand(3), "Big Hat");
    EXPECT_EQ(Command().commandName(), "NOP");
    // A known name in ${} is replaced, an unknown one turns into a message in the text, and braces
    // without the dollar sign stay as they are.
    EXPECT_EQ(Command::lexToken(" a${br}${who} {b} "), "a\ncannot find value for who {b}");
}

TEST_F(ConfigurationTest, TheBootstrapBlockFillsTheEnvironment) {
    // The rows that are empty, unknown or short of arguments must not stop the others. Dice with
    // one side make the roll predictable: 2d1 + 3 is 1 + 1 + 3 = 5, with the single die under r_1.
    // Without a count no die is rolled, so d6-2 gives -2.
    bootWith(R"({"bootstrap": [[], ["unknown", "x"], ["RUN", "More"], ["setEnv", "nothing"], ["setEnv"]],
                 "more": [["setConfig", "Hat", "Red"], ["setExternalURL", "shop", "A", "B", "Play", "D"],
                          ["enableSystem", "ads", "yes", "no", "1"], ["setArgs", "a", "b"],
                          ["roll", "2d1 + 3", "r"], ["roll", "d6-2", "none"], ["setSound", "hop", "boing"]]})");
    for (const auto& [key, value] : {std::pair{"HAT", "red"},
                                     {"shop", "Play"},
                                     {"enable ads in dev", "False"},
                                     {"enable ads in release", "True"},
                                     {"argv1", "b"},
                                     {"r_1", "1"},
                                     {"r", "5"},
                                     {"none", "-2"},
                                     {"sound key hop", "boing"},
                                     {"nothing", "absent"}}) {
        EXPECT_EQ(Environment::stringForKey(key, "absent"), value) << key;
    }
}

TEST_F(ConfigurationTest, AFolderLaidOverTheContentReplacesOnlyTheBlocksItHolds) {
    const TemporaryFolder over;
    // The block replaces its namesake whole and is not merged row by row, so Shoe is lost, while
    // sizes, which this file lacks, still comes from the content below.
    over.write("Config/config.json", R"({"colours": [["setConfig", "Hat", "Blue"]], "extra": []})");
    engine::resources::addFolder(over.path());
    bootWith(R"({"bootstrap": [["run", "colours"], ["run", "sizes"]],
                 "colours": [["setConfig", "Hat", "Red"], ["setConfig", "Shoe", "Red"]],
                 "sizes": [["setConfig", "Hat size", "7"]]})");
    EXPECT_EQ(Environment::stringForKey("Hat", "absent"), "blue");
    EXPECT_EQ(Environment::stringForKey("Shoe", "absent"), "absent");
    EXPECT_EQ(Environment::stringForKey("Hat size", "absent"), "7");
}

TEST_F(ConfigurationTest, ADamagedFileGivesNoBlocks) {
    // One wrong cell in block b costs the whole file, its valid bootstrap included. The last text
    // nests 100,000 arrays, which a reader without a limit on depth could answer with a stack
    // overflow.
    for (const std::string& json :
         {std::string(), std::string("[]"), std::string(R"({"bootstrap": [["echo")"),
          std::string(R"({"bootstrap": [], "b": [["echo", 1]]})"), std::string(R"({"bootstrap": "echo"})"),
          std::string(100'000, '[')}) {
        bootWith(json);
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Cannot use Config/config.json"),
                                                   "[CommandDispatch] Cannot find command: bootstrap"));
    }
}

TEST_F(ConfigurationTest, BadRowsAreReportedAndTheRestStillRun) {
    bootWith(R"({"bootstrap": [["run", "loop"], ["roll", "2000000000d6", "r"], ["setEnv", "end", "yes"]],
                 "loop": [["run", "bootstrap"]]})");
    // The block that leads back to itself is logged as an error, but the oversized roll fails as a
    // mere info, and the row after both still sets its value.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("'bootstrap' runs itself")));
    EXPECT_THAT(logs.takeInfos(), testing::Contains(HasSubstr("Command Failed: syntax error :: roll")));
    EXPECT_TRUE(Environment::boolForKey("end"));
}

TEST_F(ConfigurationTest, BlocksThatRunEachOtherOverAndOverStopAtABudgetOfRows) {
    // Each block runs the next twice, so the last would run 2^16 times.
    std::string json = R"({"bootstrap": [["run", "b1"], ["run", "b1"]])";
    for (int block = 1; block < 16; ++block) {
        json += fmt::format(R"(, "b{}": [["run", "b{}"], ["run", "b{}"]])", block, block + 1, block + 1);
    }
    json += R"(, "b16": [["setEnv", "deepest", "reached"]]})";
    bootWith(json);
    // The first 17 rows lead straight down to b16, so "deepest" is set long before the budget is
    // spent. The excess is reported once, not by every block on the way back.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("'bootstrap' runs over 10000 rows")));
    EXPECT_EQ(Environment::stringForKey("deepest"), "reached");

    // The budget belongs to one run, so a later command starts afresh.
    run("setEnv\tafter\tyes");
    EXPECT_TRUE(Environment::boolForKey("after"));
}

TEST_F(ConfigurationTest, NumbersAreRememberedUntilAWriteAndListsForGood) {
    bootWith(R"({"bootstrap": [["setConfig", "list", "5 | x|2"]]})");
    EXPECT_EQ(Environment::intForKey("lives", 3), 3);
    // The fallback 3 was remembered for the key, whatever its case, so the 9 is ignored until a
    // write clears the numbers.
    EXPECT_EQ(Environment::intForKey("LIVES", 9), 3);
    EXPECT_THAT(Environment::intListForKey("list"), ElementsAre(5, 0, 2));
    run("setConfig\tlist\t7");
    EXPECT_EQ(Environment::intForKey("lives", 9), 9);
    // A write does not clear a list that was read before, so the old one stays although the text
    // is now 7.
    EXPECT_THAT(Environment::intListForKey("list"), ElementsAre(5, 0, 2));
}

TEST_F(ConfigurationTest, ColoursAreReadInEveryForm) {
    // The value comes first and the key second. A colour's name is looked up under "color name "
    // and the name.
    Environment::addEnvironmentValueForKey("0,0.5,1,0.25", "color name sky");
    // The middle pair of digits is 80 in hexadecimal, 128 of 255, which gives 0.5019608.
    EXPECT_EQ(Environment::stringWithColor(Environment::colorWithString("#ff8000")), "1,0.5019608,0,1");
    EXPECT_EQ(Environment::colorWithString("sky"), (Color{0, 0.5f, 1, 0.25f}));
    EXPECT_EQ(Environment::colorWithString("purple"), (Color{1, 0, 1, 1}));
    for (const char* unreadable : {"", "#f80", "#ff800g", "1,0"}) {
        EXPECT_EQ(Environment::colorWithString(unreadable), Color::white()) << unreadable;
    }
}

TEST_F(ConfigurationTest, ExpressionsFollowTheirOwnPrecedence) {
    Environment::addEnvironmentVariables({{"level", "4"}, {"debt", "-3"}});
    // Comparisons bind tighter than multiplication: 2 * 3 > 1 is 2 * (3 > 1), which is 2. Division
    // cuts toward zero, so -7/2 is -3, and a division by zero or a malformed expression gives 0.
    for (const auto& [expression, value] : {std::pair{"1 + 2*level", 9},
                                            {"(level>=4) & (debt = 0)", 1},
                                            {"2 * 3 > 1", 2},
                                            {"5--2", 7},
                                            {"-7/2", -3},
                                            {"level != 4", 0},
                                            {"1/0", 0},
                                            {"3 +", 0},
                                            {"))((", 0}}) {
        EXPECT_EQ(Environment::evaluateString(expression), value) << expression;
    }
}

} // namespace
