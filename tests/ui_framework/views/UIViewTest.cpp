/*
 * Shows and hides views built from small templates and checks their status, events, history and
 * effect on touches. A request starts a transition, and the view's status changes when that
 * transition ends, so most tests call settle() before they look. Requests arrive by direct calls,
 * by menu name through PLSR or by the back button. The final test mixes these at random under
 * fixed seeds and checks that views and input come to rest in a consistent state.
 */
#include "ui_framework/views/UIView.h"

#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dispatcher.h"
#include "engine/ui/HitTest.h"
#include "support/FrameworkTest.h"
#include "ui_framework/runtime/RuntimeValues.h"

using namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct UIViewTest : FrameworkTest {
    /// A view that covers the screen, comes in 0.25 seconds and goes in 0.2.
    static std::string view(std::string_view menu, std::string_view attributes = "",
                            std::string_view switchesOff = "disableGameObject") {
        // Object name and menu definition are the same string, so the<UIView>(menu) finds a view
        // by its menu. The switchesOff text becomes an attribute name, which selects what is
        // turned off when the view is hidden.
        return fmt::format(R"(<Object name="{0}"><Rect anchor="Fill"/><CanvasGroup/><Image/>
            <UIView menuDefinition="{0}" transition="Transitions/Fade" {2}="true" {1}/></Object>)",
                           menu, attributes, switchesOff);
    }

    // Half a second outlasts one transition in and one out together, 0.25 + 0.2.
    void settle() { stepSeconds(0.5); }

    void open(std::string_view menu) {
        the<UIView>(menu).Show();
        settle();
    }

    static std::vector<std::string> shownViews() {
        std::vector<std::string> names;
        for (const UIView* each : engine::scenes().findAll<UIView>(engine::Search::IncludeInactive)) {
            // A view that is still coming in does not count yet, so settle before calling this.
            if (each->isShown()) {
                names.push_back(each->object().name());
            }
        }
        return names;
    }
};

TEST_F(UIViewTest, OpensByItsExactMenuNameAndChangesStatusWhenTheAnimationEnds) {
    startManager();
    show(view("Game_End", R"(showStartEvents="Coming" showEndEvents="Here" hideEndEvents="Gone")"));
    UIView& results = the<UIView>("Game_End");
    EXPECT_TRUE(results.isHidden());
    EXPECT_FALSE(results.object().isActive());
    listenTo({"Coming", "Here", "Gone"});
    engine::time::setScale(0);

    PLSR::UIViewControl("menus - game_end", true);
    EXPECT_FALSE(results.isShowing());
    PLSR::UIViewControl("Menus - Game_End", true);
    stepSeconds(0.2);
    // At 0.2 of 0.25 seconds the view is still coming in, and this Hide is ignored: it goes on
    // showing and ends up shown.
    results.Hide();
    EXPECT_TRUE(results.isShowing() && results.isHidden() && !results.isHiding());
    stepSeconds(0.1);
    EXPECT_TRUE(results.isShown());
    EXPECT_EQ(the<engine::CanvasGroup>("Game_End").alpha(), 1);

    // The view is already up, so this must not send Coming a second time.
    results.Show();
    // The listener is added last and also hears last: Gone is sent before it is called.
    results.hideEndKestrumEvent.listen([this] { heard.emplace_back("listener"); });
    PLSR::UIViewControl("Menus - Game_End", false);
    settle();
    EXPECT_THAT(heard, ElementsAre("Coming", "Here", "Gone", "listener"));
    EXPECT_FALSE(results.object().isActive());
}

TEST_F(UIViewTest, TheGamesBlockerTakesEveryTouchOnlyWhileItIsUp) {
    startManager();
    show(R"(<Object name="Play"><Rect anchor="Fill"/><Button/></Object>
        <Object template="Templates/Views/Blocker"/>)");
    settle();
    EXPECT_TRUE(engine::findTapPoint(named("Play")));

    PLSR::UIViewControl("Menus - Blocker", true);
    settle();
    // With the blocker up, no point of the button can be tapped, even though the button fills the
    // screen.
    EXPECT_FALSE(engine::findTapPoint(named("Play")));

    PLSR::UIViewControl("Menus - Blocker", false);
    settle();
    EXPECT_TRUE(engine::findTapPoint(named("Play")));
}

TEST_F(UIViewTest, AViewAskedForInTheFrameItIsMadeStaysUp) {
    startManager();
    spawn(view("ErrorPrompt", R"(backButtonHides="true")"));
    // No frame passes between spawning and this request, so whatever the view does on starting up
    // must not undo it.
    PLSR::UIViewControl("Prompts - ErrorPrompt", true);
    settle();
    EXPECT_TRUE(named("ErrorPrompt").isActive());
    EXPECT_EQ(TrackedValues::CurrentFocusedView(), &the<UIView>("ErrorPrompt"));
}

TEST_F(UIViewTest, AShowThatWasStartedOverDoesNotBringBackAHiddenView) {
    show(view("Eager", R"(playOnlyWhenChangingStatus="false")"));
    UIView& eager = the<UIView>("Eager");
    eager.Show();
    eager.Show(true);
    eager.Hide(true);
    // Leaves time for the first, animated Show to run its 0.25 seconds. If the instant calls had
    // not ended it, its finish would bring the view back.
    settle();
    EXPECT_TRUE(eager.isHidden());
    EXPECT_FALSE(eager.object().isActive());
}

TEST_F(UIViewTest, EscapeWalksBackThroughTheHistoryAndPastDestroyedViews) {
    startManager();
    show(view("Game_End") + view("Blocker", R"(backButtonHides="true" menuToBackTo="Game_End")") +
         view("ErrorPrompt", R"(backButtonHides="true")") +
         view("SkipTutorial", R"(backButtonHides="true")"));
    open("Blocker");
    open("ErrorPrompt");
    open("SkipTutorial");
    named("SkipTutorial").destroyNow();

    tapKey(engine::Key::Escape);
    tapKey(engine::Key::Escape);
    settle();
    // Two presses take down only ErrorPrompt; the destroyed SkipTutorial must neither fail nor
    // cost Blocker its place. The third press hides Blocker and opens its menuToBackTo, Game_End,
    // which had not been shown before.
    EXPECT_THAT(shownViews(), ElementsAre("Blocker"));
    tapKey(engine::Key::Escape);
    settle();
    EXPECT_THAT(shownViews(), ElementsAre("Game_End"));
}

TEST_F(UIViewTest, GroupsMajorMenusAndChildrenHideOneAnother) {
    startManager();
    show("<Object><UIViewGroup/>" + view("A") + view("B") + "</Object>" +
         view("Major", R"(majorMenu="true" childrenMenus="Blocker")") + view("Blocker") +
         view("Sole", R"(hideAllOtherMenusOnShow="true")"));
    for (const char* menu : {"A", "B", "Major", "Blocker"}) {
        open(menu);
    }
    // B replaced A within their group. Major leaves B alone, and Blocker, listed as Major's child,
    // can stand beside it.
    EXPECT_THAT(shownViews(), ElementsAre("B", "Major", "Blocker"));
    open("Sole");
    // Sole takes down Major and Blocker, but B, which belongs to the group, stays up.
    EXPECT_THAT(shownViews(), ElementsAre("B", "Sole"));
}

TEST_F(UIViewTest, CascadesFollowAndADestroyedViewAnnouncesNoEnd) {
    startManager();
    show(R"(<Object name="Prompt"><Rect/><CanvasGroup/>
        <UIView transition="Transitions/Fade" showDirectEvent="Ask" hideEndEvents="Gone">
          <cascades><Cascade target="Card" showOnEnd="true"/></cascades>
        </UIView>
        <Object name="Card"><Rect/><CanvasGroup/>
          <UIAnimatable animations="Transitions/PopIn, Transitions/PopOut"/></Object>
      </Object>)");
    settle();
    listenTo({"Gone"});
    PLSR::Send("Ask");
    // At 0.2 of 0.25 seconds the prompt is still coming in, and showOnEnd holds the card back
    // until it has finished.
    stepSeconds(0.2);
    EXPECT_EQ(the<engine::CanvasGroup>("Card").alpha(), 0);
    settle();
    EXPECT_EQ(the<engine::CanvasGroup>("Card").alpha(), 1);

    the<UIView>("Prompt").Hide();
    // Destroyed before the hide transition can end, so Gone must not be sent.
    named("Prompt").destroyNow();
    settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UIViewTest, ACascadeStillLeavingAfterTheFirstFrameLosesToAnEarlyShow) {
    for (const char* transition : {"Fade", "Pop", "Drop", "Rise"}) {
        engine::Object& canvas = show(fmt::format(R"(<Object name="Prompt"><Rect/><CanvasGroup/>
            <UIView transition="Transitions/Fade"><cascades><Cascade target="Card"/></cascades></UIView>
            <Object name="Card"><Rect/><CanvasGroup/>
              <UIAnimatable animations="Transitions/{0}In, Transitions/{0}Out"/></Object>
          </Object>)",
                                                  transition));
        // Opened without a settle after spawning, so the card's initial way out may still be
        // running when its way in begins. The card has to end visible for all four transitions.
        open("Prompt");
        EXPECT_EQ(the<engine::CanvasGroup>("Card").alpha(), 1) << transition;
        // The next round reuses the names Prompt and Card, so this round's objects have to be gone
        // before the<>() looks them up.
        canvas.destroyNow();
    }
}

/// Views of every kind over one button, driven by a seeded run of requests.
struct RandomViewsTest : UIViewTest, testing::WithParamInterface<int> {
    void actAtRandom(const std::vector<UIView*>& views) {
        // The upper bound is excluded, or the index could run past the end. Likewise the action is
        // 0 to 4: two in five show, two in five hide and one in five goes back.
        UIView& chosen = *views[engine::random::range(0, static_cast<int>(views.size()))];
        const int action = engine::random::range(0, 5);
        const bool instant = engine::random::value() < 0.2f;
        if (action < 2) {
            chosen.Show(instant);
        } else if (action < 4) {
            chosen.Hide(instant);
        } else {
            PLSR::Clickback();
        }
        // Zero frames is a valid draw, so several requests can fall within one frame; eleven is
        // the most.
        stepFrames(engine::random::range(0, 12));
    }
};

TEST_P(RandomViewsTest, AlwaysSettleWithInputUnblocked) {
    // Seeded before the first draw, so a failing seed replays the same run.
    engine::random::seed(GetParam());
    startManager(R"(<configAsset defaultButtonsCooldown="0.15" preventButtonsClickingWhenViewAnimating="true"
                                 disableEventSystemWhenViewAnimating="true"/>)");
    show(R"(<Object name="Play"><Rect size="200"/><Button/></Object>)" + view("Plain") +
         view("Back", R"(backButtonHides="true" menuToBackTo="Plain" childrenMenus="Eager")") +
         view("Sole", R"(majorMenu="true" hideAllOtherMenusOnShow="true")", "disableGraphicRaycaster") +
         view("Eager", R"(playOnlyWhenChangingStatus="false")") + "<Object><UIViewGroup/>" +
         view("A", R"(majorMenu="true" backButtonHides="true")") + view("B") + "</Object>");
    const std::vector<UIView*> views = engine::scenes().findAll<UIView>(engine::Search::IncludeInactive);

    for (int round = 0; round < 10; ++round) {
        for (int step = 0; step < 20; ++step) {
            actAtRandom(views);
        }
        settle();
        // Both settings that block input during animations are on, so a transition that never
        // released its block would show up here.
        ASSERT_TRUE(engine::dispatcher().isEnabled() && UIConfig::ButtonsCanBeClicked());
        for (const UIView* each : views) {
            SCOPED_TRACE(each->object().name());
            const auto& group = *each->object().get<engine::CanvasGroup>();
            ASSERT_FALSE(each->isShowing() || each->isHiding());
            // Sole turns off its raycaster while the others turn off their object, so the two
            // conditions are joined: together they must hold exactly when the view is shown.
            ASSERT_EQ(each->object().isActive() && group.blocksHits(), each->isShown());
            ASSERT_EQ(group.alpha(), each->isShown() ? 1 : 0);
        }
    }

    for (UIView* each : views) {
        // Also called on views that are already hidden, which must do no harm. Afterwards the
        // history and the list of visible views must be empty.
        each->Hide();
    }
    settle();
    EXPECT_THAT(TrackedValues::TravelHistory(), IsEmpty());
    EXPECT_THAT(TrackedValues::CurrentVisibleHideables(), IsEmpty());
    EXPECT_TRUE(engine::findTapPoint(named("Play")));
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomViewsTest, testing::Range(1, 9));

} // namespace
