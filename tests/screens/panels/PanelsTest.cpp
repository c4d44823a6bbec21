/*
 * Drives panels through showing, hiding and clearing, and checks the notices their screens hear,
 * the blocking of input and the state they come to rest in. The fixture writes small panel files,
 * each with a Witness on it, so that one test can go through several kinds of movement. Tests ask
 * PanelHelper for a move, step time until it ends and compare the Witness's journal or the mover's
 * state. The last test does this with random requests, using Pesterer as the model of what should
 * be open.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/animator/SimpleAnimator.h"
#include "screens/panels/PanelScreen.h"
#include "support/PanelTest.h"

#include <random>
#include <set>

using enum PanelMoverState;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

/// Writes down what it hears, and lets a test answer from inside a notice.
class Witness : public PanelScreen {
public:
    void setPanelContext(const engine::Value& context) override { hear("context " + context.toString()); }
    void panelWillMoveIn() override { hear("willIn"); }
    void panelDidMoveIn() override { hear("didIn"); }
    void panelWillMoveOut() override { hear("willOut"); }
    void panelDidMoveOut() override { hear("didOut"); }

    Journal journal;
    // Answers are keyed by the exact text of the notice, such as "didIn" or "context 2".
    std::map<std::string, engine::Action> onceOn;

private:
    void hear(const std::string& notice) {
        journal.push_back(notice);
        // The answer is taken out of the map before it runs, so it runs once even if it causes the
        // same notice again, and it may plant new answers. The notice is already in the journal by
        // then, so whatever the answer sets off is written after it.
        if (auto answer = onceOn.extract(notice)) {
            answer.mapped()();
        }
    }
};

// The loops below go through these paths, and the fixture's constructor writes a file for each of
// them.
constexpr std::array<std::string_view, 5> kinds{"UI/Slide", "UI/Rise", "UI/Pop", "UI/Fade", "UI/Instant"};

class Panels : public PanelTest {
protected:
    Panels() {
        // The panel files name this type as an element, so it must be registered before any of
        // them is loaded.
        engine::registerType<Witness>("Witness");
        define("Slide", "Sliding");
        define("Rise", "Sliding", R"(<PanelMover panelComesFromAbove="false"/>)");
        define("Pop", "Popup");
        define("Fade", "Fading");
        // Has no template and therefore no Container or animation, which covers a panel that opens
        // at once.
        content.write("UI/Instant.xml", "<Object><PanelMover/><Witness/></Object>");
    }

    // Puts a Witness on one of the game's own panel templates; extra is added after it and can
    // override settings, as Rise does to come from below.
    void define(std::string_view name, std::string_view base, std::string_view extra = "") {
        content.write(
            fmt::format("UI/{}.xml", name),
            fmt::format(R"(<Object template="Widgets/Panels/{}"><Witness/>{}</Object>)", base, extra));
    }

    static Witness& witness(std::string_view path) { return *mover(path).object().get<Witness>(); }
    // Leaves the journal empty, so that the next comparison sees only later notices.
    static Journal takeJournal(std::string_view path) { return std::exchange(witness(path).journal, {}); }
    static float heightOf(std::string_view path) {
        return mover(path).object().findChild("Container")->position().y;
    }

    /// Each part of a panel that an animation touches is where an open panel has it.
    static void expectFullyShown(std::string_view path) {
        const engine::Object& panel = mover(path).object();
        EXPECT_TRUE(panel.isActive());
        for (const engine::CanvasGroup* group : panel.findAllInChildren<engine::CanvasGroup>()) {
            EXPECT_FLOAT_EQ(group->alpha(), 1);
        }
        // UI/Instant has no Container, so only its activity is checked.
        if (const engine::Object* container = panel.findChild("Container")) {
            EXPECT_THAT(container->position(), IsAt(engine::Vec3(0)));
            EXPECT_FLOAT_EQ(container->localScale().x, 1);
            EXPECT_GE(panel.findChild("Background")->get<engine::Image>()->alpha(), 0.65f);
        }
    }
};

TEST_F(Panels, TellTheirScreenOfEachMoveInOrderAndBlockInputMeanwhile) {
    PanelHelper::show("UI/Slide", 7);
    // The panel is already on its way in, so this request changes nothing: context 8 never reaches
    // the journal.
    PanelHelper::show("UI/Slide", 8);
    EXPECT_THAT(takeJournal("UI/Slide"), ElementsAre("context 7", "willIn"));
    EXPECT_FLOAT_EQ(heightOf("UI/Slide"), 2200);
    EXPECT_TRUE(inputIsBlocked());
    settle();
    EXPECT_FALSE(inputIsBlocked());

    // The path is given in lower case on purpose; it must still find the same panel.
    PanelHelper::hide("ui/slide", [] { witness("UI/Slide").journal.emplace_back("completion"); });
    PanelHelper::hide("UI/Slide", [] { ADD_FAILURE() << "a hide of a closed panel completed"; });
    EXPECT_TRUE(inputIsBlocked());
    // A panel leaves the open list as soon as it starts to move out, not when it is gone.
    EXPECT_THAT(PanelMover::GetOpenPanels(), IsEmpty());
    settle();
    // The completion runs before didOut, so code in a completion cannot count on the screen having
    // heard that it is closed.
    EXPECT_THAT(takeJournal("UI/Slide"), ElementsAre("didIn", "willOut", "completion", "didOut"));
    EXPECT_FALSE(mover("UI/Slide").object().isActive());

    PanelHelper::show("UI/Rise", {}, true);
    EXPECT_FLOAT_EQ(heightOf("UI/Rise"), -2200);
    // The third argument lets a panel move in without blocking input; the height shows that the
    // move has only begun.
    EXPECT_FALSE(inputIsBlocked());

    PanelHelper::show("UI/Instant");
    // No time is stepped here: both notices come before show returns.
    EXPECT_THAT(takeJournal("UI/Instant"), ElementsAre("willIn", "didIn"));
}

TEST_F(Panels, KeepTheBarsInPlaceAndInFrontWhileTheScreenChanges) {
    // The bar is the game's own.
    for (const char* name : {"HubPanel", "CollectionsPanel"}) {
        define(name, "Fading");
    }
    PanelHelper::clearToPanels(std::array<std::string_view, 2>{"UI/HubPanel", "UI/BottomEdgeNavigation"});
    settle();
    PanelHelper::clearToPanels(
        std::array<std::string_view, 2>{"UI/CollectionsPanel", "UI/BottomEdgeNavigation"});
    // Checked before any time passes, since a bar that left and came back would also be onscreen
    // after settling.
    EXPECT_EQ(mover("UI/BottomEdgeNavigation").panelState(), onscreen);
    settle();

    EXPECT_EQ(mover("UI/BottomEdgeNavigation").panelState(), onscreen);
    // The order matters: the bar has to come after the new screen among the children to be drawn
    // in front of it.
    EXPECT_THAT(canvas->findAllInChildren<PanelMover>(),
                ElementsAre(&mover("UI/CollectionsPanel"), &mover("UI/BottomEdgeNavigation")));
    EXPECT_EQ(PanelHelper::instance()->stubWithResourcePath("UI/HubPanel"), nullptr);
}

TEST_F(Panels, AreDrawnAgainAfterMovingOutWhileTheBackgroundWasHidden) {
    define("HubPanel", "Fading");
    const engine::Object& hub = PanelHelper::show("UI/HubPanel")->object();
    PanelHelper::instance()->HideBackgroundUI(true);
    EXPECT_EQ(hub.layer().name(), "HiddenUI");

    // The hub closes while it is on the hidden layer. If only open panels were put back, it would
    // stay on that layer and be invisible the next time it was shown.
    PanelHelper::clearAll(true);
    PanelHelper::instance()->HideBackgroundUI(false);
    EXPECT_EQ(hub.layer().name(), "Default");
}

TEST_F(Panels, ThatAreMissingOrFailAreLoggedAndBlockNothing) {
    EXPECT_EQ(PanelHelper::show("UI/Nowhere"), nullptr);
    EXPECT_THAT(logs.takeErrors(), ElementsAre("Panel could not load: UI/Nowhere",
                                               "Failed to load panel prefab at path: UI/Nowhere"));

    PanelHelper::show("UI/Pop");
    // The exception leaves the screen's own handler in the middle of the move's end. It must be
    // logged and must not keep input blocked.
    witness("UI/Pop").onceOn["didIn"] = [] { throw std::runtime_error("torn"); };
    settle();
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("torn")));
    EXPECT_FALSE(inputIsBlocked());
}

TEST_F(Panels, FollowARequestMadeInsideAMove) {
    for (const std::string_view path : kinds) {
        SCOPED_TRACE(path);
        PanelHelper::show(path);
        settle();
        takeJournal(path);
        PanelHelper::hide(path, [path] { PanelHelper::show(path, 2); });
        stepSeconds(1.5);
        // The journal has no didOut: the completion asks for the panel again before the move out
        // is finished, and the new request takes over.
        EXPECT_THAT(takeJournal(path), ElementsAre("willOut", "context 2", "willIn", "didIn"));
        expectFullyShown(path);

        PanelHelper::instance()->parkPanel(path);
        // The parked panel keeps its Witness, so an answer can be planted for the next opening. It
        // hides the panel while it is still being told that it will move in.
        witness(path).onceOn["willIn"] = [path] { PanelHelper::hide(path); };
        PanelHelper::show(path);
        settle();
        EXPECT_EQ(mover(path).panelState(), offscreen);
        EXPECT_FALSE(inputIsBlocked());
    }
}

TEST_F(Panels, FinishTheirMovesWhenTheirObjectIsInactive) {
    PanelHelper::show("UI/Pop");
    // With its parent inactive the panel cannot play its animation, so the move has to end without
    // one instead of waiting forever.
    canvas->findChild("ForegroundPanels")->setActive(false);
    stepFrames(1);
    EXPECT_EQ(mover("UI/Pop").panelState(), onscreen);

    int completions = 0;
    PanelHelper::hide("UI/Pop", [&] { ++completions; });
    // No frame is stepped after the hide: the completion has already run when it returns.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mover("UI/Pop").panelState(), offscreen);
    EXPECT_FALSE(inputIsBlocked());
}

/// Makes random requests, some from inside others, and remembers what each panel was last asked to do.
class Pesterer {
public:
    // The same seed repeats the same draws, so a failing seed can be run again.
    explicit Pesterer(unsigned seed) : random(seed) {}

    unsigned draw(std::size_t choices) { return random() % choices; }

    void request() {
        const std::string_view path = kinds[draw(kinds.size())];
        // Of eight draws, one clears to a single panel, one clears everything, three hide and
        // three show.
        switch (draw(8)) {
        case 0:
            // Set before the call, because a completion run inside it may make a newer request,
            // which must have the last word.
            wanted = {path};
            PanelHelper::clearToPanels(std::array{path}, {}, draw(2) == 0);
            break;
        case 1:
            wanted.clear();
            PanelHelper::clearAll(draw(2) == 0);
            break;
        case 2:
        case 3:
        case 4:
            hide(path);
            break;
        default:
            show(path);
        }
    }

    std::set<std::string_view> wanted;
    // Goes up for each hide of a wanted panel and down for each completion. It ends at 0 only if
    // none was lost; an extra one would take it below.
    int completionsOwed = 0;

private:
    void show(std::string_view path) {
        wanted.insert(path);
        PanelHelper::show(path, {}, draw(4) == 0);
    }

    void hide(std::string_view path) {
        // erase returns 1 for a wanted panel and 0 otherwise, so hiding a panel that is not wanted
        // owes no completion.
        completionsOwed += static_cast<int>(wanted.erase(path));
        // Captures this, so the Pesterer has to outlive the moves it has started; the test steps
        // three seconds before letting it go.
        PanelHelper::hide(path, [this] {
            --completionsOwed;
            if (draw(2) == 0) {
                request();
            }
        });
    }

    std::mt19937 random;
};

TEST_F(Panels, AlwaysSettleAsLastRequestedWithInputFree) {
    for (unsigned seed = 1; seed <= 150 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Pesterer pesterer(seed);
        for (int request = 0; request < 20; ++request) {
            pesterer.request();
            // Steps 0 to 18 frames. The product is 0 in four draws of ten, so many requests follow
            // the last one within the same frame.
            stepFrames(static_cast<int>(pesterer.draw(3) * pesterer.draw(10)));
        }
        stepSeconds(3);

        EXPECT_FALSE(inputIsBlocked());
        EXPECT_EQ(pesterer.completionsOwed, 0);
        EXPECT_THAT(canvas->findChild("Slides")->findAllInChildren<SimpleAnimator>(), IsEmpty());
        for (const std::string_view path : kinds) {
            SCOPED_TRACE(path);
            // A panel that is not wanted may never have been loaded, in which case there is
            // nothing to check.
            if (pesterer.wanted.contains(path)) {
                EXPECT_EQ(mover(path).panelState(), onscreen);
                expectFullyShown(path);
            } else if (const PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(path)) {
                EXPECT_EQ(panel->panelState(), offscreen);
                EXPECT_FALSE(panel->object().isActive());
            }
        }
        PanelHelper::clearAll(true);
    }
}

} // namespace
