/*
 * Drives named events and named values through PLSR and checks what listeners, responders and the
 * debug log make of them. Many listeners add a letter to the fixture's heard string, so one
 * comparison shows who was called, how often and in what order. Registrations live in state shared
 * by the whole radio and not in the returned handle, so a handle can be dropped while its listener
 * goes on hearing. Settings come from a global config asset, which a test installs through
 * configure() before the calls that should obey it.
 */
#include "support/ComponentTest.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/manager/UIManager.h"
#include "ui_framework/radio/RadioInstance.h"
#include "ui_framework/runtime/RuntimeValues.h"

using namespace Corvane::Pulsira;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Bell : engine::Component {
    static void describe(engine::Type<Bell>& type) {
        type.field("radio", &Bell::radio);
        // The template in the last test refers to radio and ring as text, so both have to be
        // described under exactly these names.
        type.method("ring", &Bell::ring);
    }
    void ring() { ++rings; }
    void ringTimes(const PLSR::Arguments& args) { rings += args.at(0).as<int>(); }

    PulsiraRadioSystem::RadioInstance radio;
    int rings = 0;
};

struct RadioTest : ComponentTest {
    // The action keeps a pointer to the fixture, so it must not run once the test has ended.
    engine::Action note(char letter) {
        return [this, letter] { heard += letter; };
    }

    // Puts a new asset into the global slot and returns a reference to that same object, so a
    // later change through the reference takes effect without another call. Calling it again
    // replaces the asset, after which earlier references must not be used.
    static UIConfigAsset& configure() {
        return *(PulsiraClasses::RuntimeValues::configAsset() = std::make_shared<UIConfigAsset>());
    }

    std::string heard;
};

TEST_F(RadioTest, APlainListenerHearsBothKindsOfSendOfItsExactName) {
    Bell& bell = make<Bell>();
    const auto plain = PLSR::Listener("A", note('p'));
    PLSR::Listener(bell, "A", &Bell::ringTimes);
    // Names are compared by case, so this reaches nobody. The plain send below adds p and leaves
    // rings at 0; the send with 7 reaches both listeners, which makes "pp" and 7.
    PLSR::Send("a");
    PLSR::Send("A");
    PLSR::Send("A", {7});
    EXPECT_EQ(heard, "pp");
    EXPECT_EQ(bell.rings, 7);
    EXPECT_EQ(plain.assignedArguments().at(0).as<int>(), 7);
}

TEST_F(RadioTest, AListenerDisposedDuringASendStillHearsItAndCanBeRevived) {
    PulsiraRadioSystem::Listener second;
    // The final true makes this listener fire once. Were it still there after the revival below,
    // it would dispose second again during the third send, the fourth would go unheard and heard
    // would end as "ss" instead of "sss".
    PLSR::Listener("A", [&] { second.Dispose(); }, true);
    second = PLSR::Listener("A", note('s'));
    PLSR::Send("A");
    PLSR::Send("A");
    EXPECT_EQ(heard, "s");
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("has not been initialized")));

    second.InitializeEvent();
    PLSR::Send("A");
    PLSR::Send("A");
    EXPECT_EQ(heard, "sss");
}

TEST_F(RadioTest, ListenersAndValuesEndWithTheirContext) {
    Bell& bell = make<Bell>();
    PLSR::Listener("A", note('a'), false, bell);
    PLSR::Responder("Bell", [&bell] { return &bell; }, bell);
    EXPECT_EQ(PLSR::GetValue<engine::Ref<Bell>>("Bell").get(), &bell);

    // Both registrations were made with bell as their context, so they must end with its object;
    // otherwise the responder would go on handing out a pointer to a destroyed Bell.
    bell.object().destroyNow();
    PLSR::Send("A");
    EXPECT_EQ(heard, "");
    EXPECT_EQ(PulsiraRadioSystem::PulsiraRadio::ListenerCount(), 0);
    EXPECT_FALSE(PLSR::ValueExists("Bell"));
}

TEST_F(RadioTest, ANameHasOneResponderAndItsValueOneType) {
    const auto first = PLSR::Responder("X", [] { return 1; });
    EXPECT_THROW(PLSR::Responder("X", [] { return 2; }), std::logic_error);
    EXPECT_EQ(PLSR::GetValue<int>("X"), 1);
    // A read must ask for the type that was published: the int 1 is refused as a bool, not
    // converted to true.
    EXPECT_THROW(PLSR::GetValue<bool>("X"), std::invalid_argument);

    first.Dispose();
    // Once nobody answers, reading a single value falls back to false, while reading a list
    // throws.
    EXPECT_FALSE(PLSR::GetValue<bool>("X"));
    configure().logPulsiraErrors = true;
    EXPECT_THROW(PLSR::GetValues<Bell>("X"), std::invalid_argument);
    EXPECT_THAT(logs.takeErrors(), ElementsAre("No responder was found that listens to the event: X"));
}

TEST_F(RadioTest, APublishedListCanGrowAndIsReadByType) {
    Bell& bell = make<Bell>();
    PLSR::Responder("Things", [&] { return PulsiraRadioSystem::ObjectList{bell.object()}; });
    EXPECT_FALSE(PulsiraRadioSystem::PulsiraRadio::ExistingResponderListMatchCheck("Things", {bell}));
    PulsiraRadioSystem::PulsiraRadio::AdjustResponderList("Things", {bell});
    // The list now holds the object and its component, and both count as Tracked. Read as Bell,
    // the same list has the component at index 0.
    EXPECT_EQ(PLSR::GetValues<engine::Tracked>("Things").size(), 2);
    EXPECT_EQ(PLSR::GetValues<Bell>("Things").at(0).get(), &bell);
}

TEST_F(RadioTest, TerminationSparesOnlyTheManagersOwnValue) {
    PLSR::Listener("A", note('a'));
    PLSR::Responder("X", [] { return 1; });
    PLSR::Responder("PulsiraSingleton", [] { return 2; });
    PulsiraRadioSystem::PulsiraRadio::Terminate();
    PLSR::Send("A");
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(PLSR::ValueExists("X"));
    EXPECT_TRUE(PLSR::ValueExists("PulsiraSingleton"));
}

TEST_F(RadioTest, BackIsIgnoredDuringTheButtonCooldown) {
    configure().defaultButtonsCooldown = 0.3f;
    PulsiraRadioSystem::broadcasts().BackButtonEvent.listen(note('b'));
    PLSR::Clickback();
    // No time has passed since the first press, so this one falls within the 0.3 seconds and is
    // dropped. After 0.35 seconds the third press counts, which gives two letters.
    PLSR::Clickback();
    stepSeconds(0.35);
    PLSR::Clickback();
    EXPECT_EQ(heard, "bb");
}

TEST_F(RadioTest, TheDebugLogNamesOnlyWhatItsFiltersLetThrough) {
    using PulsiraClasses::InlineEvent;
    UIConfigAsset& config = configure();
    config.logListenerCreation = config.logEventSend = config.logResponderRead = true;
    PLSR::Listener("Quiet", note('q'));
    // The three log switches have no effect as long as debuggingActive is false.
    EXPECT_THAT(logs.takeInfos(), ElementsAre());

    config.debuggingActive = true;
    // A creation filter names the only events to log; the other filters name those to leave out.
    const struct {
        std::vector<InlineEvent> creationLogFilter;
        std::vector<std::string> created;
    } creations[] = {
        {{}, {"A", "B"}},
        {{InlineEvent::parse("A")}, {"A"}},
        {{InlineEvent::parse("A"), InlineEvent::parse("A")}, {"A"}},
        {{InlineEvent::parse("A"), InlineEvent::parse("B")}, {}},
    };
    // The filter's entries apply together, not as alternatives: A listed twice still lets A
    // through, but A and B let nothing through, since no event has both names.
    for (const auto& [filter, created] : creations) {
        config.creationLogFilter = filter;
        PLSR::Listener("A", note('a'));
        PLSR::Listener("B", note('b'));
        std::vector<std::string> expected(created.size());
        std::ranges::transform(created, expected.begin(), [](const std::string& name) {
            return "Listener Initialization: [" + name + "]";
        });
        EXPECT_EQ(logs.takeInfos(), expected);
    }

    config.sendLogFilter = {InlineEvent::parse("A")};
    heard.clear();
    PLSR::Send("A");
    PLSR::Send("B", {7, "x"});
    PLSR::Send("Quiet");
    // The four rows above each left a listener on A and on B, so one send adds four letters. The
    // send filter hides A from the log, not from its listeners.
    EXPECT_EQ(heard, "aaaabbbbq");
    EXPECT_THAT(logs.takeInfos(), ElementsAre("Event Sent: [B] | Args: 7, x",
                                              "Event Sent: [Quiet] | No additional arguments."));

    PLSR::Responder("Read", [] { return 1; });
    PLSR::Responder("Unread", [] { return 2; });
    config.responderReadFilter = {"Unread"};
    EXPECT_EQ(PLSR::GetValue<int>("Read") + PLSR::GetValue<int>("Unread"), 3);
    EXPECT_THAT(logs.takeInfos(), ElementsAre("Responder Read: [Read]"));
}

TEST_F(RadioTest, ATemplateRelaysAnEventAfterARealTimeDelay) {
    engine::registerType<Bell>();
    make<UIManager>();
    Bell& bell = *spawn(R"(<Object><Bell><radio><listeners>
        <Listener eventToHear="Knock" eventToPerform="ring"><senderInstances>
          <Sender eventToSend="Answer" useArgs="true" intArgs="4, 5" useDelay="true" delay="0.5"/>
        </senderInstances></Listener>
      </listeners></radio></Bell></Object>)")
                      .get<Bell>();
    std::vector<int> numbers;
    PLSR::Listener("Answer",
                   [&](const PLSR::Arguments& args) { numbers = args.at(2).as<std::vector<int>>(); });
    bell.radio.Initialize(bell);
    // The Knock sent after Dispose must go unheard and the doubled Initialize must register once,
    // or rings would be 2 or more below.
    bell.radio.Dispose();
    PLSR::Send("Knock");
    bell.radio.Initialize(bell);
    bell.radio.Initialize(bell);
    engine::time::setScale(0);

    PLSR::Send("Knock");
    EXPECT_EQ(bell.rings, 1);
    stepSeconds(0.4);
    EXPECT_TRUE(numbers.empty());
    // Completes the 0.5 second delay, 0.4 + 0.1, though game time is stopped throughout.
    stepSeconds(0.1);
    EXPECT_THAT(numbers, ElementsAre(4, 5));
}

} // namespace
