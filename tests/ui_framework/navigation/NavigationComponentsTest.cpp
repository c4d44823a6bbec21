/*
 * Checks the components that order drawing, set a first state, group radios and ask for menus.
 * Each test spawns a small object tree from XML, steps frames where the components need them to
 * act, and then reads the result from the objects themselves or from recorded events and menu
 * requests. The radio box and the menu invokers need a manager, so it is started before they are
 * spawned.
 */
#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "support/FrameworkTest.h"
#include "ui_framework/events/UIRadioBox.h"
#include "ui_framework/navigation/UIMenuInvoker.h"

#include <stdexcept>

using namespace Corvane::Pulsira;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using NavigationComponentsTest = FrameworkTest;

TEST_F(NavigationComponentsTest, ASorterDrawsItsTreeInOneLayerAndCountsCanvasesApart) {
    spawn(R"(<Object><Object name="Sorted" scale="0.5 2 1">
        <UIChildrenRenderSorter startingIndex="5" sortingLayerName="Foreground" workInPlayMode="true"/>
        <VectorImage/>
        <Object name="A" scale="3"><VectorImage/><Object name="Deep" scale="3"><VectorImage/></Object></Object>
        <Object name="Lifted"><Canvas/></Object>
        <Object name="Off" active="false"><VectorImage/></Object>
        <Object name="B"><VectorImage/><Object><Canvas/></Object></Object>
      </Object>
      <Object name="Idle"><UIChildrenRenderSorter sortingLayerName="Foreground"/>
        <Object name="Kept" scale="3"><VectorImage/></Object>
      </Object></Object>)");
    // Lets the sorter run. It numbers drawn images depth first from 5 and canvases in a count of
    // their own that also starts at 5, so Lifted takes no number away from B. Inactive objects are
    // passed over, and a sorter without workInPlayMode changes nothing.
    stepFrames(1);

    const auto order = [](std::string_view name) {
        const auto* drawn = named(name).get<engine::Renderer>();
        return std::pair(std::string(drawn->sortingLayer().name()), drawn->sortingOrder());
    };
    EXPECT_THAT(order("Sorted"), Pair("Foreground", 5));
    EXPECT_THAT(order("A"), Pair("Foreground", 6));
    EXPECT_THAT(order("Deep"), Pair("Foreground", 7));
    EXPECT_THAT(order("B"), Pair("Foreground", 8));
    EXPECT_THAT(order("Lifted"), Pair("Foreground", 5));
    // This canvas object has no name, so it is reached through its parent.
    EXPECT_EQ(named("B").children().front()->get<engine::Canvas>()->sortingOrder(), 6);
    EXPECT_THAT(order("Off"), Pair("Default", 0));
    EXPECT_THAT(order("Kept"), Pair("Default", 0));

    // Each child grows by as much as the sorter is scaled away from 1 on each axis, shrunk or grown.
    for (std::string_view child : {"A", "Lifted", "Off", "B"}) {
        // The offsets are 0.5, 1 and 0, and they are added to 1 and not to the child's own scale:
        // A started at 3 and still ends at 1.5, 2, 1. Only direct children are set, the inactive
        // one included, so Deep keeps its 3.
        EXPECT_EQ(named(child).localScale(), engine::Vec3(1.5f, 2, 1)) << child;
    }
    EXPECT_EQ(named("Deep").localScale(), engine::Vec3(3));
    EXPECT_EQ(named("Kept").localScale(), engine::Vec3(3));
}

TEST_F(NavigationComponentsTest, AFirstStateSnapsItsTargetToTheEndOnlyOnTheFirstEnable) {
    spawn(R"(<Object><Object name="Badge"><Rect/>
        <UIElementFirstState>
          <animationAsset><animations><Tween position="0 0 to 40 0" duration="2"/></animations></animationAsset>
        </UIElementFirstState>
      </Object>
      <Object name="Elsewhere"><Rect/>
        <UIElementFirstState otherObject="Moved">
          <animationAsset><animations><Tween position="0 0 to 0 -30" duration="2"/></animations></animationAsset>
        </UIElementFirstState>
      </Object>
      <Object name="Moved"><Rect/></Object></Object>)");
    const auto at = [](std::string_view name) { return the<engine::Rect>(name).anchoredPosition(); };
    // Two frames are far less than the 2 s of the tweens, so an end position reached here was set
    // at once and not played.
    stepFrames(2);
    EXPECT_EQ(at("Badge"), engine::Vec2(40, 0));
    EXPECT_EQ(at("Moved"), engine::Vec2(0, -30));
    // With otherObject given, the component's own object is left alone.
    EXPECT_EQ(at("Elsewhere"), engine::Vec2(0, 0));

    // Moves the badge off its end position, so that a second snap on enabling it again would show.
    the<engine::Rect>("Badge").setAnchoredPosition({0, 0});
    named("Badge").setActive(false);
    named("Badge").setActive(true);
    stepFrames(2);
    EXPECT_EQ(at("Badge"), engine::Vec2(0, 0));
}

TEST_F(NavigationComponentsTest, ARadioBoxHearsWhileEnabledAndSendsFromEveryRadioOfAName) {
    startManager();
    auto& box = *spawn(R"(<Object><UIRadioBox><radioInstances>
        <Radio radioName="Door" initializationMethod="OnEnable" disposalMethod="OnDisable">
          <listeners><Listener eventToHear="Knock"><senderInstances><Sender eventToSend="Answer"/></senderInstances>
          </Listener></listeners>
          <senders><Sender eventToSend="Bell"/></senders>
        </Radio>
        <Radio radioName="Door"><senders><Sender eventToSend="Chime"/></senders></Radio>
        <Radio radioName="door"><senders><Sender eventToSend="Whisper"/></senders></Radio>
      </radioInstances></UIRadioBox></Object>)")
                     .get<UIRadioBox>();
    stepFrames(1);
    listenTo({"Answer", "Bell", "Chime", "Whisper"});

    PLSR::Send("Knock");
    box.object().setActive(false);
    PLSR::Send("Knock");
    box.object().setActive(true);
    PLSR::Send("Knock");
    // Two answers for three knocks: the one sent while the box was disabled is lost and not kept
    // for later. The radio's own sender stays silent, since it fires only on request.
    EXPECT_THAT(heard, ElementsAre("Answer", "Answer"));

    heard.clear();
    // Sends from both radios called Door in their listed order; the lower-case one is a different
    // name and is reached below by index.
    box.SendAllRadioEventsAtName("Door");
    box.SendAllRadioEventsAt(2);
    EXPECT_THAT(heard, ElementsAre("Bell", "Chime", "Whisper"));
    EXPECT_THROW(box.SendAllRadioEventsAt(3), std::out_of_range);
}

TEST_F(NavigationComponentsTest, MenuInvokersAskForTheirMenusByFullNameInTheirOrder) {
    startManager();
    auto& invoker = *spawn(R"(<Object><UIMenusInvoker menusControl="Game_End, hide ErrorPrompt"/>
        <UIMenuInvoker target="SkipTutorial"/></Object>)")
                         .get<UIMenusInvoker>();
    std::vector<std::pair<std::string, bool>> asked;
    // Records each request as the menu's full name and whether to show it. The name arrives as a
    // view, so it is copied into a string.
    PulsiraRadioSystem::broadcasts().UIViewEvent.listen(
        [&asked](std::string_view menu, bool show) { asked.emplace_back(menu, show); });

    // An entry that starts with hide asks for the menu to be hidden, and a bare name asks for it
    // to be shown.
    invoker.PerformAll();
    invoker.Perform(1);
    invoker.object().get<UIMenuInvoker>()->Hide();
    EXPECT_THAT(asked,
                ElementsAre(Pair("Menus - Game_End", true), Pair("Prompts - ErrorPrompt", false),
                            Pair("Prompts - ErrorPrompt", false), Pair("Prompts - SkipTutorial", false)));

    asked.clear();
    // An index past the end throws before any request goes out.
    EXPECT_THROW(invoker.Perform(2), std::out_of_range);
    EXPECT_THAT(asked, IsEmpty());
}

} // namespace
