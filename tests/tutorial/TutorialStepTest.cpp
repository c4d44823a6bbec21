/*
 * Tests how tutorial steps count, save, reset and follow one another, mostly without their
 * overlay. A test defines its rows, calls start to make the handlers, and posts the notifications
 * that the game would send. Results are read from the handler, from the saved row or from the
 * services that the step informs. Nearly every row uses "superclear"; the chained test opens a
 * "center" card, because it depends on that card being closed.
 */
#include "platform/Platform.h"
#include "run/roster/PlayerCharacter.h"
#include "tutorial/TutorialElement.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialKinds.h"
#include "tutorial/TutorialPanel.h"

#include "engine/ui/Button.h"

using testing::ElementsAre;

namespace {

using TutorialStepTest = TutorialFixture;

// Only the ID is filled in, which is what a row limited to one character is matched against.
CharacterPtr character(std::string_view id) {
    auto made = std::make_shared<PlayerCharacter>();
    made->id = id;
    return made;
}

TEST_F(TutorialStepTest, AStepCountsToItsGoalSavingEachFractionAndThenTheCompletion) {
    define("slice||||TutorialLevelStart|none|none|superclear|NONE|3");
    start();
    std::vector<std::string> rows;
    for (int start = 0; start < 3; ++start) {
        NotificationServer::postNotification("GameDidStartNotification");
        // Saved state is read after each notification, which shows that progress is written at
        // every count and not only at the end.
        rows.push_back(saved("slice"));
    }
    // The first field is the completion flag, the second the progress and the last the count. One
    // of three saves 0.3333333, but the completed step saves 100, not 1.
    EXPECT_THAT(rows, ElementsAre("0,0.3333333,0,1", "0,0.6666667,0,2", "1,100,0,3"));
    // The step was defined as "slice", so looking it up as "SLICE" shows that case does not
    // matter.
    EXPECT_TRUE(TutorialController::hasCompleted("SLICE"));
}

TEST_F(TutorialStepTest, TriggersBeforeTheStepBeforeIsCompleteAreNotCounted) {
    define("first||||TutorialDeath|none|none|superclear|NONE|1");
    define("second||||TutorialLevelStart|first|none|superclear|NONE|1");
    start();
    // "second" names "first" as the step before it, so this start is dropped and not kept for
    // later.
    NotificationServer::postNotification("GameDidStartNotification");
    EXPECT_EQ(handler("second").basicCounter, 0);
    // The row of "first" names no character, so ivon's death completes it. The same start
    // notification then counts for "second".
    NotificationServer::postNotification("CharacterDied", character("ivon"));
    NotificationServer::postNotification("GameDidStartNotification");
    EXPECT_TRUE(handler("second").isCompleted);
}

TEST_F(TutorialStepTest, AResetForgetsTheStepAndItsProgress) {
    define("once||||TutorialLevelStart|none|none|superclear|NONE|1");
    start();
    NotificationServer::postNotification("GameDidStartNotification");
    ASSERT_EQ(handler("once").progress(), 100);

    controller().clearState();
    EXPECT_FALSE(handler("once").isCompleted);
    EXPECT_EQ(handler("once").progress(), 0);
    // The saved row is reset to zeros and not removed.
    EXPECT_EQ(saved("once"), "0,0,0,0");
    // It still listens, and counts afresh.
    NotificationServer::postNotification("GameDidStartNotification");
    EXPECT_TRUE(handler("once").isCompleted);
}

TEST_F(TutorialStepTest, TheRailroadsEndIsToldToTheAttributionServiceOnlyWhileItTracks) {
    // The ID matches the value that the fixture stores under tutorialIdForRailroadComplete, which
    // makes this step the railroad's end. A goal of 2 gives a half-way point to check.
    define("railroad||||TutorialLevelStart|none|none|superclear|NONE|2");
    start();
    platform::Attribution& attribution = platform::attribution();
    ASSERT_FALSE(attribution.isTracking());
    // Tracking is off by default, so it is switched on before the step can complete.
    attribution.start();
    NotificationServer::postNotification("GameDidStartNotification");
    EXPECT_TRUE(attribution.loggedEvents().empty()) << "half way is no end";
    NotificationServer::postNotification("GameDidStartNotification");
    ASSERT_EQ(attribution.loggedEvents().size(), 1);
    const platform::Attribution::Event& sent = attribution.loggedEvents().back();
    EXPECT_EQ(sent.name, "af_tutorial_completion");
    EXPECT_THAT(sent.fields, ElementsAre(std::pair<std::string, std::string>("af_success", "True"),
                                         std::pair<std::string, std::string>("af_tutorial_id", "railroad"),
                                         std::pair<std::string, std::string>("af_content", "railroad")));

    // A player the service may not follow is not reported.
    controller().clearState();
    attribution.setPlayerAge(12);
    NotificationServer::postNotification("GameDidStartNotification");
    NotificationServer::postNotification("GameDidStartNotification");
    EXPECT_TRUE(TutorialController::hasCompleted("railroad"));
    // The step completed again, but the only event is still the one sent before the age was set.
    EXPECT_EQ(attribution.loggedEvents().size(), 1);
}

/// Whether a step completes on one notification, given what came before.
struct KindCase {
    // The row's fields after the ID and three empty ones, which the test puts in front.
    std::string_view row;
    std::string_view notification;
    engine::Value payload;
    bool completes;
};

TEST_F(TutorialStepTest, EachKindCountsOnlyTheTriggersThatAreItsOwn) {
    // Near pairs show what decides a count. With "brisa" in the last field only her death counts,
    // and without it delvi's does too. Crystals are compared as a balance: 499 is short of 500,
    // while a single 730 completes the step. An empty payload is enough for a bought character but
    // not for a spawned one.
    const KindCase cases[] = {
        {"TutorialDeath|none|none|superclear|NONE|1|0|no||brisa", "CharacterDied", character("delvi"), false},
        {"TutorialDeath|none|none|superclear|NONE|1|0|no||brisa", "CharacterDied", character("brisa"), true},
        {"TutorialDeath|none|none|superclear|NONE|1", "CharacterDied", character("delvi"), true},
        {"TutorialCharacterSpawned|none|none|superclear|NONE|1", "CharacterSpawnFinished", {}, false},
        {"TutorialCharacterBought|none|none|superclear|NONE|1", "CharacterBought", {}, true},
        {"TutorialLevelBought|none|none|superclear|NONE|1|0|no|cave02", "TutorialLevelBought",
         std::string("sea01"), false},
        {"TutorialLevelBought|none|none|superclear|NONE|1|0|no|cave02", "TutorialLevelBought",
         std::string("cave02"), true},
        {"TutorialCrystalsCollected|none|none|superclear|NONE|500", "CrystalCountDidChange",
         std::int64_t{499}, false},
        {"TutorialCrystalsCollected|none|none|superclear|NONE|500", "CrystalCountDidChange",
         std::int64_t{730}, true},
        {"TutorialStartGame|none|none|superclear|NONE|1", "GameStart", {}, true},
        {"TutorialSwipeLeft|none|none|superclear|NONE|1", "PlayerDidMoveRightNotification", {}, false},
        {"TutorialViewHubWithTickets|none|none|superclear|NONE|1", "ReturnToHub", {}, false},
        {"TutorialHowToSelectTeam|none|none|superclear|NONE|1", "GameStart", {}, false},
    };
    int number = 0;
    for (const KindCase& each : cases) {
        const std::string id = fmt::format("case{}", ++number);
        define(fmt::format("{}||||{}", id, each.row));
        controller().clearState();
    }
    start();
    // Numbering starts again so that each case finds the handler defined for it, "case1" for the
    // first row and so on.
    number = 0;
    for (const KindCase& each : cases) {
        const std::string id = fmt::format("case{}", ++number);
        // Only this case's step may hear its notification.
        for (int other = 1; other <= static_cast<int>(std::size(cases)); ++other) {
            // Several cases share a notification. If the others kept listening, delvi's death in
            // the first case would already complete the third, which accepts anyone.
            if (other != number && !handler(fmt::format("case{}", other)).isCompleted) {
                handler(fmt::format("case{}", other)).stopCheckingForProgress();
            }
        }
        // Needed because earlier rounds have stopped this handler along with the others.
        handler(id).startCheckingForProgress();
        NotificationServer::postNotification(each.notification, each.payload);
        EXPECT_EQ(handler(id).isCompleted, each.completes) << each.row << " on " << each.notification;
        handler(id).stopCheckingForProgress();
    }
}

TEST_F(TutorialStepTest, ABalanceOnceReachedStaysReachedWhenItFalls) {
    define("rich||||TutorialStarsCollected|none|none|superclear|NONE|500");
    start();
    NotificationServer::postNotification("StarCountDidChange", std::int64_t{500});
    // The balance drops to 20, but the counter keeps the 500 it reached and the step stays
    // complete.
    NotificationServer::postNotification("StarCountDidChange", std::int64_t{20});
    EXPECT_TRUE(handler("rich").isCompleted);
    EXPECT_EQ(handler("rich").basicCounter, 500);
}

TEST_F(TutorialStepTest, AChainedStepFollowsTheClosingOfTheOneBefore) {
    // Must come before the close, since closings are recorded only from here on.
    hearClosedSteps();
    define("hello||||TutorialStartGame|none|none|center|NONE|1");
    define("after||||TutorialDefault|hello|none|superclear|NONE|1");
    start();
    NotificationServer::postNotification("GameStart");
    settle();
    // The trigger has fired and the card of "hello" is up, but "after" waits for the card to be
    // closed.
    EXPECT_FALSE(handler("after").isCompleted);
    TutorialPanel::instance()->closeTutorial();
    settle();
    // "after" completes without adding a closing of its own.
    EXPECT_THAT(closed, ElementsAre("hello"));
    EXPECT_TRUE(handler("after").isCompleted);
}

TEST_F(TutorialStepTest, ALevelRowMarksItsButtonOnceAndCountsAFrameLater) {
    define("pick||||TutorialLevelSelectItem|none|none|superclear|NONE|1|0|no|cave02");
    start();
    engine::Object& row = spawn(R"(<Object><Object name="Select"><Rect/><Button/></Object></Object>)");
    // Names the level and the button to be pointed at; the row below for "sea01" shares this
    // button and differs only in its level.
    const TutorialLevelRow shown{.levelPath = "cave02", .row = &row, .selectButton = row.findChild("Select")};
    NotificationServer::postNotification(
        "LevelSelectItemEnabled",
        TutorialLevelRow{.levelPath = "sea01", .row = &row, .selectButton = shown.selectButton});
    // The step asks for "cave02", so the other level's row leaves the button unmarked.
    EXPECT_FALSE(controller().GetTutorialElement("pick"));
    NotificationServer::postNotification("LevelSelectItemEnabled", shown);
    // Sent twice on purpose, since the same row may be enabled again. The button must still carry
    // the ID "pick" only once.
    NotificationServer::postNotification("LevelSelectItemEnabled", shown);
    // The count does not happen inside the notification, so the step is still open until frames
    // have passed.
    EXPECT_FALSE(handler("pick").isCompleted);
    stepFrames(2);
    EXPECT_TRUE(handler("pick").isCompleted);
    ASSERT_TRUE(controller().GetTutorialElement("pick"));
    // The element sits on the button itself and not on the row around it.
    EXPECT_EQ(&controller().GetTutorialElement("pick")->object(), shown.selectButton.get());
    EXPECT_THAT(shown.selectButton->get<TutorialElement>()->ftueIDList, ElementsAre("pick"));
}

} // namespace
