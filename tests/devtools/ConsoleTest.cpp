/*
 * Drives the developer console through the lines a user would type and reads the answers back from
 * the text it shows. The fixture spawns a console for each test, and its two helpers take the
 * shown text apart into plain lines and colours. Other tests call the tokeniser, one command and
 * the circle detector directly. Several checks also look at the captured log, since some commands
 * write there as well.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/console/CLI.h"
#include "devtools/console/CircleGesture.h"
#include "devtools/console/CommandsList.h"
#include "support/ComponentTest.h"

#include <fstream>
#include <numbers>

using Corvane::Kelvix::CLI;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Console : public ComponentTest {
protected:
    Console() {
        // The types are registered before the spawn because the markup names CLI.
        registerDevtoolsTypes();
        console = spawn("<Object><CLI/></Object>").get<CLI>();
    }

    /// The printed lines, without their colour tags.
    std::vector<std::string> printed() const {
        std::vector<std::string> lines;
        const std::string shown = console->shownText();
        // This view points into the local copy above, which therefore has to stay unchanged until
        // the loop ends.
        std::string_view text = shown;
        while (!text.empty()) {
            // Relies on each line being an opening tag, the text, then the closing tag and a
            // newline. The 9 skipped below is the eight characters of the closing tag plus that
            // newline. Only the first '>' is looked for, so one inside the text, as in "message =>
            // x", stays in the result.
            const std::size_t end = text.find("</color>\n");
            const std::size_t start = text.find('>') + 1;
            lines.emplace_back(text.substr(start, end - start));
            text.remove_prefix(end + 9);
        }
        return lines;
    }

    /// The hexadecimal colour of each printed line.
    std::vector<std::string> colours() const {
        std::vector<std::string> found;
        // The first match is the '#' itself, while later ones are the start of a whole tag, so a
        // '#' in a printed text is not taken for a colour. The inner find leads from either to the
        // '#', and the six digits after it are kept.
        for (std::size_t at = console->shownText().find("#"); at != std::string::npos;
             at = console->shownText().find("<color=#", at + 1)) {
            found.push_back(console->shownText().substr(console->shownText().find('#', at) + 1, 6));
        }
        return found;
    }

    CLI* console = nullptr;
};

} // namespace

TEST_F(Console, AnswersEveryBadLineWithItsMessageAndGoesOn) {
    struct Case {
        std::string line;
        std::vector<std::string> printed;
    };
    const std::string huge(100'000, 'x');
    // Arguments are counted from 1 with the command word included, so in "sse true" the flag is
    // argument 2. Where an error is followed by "Command not found.", the failed attempt did not
    // count as a match, and the console still gives its usual refusal.
    const Case cases[] = {
        {"", {}},
        {"Help", {"Command not found."}},
        {"nonsense", {"Command not found."}},
        {"add up 1 and", {"Command not found."}},
        {"add up one and 2", {"Command not found."}},
        {"add up 1 and true", {"Command not found."}},
        {"sse", {"Command not found."}},
        {"set adinspector true", {"Command not found."}},
        {"set zdebug maybe", {"Command not found."}},
        {huge, {"Command not found."}},
        {"write \xff\xfe \xc3", {"Command not found."}},
        {"write debug \xff\xfe", {"Wrote debug message => \xff\xfe"}},
        {"hear console 3 true", {"Unknown Error: argument 3 must be text, not 3", "Command not found."}},
        {"sse true", {"Unknown Error: argument 2 must be text, not True", "Command not found."}},
        {"start timedpack 7", {"Unknown Error: argument 3 must be text, not 7", "Command not found."}},
        {"dw", {"Unknown Error: there is no weather manager", "Command not found."}},
        {"set cli passthrough true",
         {"Unknown Error: nothing carries the finder tag KelvixBlackness", "Command not found."}},
        {"hear console debug true", {"Invalid log type 'debug'"}},
        {"wiggle objects exact A all", {"Invalid action 'wiggle'"}},
        {"disable objects byname A all", {"Invalid method 'byname'"}},
    };
    for (const Case& each : cases) {
        // Clearing first leaves only this case's lines to compare. It does not touch the history,
        // which is counted over all the cases after the loop.
        console->ClearConsole();
        console->ProcessInternal(each.line);
        EXPECT_EQ(printed(), each.printed) << each.line.substr(0, 40);
    }
    EXPECT_EQ(console->history().size(), std::size(cases) - 1) << "all but the empty line";
}

TEST_F(Console, BuildsTheAdInspectorCommandThatItDoesNotOffer) {
    const std::unique_ptr<Corvane::Kelvix::Command> command =
        Corvane::Kelvix::CommandsList::adInspectorCommand();
    command->SetExpectedStructure();
    engine::Action action;
    std::string reply;
    // The action comes back through the second argument and the reply through the third, so the
    // test can check the reply first and then call the action itself.
    ASSERT_TRUE(command->Process("set adinspector true", action, reply));
    EXPECT_EQ(reply, "Set Force AdInspector to True!");
    // Without an ads service there is nothing to set, and nothing breaks.
    ASSERT_TRUE(action);
    action();
    EXPECT_FALSE(command->Process("set adinspector", action, reply));
}

TEST_F(Console, PrintsRepliesInGreenRefusalsInRedAndErrorsInMagenta) {
    console->ProcessInternal("add up 1 and 2.5");
    console->ProcessInternal("hear console debug true");
    console->ProcessInternal("sse 4");
    EXPECT_THAT(printed(),
                ElementsAre("Result for addition of 1 and 2.5 = 3.5", "Invalid log type 'debug'",
                            "Unknown Error: argument 2 must be text, not 4", "Command not found."));
    // Three commands give four colours, because "sse 4" prints its error in magenta and then the
    // refusal in red.
    EXPECT_THAT(colours(), ElementsAre("00FF00", "FF0000", "FF00FF", "FF0000"));
    // The bare result is logged as an entry of its own, without the sentence that the console
    // prints.
    EXPECT_THAT(logs.takeInfos(), testing::Contains("3.5"));
}

TEST_F(Console, KeepsTheLastTenLinesAndTheirColours) {
    console->AddLine("dark", {0, 0, 0, 0});
    console->AddLine("", CLI::green);
    console->AddLine("warned", CLI::warningYellow);
    // Three calls give two colours: the empty text adds no line, and the colour with all parts at
    // zero is shown as white.
    EXPECT_THAT(colours(), ElementsAre("FFFFFF", "FFEB04"));
    console->AddHelpTexts();
    EXPECT_EQ(printed().size(), 10u);
    // One entry may contain newlines of its own, so the limit of ten counts added entries and not
    // rows on the screen.
    EXPECT_EQ(printed().back(), "sse [string] \n ==> 'Send event in pulsira' \n ----------");
}

TEST_F(Console, TakesQuotedRunsAsOneTokenWithTheirQuotes) {
    using Corvane::Kelvix::splitIntoTokens;
    EXPECT_THAT(splitIntoTokens("  write  debug \"a b\" "), ElementsAre("write", "debug", "\"a b\""));
    // The shortest run that has a character between its quotes, as the first quote starts it.
    EXPECT_THAT(splitIntoTokens("\"\" x\"y z\""), ElementsAre("\"\" x\"", "y", "z\""));
    // A quote without a partner is kept as an ordinary character, like the one after z above.
    EXPECT_THAT(splitIntoTokens("say \"x"), ElementsAre("say", "\"x"));
    console->ProcessInternal("write debug \"a b\"");
    EXPECT_THAT(printed(), ElementsAre("Wrote debug message => \"a b\""));
    EXPECT_THAT(logs.takeInfos(), testing::Contains("\"a b\""));
}

TEST_F(Console, WalksItsHistoryWithinItsEnds) {
    console->ProcessInternal("help");
    console->ProcessInternal("clear");
    // With two entries, this step has nothing newer to go to, and the third step up goes past the
    // oldest. Neither may fail or change the entries.
    console->DownHistory();
    console->UpHistory();
    console->UpHistory();
    console->UpHistory();
    console->DownHistory();
    console->DownHistory();
    EXPECT_THAT(console->history(), ElementsAre("help", "clear"));
}

TEST_F(Console, ActsOnObjectsByNameAndScope) {
    engine::Object& hidden = engine::Object::create("Player");
    // An inactive object is counted only because the command ends in "all"; that makes the 2 in
    // the reply.
    hidden.setActive(false);
    engine::Object::create("Player");
    engine::Object& ui = engine::Object::create("UIThing");
    console->ProcessInternal("disable objects exact Player all");
    EXPECT_THAT(printed(),
                ElementsAre("Performed disable on 2 objects using 'exact' method with comparitive Player"));
    // The first toggle switches UIThing off. The second one, without "all", no longer finds it and
    // so cannot switch it on again.
    console->ProcessInternal("toggle objects containing UIT n");
    EXPECT_FALSE(ui.isActiveSelf());
    console->ProcessInternal("toggle objects containing UIT n");
    EXPECT_FALSE(ui.isActiveSelf()) << "an inactive object is out of reach without all";
}

TEST_F(Console, HandsFreeHeapBackToTheSystem) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in its own quarantine";
#endif
    // Reads the process's resident anonymous memory. The prefix "RssAnon:" is eight characters
    // long, and stol skips the blanks after it and stops at the unit. The result is 0 if the line
    // is absent.
    const auto anonymousKiB = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("RssAnon:")) {
                return std::stol(line.substr(8));
            }
        }
        return 0L;
    };
    // 64 MiB in small blocks, and a last one that would pin the top of a heap: whatever the allocator still
    // keeps of them once they are freed, the command gives back.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 64 * 256; ++block) {
        blocks.emplace_back(new char[4000]);
        // Writing to each block makes its pages resident; memory that was never touched would not
        // show in the measurement.
        std::fill_n(blocks.back().get(), 4000, 'x');
    }
    const std::unique_ptr<char[]> pin(new char[4000]);
    const long full = anonymousKiB();
    blocks.clear();
    console->ProcessInternal("gcc");
    EXPECT_THAT(printed(), ElementsAre("Collected garbage!"));
    // The blocks hold 16,384 times 4,000 bytes, about 62 MiB. Asking for 48 MiB back leaves room
    // for what the process keeps for other reasons.
    EXPECT_LT(anonymousKiB(), full - 48 * 1024) << "of " << full << " KiB";
}

TEST(CircleGesture, TellsARoundPathFromOtherStrokes) {
    std::vector<engine::Vec2> circle;
    // Spreads 24 points evenly around the centre (200, 300) at a radius of 90, so the path
    // satisfies a minimum of 20 points and misses one of 25.
    for (int point = 0; point < 24; ++point) {
        const float angle = static_cast<float>(point) / 24 * 2 * std::numbers::pi_v<float>;
        circle.emplace_back(200 + 90 * std::cos(angle), 300 + 90 * std::sin(angle));
    }
    std::vector<engine::Vec2> line;
    for (int point = 0; point < 24; ++point) {
        line.emplace_back(10 * point, 5 * point);
    }
    EXPECT_TRUE(CircleGesture::IsCircle(circle, 0.9f, 20));
    EXPECT_FALSE(CircleGesture::IsCircle(circle, 0.9f, 25)) << "too few points";
    EXPECT_FALSE(CircleGesture::IsCircle(line, 0.9f, 20));
    // Thirty copies of one point pass the count but have no extent, the case where a radius would
    // be zero.
    EXPECT_FALSE(CircleGesture::IsCircle(std::vector<engine::Vec2>(30, {5, 5}), 0.9f, 20));
}
