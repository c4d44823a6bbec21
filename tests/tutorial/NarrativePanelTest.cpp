/*
 * Runs dialogue from configuration rows through to the panel that shows it, and checks the lookup
 * of story events by level. Tests define their rows first, then start a narrative and press the
 * panel's buttons through direct calls. What the player sees is read back from the panel's child
 * objects, and the end of a dialogue from the completions counter. Rows go through the real
 * command dispatcher, so parsing is tested together with the controllers that store the result.
 */
#include "tutorial/narrative/NarrativePanel.h"
#include "core/config/CommandDispatch.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "state/pause/ApplicationPauseController.h"
#include "support/PanelTest.h"
#include "tutorial/narrative/NarrativeController.h"
#include "tutorial/narrative/VisualNovelSaveController.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The dialogue services and the dialogue panel, with the game's own template, but no boot.
class NarrativeTest : public PanelTest {
protected:
    NarrativeTest() {
        engine::Object::create("Pause").add<ApplicationPauseController>();
        spawnTemplate("Templates/Services/Narrative");
        NarrativeController::instance()->bootstrap([] {});
        VisualNovelSaveController::instance()->bootstrap();
    }

    /// A row as the configuration holds it, its fields joined by "|".
    static void run(std::string_view row) {
        // Both the dispatch and the command's own success flag must hold. A failed ASSERT leaves
        // only this helper, so the test that called it still runs on.
        Command command = Command::fromLine(row, true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(command) && command.success()) << row;
    }

    // Gives the locIDs in the order in which the block will play them, which is what the ordering
    // test compares.
    static std::vector<std::string> textsOf(std::string_view narrativeID) {
        std::vector<std::string> texts;
        for (const NarrativeLine& line : NarrativeController::instance()->blockWithID(narrativeID).lines) {
            texts.push_back(line.locID);
        }
        return texts;
    }

    // Counts each call of the completion callback and lets the panel finish moving in, so the
    // first line is up on return.
    void start(std::string_view narrativeID) {
        NarrativePanel::startNarrative(narrativeID, [this] { ++completions; });
        settle();
    }

    static NarrativePanel& panel() { return screen<NarrativePanel>(); }
    // The path is taken from the panel's own object and the result is dereferenced unchecked, so
    // it must name a child that exists.
    static engine::Object& part(std::string_view path) {
        return *mover(NarrativePanel::resourcePath).object().findChild(path);
    }
    static std::string shownLine() {
        return part("Container/Card/Line").get<LocalizedTextContainer>()->plainText();
    }

    // A count rather than a flag, so that a dialogue which reports its end twice fails the test.
    int completions = 0;
};

TEST_F(NarrativeTest, LinesPlayInTheOrderTheirOrdersWereFirstDefinedAndALaterRowReplacesItsLine) {
    run("defineNarrative|talk|2|second|delvi|delvi_name|left|happy");
    run("defineNarrative|talk|1|first|ivon|ivon_name|right|neutral");
    run("defineNarrative|talk|3|third|tamo|tamo_name|center|worried");
    // Order 1 is already taken, so this row replaces that line where it stands and the block keeps
    // three lines.
    run("defineNarrative|talk|1|first_again|brisa|brisa_name|left|happy");
    // Orders are keys, not a sort: rows defined as 2, 1, 3 play as 2, 1, 3.
    EXPECT_THAT(textsOf("talk"), ElementsAre("second", "first_again", "third"));
    EXPECT_EQ(NarrativeController::instance()->blockWithID("talk").lines[1].characterID, "brisa");
}

TEST_F(NarrativeTest, ARowReadsItsMissingFieldsAsTheirDefaults) {
    run("defineNarrative|short");
    // "first" is not a number and reads as order 0, while the absent order of the row before reads
    // as -99999. An empty align gives "center", just as a missing one does.
    run("defineNarrative|short|first|line|delvi|delvi_name||happy");
    const std::vector<NarrativeLine>& lines = NarrativeController::instance()->blockWithID("short").lines;
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].order, -99999);
    EXPECT_EQ(lines[0].align, "center");
    EXPECT_EQ(lines[0].locID, "");
    EXPECT_EQ(lines[1].order, 0);
    EXPECT_EQ(lines[1].align, "center");
}

TEST_F(NarrativeTest, ContinueShowsTheWholeOfATypingLineAndThenStepsOn) {
    run("defineNarrative|talk|1|brisa_desc|brisa|brisa_name|right|happy");
    run("defineNarrative|talk|2|delvi_desc|delvi|delvi_name|left|worried");
    start("talk");
    // The label holds the whole text from the start and typing only raises visibleCharacters. That
    // is why shownLine already equals the full line while fewer characters are visible.
    const engine::Label& line = *part("Container/Card/Line").get<engine::Label>();
    ASSERT_EQ(shownLine(), SimplifiedLocControl::localString("brisa_desc"));
    ASSERT_LT(line.visibleCharacters(), line.characterCount());
    ASSERT_TRUE(part("Container/Card/Continue").isActive());

    // While the line is typing, a press only reveals the rest of it. The text stays the same and
    // nothing has completed yet.
    panel().continueButtonWasPressed();
    stepFrames(1);
    EXPECT_EQ(line.visibleCharacters(), line.characterCount());
    EXPECT_EQ(shownLine(), SimplifiedLocControl::localString("brisa_desc"));
    EXPECT_EQ(completions, 0);

    // The line is now whole, so this press steps on. Ten seconds let the second line finish
    // typing, so the next press ends the dialogue instead of revealing text.
    panel().continueButtonWasPressed();
    stepSeconds(10);
    EXPECT_EQ(shownLine(), SimplifiedLocControl::localString("delvi_desc"));
    panel().continueButtonWasPressed();
    EXPECT_EQ(completions, 1);
}

TEST_F(NarrativeTest, SkipOnTheFirstLineEndsTheDialogueOnceHoweverOftenItIsPressed) {
    run("defineNarrative|talk|1|brisa_desc|brisa|brisa_name|right|happy");
    run("defineNarrative|talk|2|delvi_desc|delvi|delvi_name|left|worried");
    start("talk");
    // Three presses come with no frame between them, so the later ones arrive while the panel is
    // already ending. Only the first may count, and the first line's text stays while Continue is
    // hidden.
    panel().skipButtonWasPressed();
    panel().skipButtonWasPressed();
    panel().continueButtonWasPressed();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(part("Container/Card/Continue").isActive());
    EXPECT_EQ(shownLine(), SimplifiedLocControl::localString("brisa_desc"));
}

TEST_F(NarrativeTest, ADialogueWithoutLinesEndsAtOnceWithoutShowingThePanel) {
    // Completion is expected before a single frame has passed, so a caller waiting on it is never
    // held up by a narrative that has no lines.
    NarrativePanel::startNarrative("nobody_wrote_this", [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("nobody_wrote_this")));
    settle();
    const PanelMover* shown = PanelHelper::instance()->panelWithResourcePath(NarrativePanel::resourcePath);
    // The panel may not exist, or may exist closed; both mean that it was not shown.
    EXPECT_TRUE(!shown || !shown->isOpen());
}

TEST_F(NarrativeTest, OnlyTheSpeakerStandsWhereItsLineSaysFacingTheMiddle) {
    struct Case {
        std::string_view row;
        std::string_view speaker;
        std::string_view place;
        bool facesRight;
    };
    // Each row comes with the picture expected to be active, its place and its facing. "Tamo" must
    // find "tamo", an empty align stands in the center and does not face right, and "nobody" has
    // no picture, so no speaker is active for that line.
    const Case cases[] = {
        {"defineNarrative|talk|1|generic_ok|ivon|ivon_name|left|happy", "ivon", "Left", true},
        {"defineNarrative|talk|2|generic_ok|Tamo|tamo_name|right|happy", "tamo", "Right", false},
        {"defineNarrative|talk|3|generic_ok|delvi|delvi_name||happy", "delvi", "Center", false},
        {"defineNarrative|talk|4|generic_ok|nobody|brisa_name|left|happy", "", "", false},
    };
    // The rows share one narrative ID, so they form a single dialogue whose lines follow the order
    // of the cases.
    for (const Case& each : cases) {
        run(each.row);
    }
    start("talk");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.row);
        for (const std::string_view name : {"delvi", "ivon", "tamo", "brisa"}) {
            // Remembers whether the name was found in some place. Without it, a missing picture
            // would skip the checks below and pass unnoticed.
            const engine::Object* picture = nullptr;
            for (const std::string_view place : {"Left", "Right", "Center"}) {
                const auto* found = part(fmt::format("Container/Speakers/{}", place)).findChild(name);
                if (found) {
                    picture = found;
                    EXPECT_EQ(picture->isActive(), name == each.speaker) << name;
                    if (name == each.speaker) {
                        EXPECT_EQ(place, each.place);
                        // The facing is carried by the sign of the x scale: positive means facing
                        // right, so a speaker on the left looks towards the middle.
                        EXPECT_EQ(picture->localScale().x > 0, each.facesRight);
                    }
                }
            }
            EXPECT_TRUE(picture) << name;
        }
        // A line that is still typing takes two presses, one to show it whole and one to leave it.
        // After the last case the dialogue has ended once.
        panel().continueButtonWasPressed();
        panel().continueButtonWasPressed();
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(NarrativeTest, AnEmoteThatThePictureLacksShowsItsFirstWithAWarning) {
    // "sleepy" is not among brisa's emotes, so the picture falls back to its first one,
    // emote_neutral, and the warning names both the character and the emote.
    run("defineNarrative|talk|1|generic_ok|brisa|brisa_name|left|sleepy");
    start("talk");
    const engine::Object& brisa = part("Container/Speakers/Left/brisa");
    EXPECT_EQ(brisa.get<engine::Image>()->art().path(), "Art/Characters/brisa/emote_neutral");
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("No Emote for brisa called: sleepy")));
}

TEST_F(NarrativeTest, AStartEventIsTheFirstDefinedForItsLevelAndAHiddenRowChangesNothing) {
    // The level is written in mixed case here and asked for in lower and upper case below; each
    // form must find this event.
    run("defineVisualNovelEvent|opening|opening_title|none|part_1|future|FutureLevel01|");
    // Shares its start level with "opening", which was defined earlier and therefore wins the
    // start of futurelevel01. This event is still found by its end level, futurelevel02.
    run("defineVisualNovelEvent|second|second_title|none|part_2|future|futurelevel01|futurelevel02");
    // If this hidden row were applied or added, "opening" could vanish from the lookup or the
    // count of three could change.
    run("defineVisualNovelEvent|opening|opening_title|none|part_1|future|futurelevel01||hide");
    run("defineVisualNovelEvent|third|third_title|none|part_3|future|futurelevel03|");
    // The same ID again replaces the earlier row, so futurelevel03 no longer finds "third" and
    // futurelevel04 does.
    run("defineVisualNovelEvent|third|third_title|none|part_3|future|futurelevel04|");
    const VisualNovelSaveController& stories = *VisualNovelSaveController::instance();

    // The end flag selects which of an event's two levels is compared: futurelevel02 finds
    // "second" as an end level but nothing as a start level.
    const struct {
        std::string_view level;
        bool end;
        std::string_view found;
    } cases[] = {
        {"futurelevel01", false, "opening"},
        {"FUTURELEVEL01", false, "opening"},
        {"futurelevel02", true, "second"},
        {"futurelevel02", false, ""},
        {"futurelevel03", false, ""},
        {"futurelevel04", false, "third"},
        {"", false, ""},
    };
    for (const auto& each : cases) {
        const VisualNovelEventDefinition* event = stories.GetVisualNovelEventForLevel(each.level, each.end);
        // A lookup that finds nothing gives null, read here as an empty name so that hits and
        // misses share one comparison.
        EXPECT_EQ(event ? event->narrativeID : "", each.found)
            << each.level << (each.end ? " end" : " start");
    }
    ASSERT_EQ(stories.GetNarrativesInOrder().size(), 3U);
    EXPECT_EQ(stories.GetNarrativeAtIndex(2)->narrativeID, "third");
    // Index 3 is one past the last of the three narratives and gives null.
    EXPECT_EQ(stories.GetNarrativeAtIndex(3), nullptr);
}

} // namespace
