#include "screens/run/TappingPromptPanel.h"
#include "run/input/MoveNotifications.h"
#include "run/player/PlayerCharacterControl.h"
#include "support/RunTest.h"
#include "support/SourceFolder.h"
#include "tutorial/TutorialController.h"

namespace {

constexpr std::array firstLevels{"futurelevel01", "futurelevel02", "futurelevel03"};

/// A run of the second first level, where the prompt may show from the first row on.
class TappingPromptPanelTest : public RunTest {
protected:
    TappingPromptPanelTest() { options.extraContent.push_back(sourcePath("tests/fixtures/firstlevels")); }

    // The very first level opens on a flight over its field, which would hold the hops of a later run back.
    void SetUp() override {
        boot();
        run().prepareRegularRun("futurelevel02");
        YorvGameplayPanel::showGameplayPanel();
        ASSERT_TRUE(stepUntil([] { return run().playerIsAlive && run().gameIsActive; })) << "No run started";
        ASSERT_TRUE(stepUntil([] { return !TuteBlocker::IsBlockerVisible(); }));
    }

    /// Puts back everything that the cases below change.
    static void restore() {
        run().SetPause(false, false, false);
        run().DeathCount = 0;
        run().SetCurrLevel("futurelevel02");
        run().character->currentSliceYIndex = 0;
        for (const std::string_view level : firstLevels) {
            LevelSaveController::instance()->SetLevelValue(level, "completed", false);
        }
        TutorialController::instance()->MarkAllTutorialsAsCompletedUpToTutorialId("newTute01c");
    }

    /// The panel is made by the first request.
    static TappingPromptPanel& prompt() {
        if (!TappingPromptPanel::instance()) {
            TappingPromptPanel::ShowPanel();
            TappingPromptPanel::HidePanel();
        }
        return *TappingPromptPanel::instance();
    }

    static bool shows(std::string_view hint) {
        const engine::Object* object = prompt().object().findChild(hint);
        return object && object->isActive();
    }

    void hop(std::string_view move) {
        NotificationServer::postNotification(move);
        stepSeconds(0.3);
    }
};

TEST_F(TappingPromptPanelTest, ShowsOnlyOnAFirstLevelNotYetWonInARunThatGoesOn) {
    const struct {
        std::string_view name;
        std::function<void()> change;
        bool mayShow;
    } cases[] = {
        {"the second first level", [] {}, true},
        {"the third, named in capitals", [] { run().SetCurrLevel("FutureLevel03"); }, true},
        {"another level", [] { run().SetCurrLevel("desertlevel01"); }, false},
        {"a completed first level",
         [] { LevelSaveController::instance()->SetLevelValue("futurelevel02", "completed", true); }, false},
        {"a paused run", [] { run().SetPause(true, false, false); }, false},
        {"two members lost", [] { run().DeathCount = 2; }, true},
        {"three members lost", [] { run().DeathCount = 3; }, false},
        {"before the lesson of the first hop", [] { TutorialController::instance()->clearState(); }, false},
        {"row 14 of the very first level",
         [] {
             run().SetCurrLevel("futurelevel01");
             run().character->currentSliceYIndex = 14;
         },
         false},
        {"row 15 of the very first level",
         [] {
             run().SetCurrLevel("futurelevel01");
             run().character->currentSliceYIndex = 15;
         },
         true},
    };
    TappingPromptPanel& panel = prompt();
    for (const auto& each : cases) {
        restore();
        each.change();
        EXPECT_EQ(panel.ShowingConditions(), each.mayShow) << each.name;
        EXPECT_EQ(panel.PromptInvisibleAndShouldShow(), each.mayShow) << each.name;
    }
}

TEST_F(TappingPromptPanelTest, TheHandTapsASecondAfterTheRequestUnlessItIsWithdrawnMeanwhile) {
    TappingPromptPanel::ShowPanel();
    stepSeconds(0.9);
    EXPECT_TRUE(prompt().isPromptVisible());
    EXPECT_FALSE(shows("Tap"));
    stepSeconds(0.2);
    EXPECT_TRUE(shows("Tap"));
    EXPECT_FALSE(shows("Swipe"));

    TappingPromptPanel::HidePanel();
    EXPECT_FALSE(shows("Tap"));
    TappingPromptPanel::ShowPanel();
    stepSeconds(0.5);
    TappingPromptPanel::HidePanel();
    stepSeconds(1);
    EXPECT_FALSE(prompt().isPromptVisible());
    EXPECT_FALSE(shows("Tap"));
    EXPECT_FALSE(shows("Swipe"));
}

TEST_F(TappingPromptPanelTest, APlayerWhoStandsStillAfterABumpIsShownTheSwipe) {
    // On row 0 a cactus stands three columns to the left.
    hop(moves::left);
    hop(moves::left);
    hop(moves::left);
    ASSERT_TRUE(run().character->recentlyImpactedAWall);

    // Three seconds of standing still from the bump, and the second that the prompt waits.
    stepSeconds(3.5);
    EXPECT_FALSE(shows("Swipe"));
    stepSeconds(0.4);
    EXPECT_TRUE(shows("Swipe"));
    EXPECT_FALSE(shows("Tap"));

    // A hop that lands takes the hand away and clears the bump, so the next hand taps.
    hop(moves::right);
    EXPECT_FALSE(shows("Swipe"));
    stepSeconds(4);
    EXPECT_TRUE(shows("Tap"));
    EXPECT_FALSE(shows("Swipe"));
}

TEST_F(TappingPromptPanelTest, AShownHandGoesWithTheThirdLossAndStaysAwayForTheRestOfTheRun) {
    TappingPromptPanel::ShowPanel();
    stepSeconds(1.1);
    ASSERT_TRUE(shows("Tap"));

    run().DeathCount = 3;
    stepFrames(2);
    EXPECT_FALSE(shows("Tap"));
    TappingPromptPanel::ShowPanel();
    stepSeconds(1.1);
    EXPECT_FALSE(shows("Tap"));
    EXPECT_FALSE(prompt().isPromptVisible());
}

} // namespace
