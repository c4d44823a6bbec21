/*
 * Checks what the developer overlays show: the text of a log entry, the frame rate, the latest
 * debug lines, the tap ring and the cheat hooks. The overlay tests feed a component by hand
 * instead of running frames, which keeps their numbers exact.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/logs/ErrorLogUI.h"
#include "devtools/logs/SystemNotificationsUI.h"
#include "devtools/overlays/Overlays.h"
#include "engine/text/Label.h"
#include "support/ComponentTest.h"

using testing::ElementsAre;

TEST(LogEntry, KeepsOnlyTheStackLinesThatNameASourceFile) {
    // Kept lines lose the blanks around them. Shop.h:9 is dropped although it names a file and a
    // line.
    EXPECT_EQ(
        logEntryText("10:04:05", "The shop is shut",
                     "  at Shop::open() Shop.cpp:42  \n\nin libc.so.6\n at main Orvel.cpp:5\nShop.h:9\n"),
        "[10:04:05] The shop is shut\n--- STACK BEGIN ---\nat Shop::open() Shop.cpp:42\nat main "
        "Orvel.cpp:5\n--- STACK END ---\n----------------------------------------");
    // When no stack line is kept, the two stack markers are left out as well.
    EXPECT_EQ(logEntryText("23:59:59", "Plain", "in libc.so.6\nShop.h:9"),
              "[23:59:59] Plain\n----------------------------------------");
    EXPECT_EQ(logEntryText("00:00:00", "", ""), "[00:00:00] \n----------------------------------------");
}

namespace {

class DevelopmentOverlays : public ComponentTest {
protected:
    DevelopmentOverlays() { registerDevtoolsTypes(); }
};

} // namespace

TEST_F(DevelopmentOverlays, ShowFramesPerSecondOverTheLastFifty) {
    DebugFPSPanel& panel = make<DebugFPSPanel>();
    panel.record(1.0f / 60);
    // The rate is the fifty slots divided by their total time: with one slot filled, 50 / (1/60)
    // is 3000.
    EXPECT_EQ(DebugFPSPanel::shownRate(panel.CalculateFPS()), "3000") << "empty slots count as no time";
    // Starts at 1 because one frame is already recorded; 49 more fill the fifty slots.
    for (int frame = 1; frame < 50; ++frame) {
        panel.record(1.0f / 60);
    }
    EXPECT_EQ(DebugFPSPanel::shownRate(panel.CalculateFPS()), "60");
    // Halves go to the even neighbour, so 62.5 becomes 62 and 63.5 becomes 64.
    EXPECT_EQ(DebugFPSPanel::shownRate(62.5f), "62");
    EXPECT_EQ(DebugFPSPanel::shownRate(63.5f), "64");
}

TEST_F(DevelopmentOverlays, KeepTheLatestLinesOfTheBigDebug) {
    engine::Object& root = spawn(R"(<Object><BigDebug lines="20" contentDisplay="Text"/>
                                      <Object name="Text"><Rect/><Label/></Object></Object>)");
    BigDebug& big = *root.get<BigDebug>();
    // One line more than the 20 that fit, so "1" has to drop out.
    for (int line = 1; line <= 21; ++line) {
        big.addLog(std::to_string(line));
    }
    const std::string shown = root.findChild("Text")->get<engine::Label>()->text();
    EXPECT_TRUE(shown.starts_with("2\n3\n")) << shown;
    EXPECT_TRUE(shown.ends_with("\n21")) << shown;
}

TEST_F(DevelopmentOverlays, NarrowTheTapWindowWithEachGoodTap) {
    SpinningFilledImage& ring = make<SpinningFilledImage>();
    // The ring is not spun between these taps, so each is good and narrows the window until it is
    // almost zero.
    for (int tap = 0; tap < 40; ++tap) {
        ring.tryTap();
    }
    EXPECT_EQ(ring.goodTaps(), 40);
    EXPECT_NEAR(ring.window(), 0, 1e-5);
    ring.spin(0.5f);
    ring.tryTap();
    // A missed tap logs an error but does not reset the count.
    EXPECT_EQ(ring.goodTaps(), 40);
    EXPECT_THAT(logs.takeErrors(), ElementsAre("BAD!"));
}

TEST_F(DevelopmentOverlays, TestHooksOnlyLogThatCheatingIsNotAllowed) {
    EXPECT_TRUE(TestBotHelpers::callByName("GiveCurrencyCrystals", {"50"}));
    EXPECT_TRUE(TestBotHelpers::callByName("ClearSaveAndQuit", {}));
    // An argument that is no number and an unknown name are refused with false and log nothing;
    // the two accepted calls account for both errors below.
    EXPECT_FALSE(TestBotHelpers::callByName("GiveCurrencyStars", {"many"}));
    EXPECT_FALSE(TestBotHelpers::callByName("GiveEverything", {}));
    EXPECT_THAT(
        logs.takeErrors(),
        ElementsAre("[TestBotHelpers] GiveCurrency was called in a build that doesn't allow cheating",
                    "[TestBotHelpers] ClearSaveAndQuit was called in a build that doesn't allow cheating"));
}
