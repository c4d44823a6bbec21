/*
 * Builds sequencing components from templates and checks when their effects appear as the clock is
 * stepped. Event timings are recorded as pairs of name and real seconds, while the tweener tests
 * read the label's text and the grid test reads positions. Listeners have to be in place before
 * the sequence starts, because a send that nobody hears leaves no record. Where a component reacts
 * to named events, the manager is started first and a frame is stepped after spawning, before
 * anything is sent.
 */
#include "engine/scene/Rect.h"
#include "engine/text/Label.h"
#include "support/FrameworkTest.h"
#include "ui_framework/sequencer/UIGridAnimation.h"
#include "ui_framework/sequencer/UISequencedEvents.h"
#include "ui_framework/sequencer/UITextValueTweener.h"
#include "ui_framework/sequencer/UITimedSequencer.h"

#include <cmath>

using namespace Corvane::Pulsira;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct SequencingComponentsTest : FrameworkTest {
    /// Notes when each of `events` is sent, in seconds from now.
    void timeEvents(std::initializer_list<std::string> events) {
        // Taken once, so all events in the list share the same zero point.
        const double start = engine::time::realNow();
        for (const std::string& event : events) {
            // Event and start are captured by value because the listener outlives this loop.
            PLSR::Listener(
                event, [this, event, start] { times.emplace_back(event, engine::time::realNow() - start); });
        }
    }

    std::vector<std::pair<std::string, double>> times;
};

MATCHER_P2(SentAt, event, seconds, "") {
    // Allows 1/60 of a second either way, since an event can only land on a stepped frame.
    return arg.first == event && std::abs(arg.second - seconds) <= 1.0 / 60;
}

TEST_F(SequencingComponentsTest, StepsFollowEachOtherAfterTheirWaitsInRealTime) {
    auto& steps = *spawn(R"xml(<Object><UIGameEventSender/><UISequencedEvents><events>
        <Event timeBeforeEvent="1" timeAfterEvent="2" kestrumEvent="SendEvent(First)"/>
        <Event timeBeforeEvent="0.5" timeAfterEvent="0" kestrumEvent="SendEvent(Second)"/>
      </events></UISequencedEvents></Object>)xml")
                       .get<UISequencedEvents>();
    timeEvents({"First", "Second"});
    engine::time::setScale(0);
    steps.BeginEvents();
    stepSeconds(5);
    // First comes after its wait of 1. Second follows the 2 seconds after First and its own 0.5,
    // so 1 + 2 + 0.5 = 3.5. The index ends at 2, one past the last step.
    EXPECT_THAT(times, ElementsAre(SentAt("First", 1.0), SentAt("Second", 3.5)));
    EXPECT_EQ(steps.currentEventIndex, 2);
}

TEST_F(SequencingComponentsTest, TimedFiringsStartOnPlainSendsAndOnlyTheNewestCanBeCancelled) {
    startManager();
    auto& sequencer = *spawn(R"(<Object><UITimedSequencer><sequencedEvents>
        <Entry waitBeforeFire="1" DirectEventName="Go" DirectEventCancelName="Stop" eventSenders="Fired"/>
      </sequencedEvents></UITimedSequencer></Object>)")
                           .get<UITimedSequencer>();
    stepFrames(1);
    timeEvents({"Fired"});
    // None of these three may start the entry: the send carries an argument, and with a single
    // entry both 1 and -1 lie outside the list.
    PLSR::Send("Go", {1});
    sequencer.StartSequence(1);
    sequencer.StartSequence(-1);
    stepSeconds(1.5);
    EXPECT_THAT(times, IsEmpty());

    PLSR::Send("Go");
    stepSeconds(0.5);
    PLSR::Send("Go");
    stepSeconds(0.25);
    PLSR::Send("Stop", {1});
    // The firings started at 1.5 and 2.0 are due at 2.5 and 3.0. This plain Stop at 2.25 removes
    // the newer one, so only 2.5 is recorded. The Stop with an argument must not count, or it
    // would have taken one as well.
    PLSR::Send("Stop");
    stepSeconds(2);
    EXPECT_THAT(times, ElementsAre(SentAt("Fired", 2.5)));

    sequencer.StartSequence(0);
    stepSeconds(1.1);
    EXPECT_THAT(times, ElementsAre(SentAt("Fired", 2.5), SentAt("Fired", 5.25)));
}

struct TextValueTweenerTest : FrameworkTest {
    // Points label at the newest counter, so shown() and the text checks refer to the one spawned
    // last.
    UITextValueTweener& counter(std::string_view text, std::string_view attributes = "") {
        engine::Object& object = spawn(fmt::format(
            R"(<Object><Rect/><Label text="{}"/><UITextValueTweener {} tweenDuration="1" tweenDelay="0.05"
                 DirectEventNameTo="CountTo" DirectEventNameFrom="CountFrom" DirectEventCancelName="StopCount"
                 startEvents="Started" endEvents="Counted"/></Object>)",
            text, attributes));
        label = object.get<engine::Label>();
        return *object.get<UITextValueTweener>();
    }

    /// The whole number that the label shows after "Score ".
    int shown() const { return std::stoi(label->text().substr(6)); }

    engine::Ref<engine::Label> label;
};

TEST_F(TextValueTweenerTest, CountsInWholeNumbersFromTheValueShownLast) {
    UITextValueTweener& score = counter("Score 120", R"(currentValue="120")");
    listenTo({"Started", "Counted"});
    score.TweenTextTo(150);
    stepSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("Started"));
    EXPECT_GT(shown(), 120);
    EXPECT_LT(shown(), 150);
    // Brings the total to 1.1 seconds, just past the delay of 0.05 plus the duration of 1.
    stepSeconds(0.6);
    EXPECT_EQ(label->text(), "Score 150");
    EXPECT_THAT(heard, ElementsAre("Started", "Counted"));

    UITextValueTweener& fresh = counter("Score 120");
    fresh.TweenTextTo(150);
    stepSeconds(0.1);
    // Without currentValue the count does not begin at the 120 in the text but below it, so the
    // label drops first.
    EXPECT_LT(shown(), 120);
}

TEST_F(TextValueTweenerTest, CountsFromAValueUpToTheNumberShown) {
    UITextValueTweener& score = counter("Score 120");
    score.TweenTextFrom(0);
    stepSeconds(0.1);
    EXPECT_LT(shown(), 60);
    stepSeconds(1);
    EXPECT_EQ(label->text(), "Score 120");
    EXPECT_EQ(score.currentValue, 120);

    UITextValueTweener& blank = counter("Score none");
    blank.TweenTextFrom(9);
    stepSeconds(1.1);
    // Text without a number gives the count a target of 0, and with no digits to write over, the
    // label stays as it was.
    EXPECT_EQ(blank.currentValue, 0);
    EXPECT_EQ(label->text(), "Score none");
}

TEST_F(TextValueTweenerTest, ReadsTheFirstNumberWithoutItsSignAndWritesOverEveryNumber) {
    EXPECT_EQ(UITextValueTweener::ExtractNumber("Score 120"), 120);
    EXPECT_EQ(UITextValueTweener::ExtractNumber("Lost -40"), 40);
    EXPECT_EQ(UITextValueTweener::ExtractNumber("v1.25 of 3"), 1.25);
    // NaN is unequal to everything, itself included, so it needs isnan.
    EXPECT_TRUE(std::isnan(UITextValueTweener::ExtractNumber("none")));

    // A point after a number belongs to it.
    UITextValueTweener& written = counter("3 of 4.5, then -2.");
    // Values are cut toward zero, 7.9 to 7 and -3.7 to -3, and infinity shows as the lowest 32-bit
    // int. Writing replaces a number's sign and trailing point too: "-2." becomes "7".
    for (const auto& [value, text] : {std::pair{7.9f, "7 of 7, then 7"},
                                      {-3.7f, "-3 of -3, then -3"},
                                      {INFINITY, "-2147483648 of -2147483648, then -2147483648"}}) {
        written.UpdateText(value);
        EXPECT_EQ(label->text(), text);
    }
}

TEST_F(TextValueTweenerTest, HearsCountsOnlyWithAFloatAndCancelsOnlyOnPlainSends) {
    startManager();
    counter("Score 0");
    stepFrames(1);
    listenTo({"Counted"});
    PLSR::Send("CountTo");
    stepSeconds(1.2);
    EXPECT_EQ(label->text(), "Score 0");
    // The argument must be a float: an int throws, and so does an empty list, which counts as a
    // send with arguments, unlike the plain send above.
    EXPECT_THROW(PLSR::Send("CountTo", {100}), std::exception);
    EXPECT_THROW(PLSR::Send("CountTo", engine::ValueList{}), std::out_of_range);

    PLSR::Send("CountTo", {100.0f});
    stepSeconds(0.5);
    PLSR::Send("StopCount", {1});
    PLSR::Send("StopCount");
    const std::string stopped = label->text();
    stepSeconds(1);
    EXPECT_EQ(label->text(), stopped);
    EXPECT_GT(shown(), 0);
    EXPECT_LT(shown(), 100);
    // Neither the plain CountTo nor the cancelled count may announce an end.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SequencingComponentsTest, AGridStaggersItsObjectsAndPlaysAgainAfterTheWholePass) {
    engine::Object& grid = spawn(R"(<Object><Rect/>
        <UIGridAnimation childrenAnimatables="A, B, C" delayBetweenChildren="0.1">
          <animationAsset><animations><Tween position="0 0 0 to 100 0 0" duration="0.5"/></animations></animationAsset>
        </UIGridAnimation>
        <Object name="A"><Rect/></Object><Object name="B"><Rect/></Object><Object name="C"><Rect/></Object>
      </Object>)");
    const auto x = [](std::string_view child) { return the<engine::Rect>(child).anchoredPosition().x; };
    auto& animation = *grid.get<UIGridAnimation>();
    animation.AnimationPlay();
    // The checks fall at 0.05, 0.15 and 0.25 seconds, each between two starts, as A, B and C begin
    // at 0, 0.1 and 0.2.
    stepSeconds(0.05);
    EXPECT_GT(x("A"), 0);
    EXPECT_EQ(x("B"), 0);
    stepSeconds(0.1);
    EXPECT_GT(x("B"), 0);
    EXPECT_EQ(x("C"), 0);
    stepSeconds(0.1);
    EXPECT_GT(x("C"), 0);

    // Three passes of half a second and three staggers.
    stepSeconds(1.5);
    EXPECT_EQ(x("A"), 100);
    // The whole pass lasts 3 × 0.5 + 3 × 0.1 = 1.8 seconds. At 1.75 A still rests at 100; at 1.85
    // it has been under way again for 0.05 seconds, hence below 50.
    stepSeconds(0.1);
    EXPECT_LT(x("A"), 50);
    animation.CancelAll();
    const float cancelled = x("A");
    stepSeconds(3);
    EXPECT_EQ(x("A"), cancelled);
}

} // namespace
