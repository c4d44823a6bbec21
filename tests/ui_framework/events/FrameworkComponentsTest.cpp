/*
 * Exercises the parts that sit around the manager: references into its catalogues, event trees,
 * listeners, timed events, published lists, audio and the back button. Most tests describe a
 * manager or components in XML, trigger them by event or direct call, and compare the names
 * collected in the heard list, in order, with those expected. Expected errors are taken from the
 * log as the test goes, so each check sees only what came since the last one. Many cases depend on
 * what exists first, such as a listener before its manager or the first of several lists. The
 * final test covers plain string helpers and needs no fixture.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "support/FrameworkTest.h"
#include "ui_framework/PulsiraExtensions.h"
#include "ui_framework/definitions/InlineAudioList.h"
#include "ui_framework/definitions/InlineEvent.h"
#include "ui_framework/definitions/InlineMenu.h"
#include "ui_framework/events/UIEventionBox.h"
#include "ui_framework/manager/UIManager.h"

using namespace Corvane::Pulsira;
using PulsiraClasses::InlineMenu;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using FrameworkComponentsTest = FrameworkTest;

TEST_F(FrameworkComponentsTest, AReferenceTakesItsNameFromTheCatalogueAndKeepsItsOwnWithoutOne) {
    // With no manager there is no catalogue to ask, so the id serves as the name. The same happens
    // below for an entry that has no name of its own.
    EXPECT_EQ(InlineMenu::parse("end").Name(), "end");
    startManager(R"(<menusAssets><Asset categoryPrefix="Menus">
        <menus><Menu id="end" name="Game_End"/><Menu id="unnamed"/></menus></Asset></menusAssets>)");
    EXPECT_EQ(InlineMenu::parse("end").Name(), "Menus - Game_End");
    EXPECT_EQ(InlineMenu::parse("unnamed").Name(), "unnamed");

    const UIManager& manager = *UIManager::Instance();
    EXPECT_THAT(manager.GetMenusDefinitions(), SizeIs(1));
    EXPECT_TRUE(manager.GetMenusAsset("Menus")->EmptyStringError());
    // Category prefixes are matched with their case.
    EXPECT_EQ(manager.GetMenusAsset("menus"), nullptr);
    EXPECT_FALSE(manager.GetEventDefinitions().at(0).IsValid());
}

TEST_F(FrameworkComponentsTest, ACatalogueNamesEachIdThatStandsTwiceAndAReferenceTellsAnIdThatNoneHolds) {
    // Without a manager only a reference without an id misses nothing.
    EXPECT_TRUE(InlineMenu::parse("stray").MenuOrManagerMissing());
    // An empty reference points at nothing, so nothing can be missing.
    EXPECT_FALSE(InlineMenu{}.MenuOrManagerMissing());

    startManager(R"(<menusAssets><Asset categoryPrefix="Menus"><menus>
        <Menu id="a" name="One"/><Menu id="b" name="Two"/><Menu id="a" name="Three"/><Menu id="c" name="Four"/>
        <Menu id="b" name="Five"/></menus></Asset></menusAssets>
      <eventsAssets><Asset><eventNames><Event id="k" name="Knock"/><Event id="k" name="Tap"/></eventNames>
        </Asset></eventsAssets>
      <audiosAsset><Asset><audioLists><List name="Tick" audioClips="Audio/Interface/UI_Toggle"/>
        <List name="Tock" id="Tick" audioClips="Audio/Interface/UI_Toggle"/></audioLists></Asset></audiosAsset>)");
    const UIManagerDataAsset& data = UIManager::Instance()->data();
    // Reports come grouped by id in the order in which each id first appears: both holders of a,
    // then both of b, although the entries alternate. The unique c is left out. In the audio asset
    // the first list has no id and uses its name, so it clashes with the second list's id.
    data.menusAssets.at(0)->FindDuplicateIDS();
    data.eventsAssets.at(0)->FindDuplicateIDS();
    data.audiosAsset.at(0)->FindDuplicateIDS();
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("Menu One has a duplicate id of a", "Menu Three has a duplicate id of a",
                            "Menu Two has a duplicate id of b", "Menu Five has a duplicate id of b",
                            "Event Knock has a duplicate id of k", "Event Tap has a duplicate id of k",
                            "Event Tick has a duplicate id of Tick",
                            "Event Tock has a duplicate id of Tick"));

    EXPECT_FALSE(InlineMenu::parse("c").MenuOrManagerMissing());
    // Entries are found by id and not by name: Four is the name of the entry whose id is c.
    EXPECT_TRUE(InlineMenu::parse("Four").MenuOrManagerMissing());
    EXPECT_FALSE(PulsiraClasses::InlineEvent::parse("k").EventOrManagerMissing());
    EXPECT_TRUE(PulsiraClasses::InlineEvent::parse("Knock").EventOrManagerMissing());
    EXPECT_FALSE(PulsiraClasses::InlineAudioList::parse("Tick").AudioListOrManagerMissing());
    EXPECT_TRUE(PulsiraClasses::InlineAudioList::parse("Tack").AudioListOrManagerMissing());
}

TEST_F(FrameworkComponentsTest, TreesRelayUntilTheFirstManagerEnds) {
    engine::Object& manager = startManager(R"(<eventsAssets><Asset>
        <eventNames><Event id="a" name="Knock"/></eventNames>
        <eventTrees>
          <Tree eventTreeName="a" triggerableEvents="One, Two"/>
          <Tree eventTreeName="One" triggerableEvents="One"/>
        </eventTrees></Asset></eventsAssets>)");
    // The second tree would trigger the very event that it listens to and relay it without end, so
    // it is reported.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("possible stack overflow")));
    // A second manager is refused while the first is registered, and destroying it must leave the
    // first one's trees working, which the next send proves.
    spawn("<Object><UIManager/></Object>").destroyNow();
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("'PulsiraSingleton' is already registered")));
    listenTo({"One", "Two"});
    // The first tree is declared with the id a, which resolves to Knock. Trees relay a send that
    // has arguments, unlike the listeners in the next test.
    PLSR::Send("Knock", {1});
    EXPECT_THAT(heard, ElementsAre("One", "Two"));

    manager.destroyNow();
    PLSR::Send("Knock");
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_FALSE(UIManager::ManagerInitialized());
}

TEST_F(FrameworkComponentsTest, AListenerWaitsForTheManagerAndHearsOnlyPlainSends) {
    const std::string listener = R"xml(<Object><UIGameEventSender/><UIGameEventListener><listeners>
        <Listener eventToHear="Knock" eventToPerform="SendEvent(Answer)"/>
      </listeners></UIGameEventListener></Object>)xml";
    spawn(listener);
    // Destroyed while it still waits for a manager. If it stayed in the queue, the last send would
    // be answered twice.
    spawn(listener).destroyNow();
    listenTo({"Answer"});
    // No manager exists yet, so the waiting listener does not hear this one.
    PLSR::Send("Knock");
    startManager();
    stepFrames(1);
    PLSR::Send("Knock", {1});
    EXPECT_THAT(heard, IsEmpty());
    PLSR::Send("Knock");
    EXPECT_THAT(heard, ElementsAre("Answer"));
}

TEST_F(FrameworkComponentsTest, EventionsFireOnceOrRestartAndOutliveTheirBox) {
    const auto entry = [](std::string_view name, std::string_view attributes) {
        return fmt::format(R"(<Entry eventName="{0}" {1}>
            <radioInstance><senders><Send eventToSend="{0}"/></senders></radioInstance></Entry>)",
                           name, attributes);
    };
    auto& box =
        *spawn("<Object><UIEventionBox><eventionEvents>" + entry("Once", "") +
               entry("Again", R"(once="false" delay="0.5")") +
               entry("Bye", R"(timing="OnDestroy" delay="9")") + "</eventionEvents></UIEventionBox></Object>")
             .get<UIEventionBox>();
    listenTo({"Once", "Again", "Bye"});
    // Again is fired at 0 s and, before its 0.5 s are over, once more at 0.4 s, which moves it to
    // 0.9 s. Once ignores the second round, because entries fire a single time unless told
    // otherwise.
    for (int round = 0; round < 2; ++round) {
        box.FireEventManuallyAtIndex(0);
        box.FireEventManuallyAtName("Again");
        stepSeconds(0.4);
    }
    EXPECT_THROW(box.FireEventManuallyAtIndex(3), std::out_of_range);
    // This is at 0.8 s. Bye goes out without its delay of 9 s, and Again still arrives at 0.9 s
    // although its box is gone, which gives the order checked below.
    box.object().destroyNow();
    stepSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("Once", "Bye", "Again"));
}

TEST_F(FrameworkComponentsTest, ListsOfOneTypeJoinAndGoWithTheFirst) {
    const auto publish = [this](std::string_view element) -> engine::Object& {
        return spawn(fmt::format(R"(<Object><Rect/><Image/><UIResponderList><responders>
            <List responderName="Lamps" responderObjects="{}"/></responders></UIResponderList></Object>)",
                                 element));
    };
    engine::Object& first = publish(".:Image");
    engine::Object& second = publish(".:Image");
    // Publishes the object itself where the name already holds images, so it is turned away. Its
    // destruction must not take down the list that the first two share.
    publish(".").destroyNow();
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("mismatched types"), HasSubstr("already registered")));
    EXPECT_THAT(PLSR::GetValues<engine::Image>("Lamps"),
                ElementsAre(first.get<engine::Image>(), second.get<engine::Image>()));
    // The first publisher owns the name: the list goes with it, even though the second publisher
    // is still alive.
    first.destroyNow();
    EXPECT_FALSE(PLSR::ValueExists("Lamps"));
}

TEST_F(FrameworkComponentsTest, AudioListsPlayOnAPoolThatGrowsOnlyWhenBusy) {
    startManager(R"(<audiosAsset><Asset><audioLists>
        <List name="Tick" audioClips="Audio/Interface/UI_Toggle" mixerCategory="UI1" volume="0.5"/>
        <List name="Lost" audioClips="Audio/Interface/UI_Toggle" mixerCategory="UI2"/>
      </audioLists></Asset></audiosAsset>)");
    spawn(R"(<Object><UIEffector><mixerAsset><mixerDefinitions>
        <Mixer category="UI1" mixer="Quiet"/><Mixer category="UI2"/>
      </mixerDefinitions></mixerAsset></UIEffector></Object>)");
    // Two ticks at once need two sources. Lost has a category without a mixer and takes no source,
    // and the lower-case name is not found.
    for (const char* name : {"Tick", "Tick", "Lost", "tick"}) {
        PulsiraRadioSystem::PulsiraRadio::PlayAudio(name);
    }
    stepSeconds(1);
    // The earlier clips are over by now, so this play reuses the first source and the pool stays
    // at two.
    PulsiraRadioSystem::PulsiraRadio::PlayAudio("Tick");

    const auto sources = engine::scenes().findAll<engine::AudioSource>();
    ASSERT_THAT(sources, SizeIs(2));
    EXPECT_TRUE(sources[0]->isPlaying());
    EXPECT_EQ(sources[0]->volume, 0.5f);
    EXPECT_EQ(sources[0]->group.name(), "Quiet");
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("category: UI2."), "Audio list with name tick not found!"));
}

TEST_F(FrameworkComponentsTest, AnAdapterThatDisablesItselfAnswersOneBack) {
    show(R"xml(<Object><UIGameEventSender/>
        <UIBackButtonAdapter startingStatus="true" autoDisable="true" actionToPerform="SendEvent(Back)"/>
      </Object>)xml");
    listenTo({"Back"});
    PLSR::Clickback();
    // The adapter switched itself off after the first back, so this one goes unanswered.
    PLSR::Clickback();
    EXPECT_THAT(heard, ElementsAre("Back"));
}

TEST(PulsiraExtensions, ChangeTheCaseOfNames) {
    // Underscores, dashes and spaces end a word, and a doubled dash adds no empty one. The rest of
    // each word becomes lower case, and the accented letter is raised too.
    EXPECT_EQ(PulsiraExtensions::ToPascalCase("hello_bIG--world éclair"), "HelloBigWorldÉclair");
    // Each capital starts a new word, so a run such as ABC is split into single letters.
    EXPECT_EQ(PulsiraExtensions::ToKebabCase("HelloWorldABC"), "hello-world-a-b-c");
    EXPECT_EQ(PulsiraExtensions::ToCamelCase("HelloWorld"), "helloWorld");
    EXPECT_EQ(PulsiraExtensions::ToCamelCase(""), "");
}

} // namespace
