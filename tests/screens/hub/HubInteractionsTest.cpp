/*
 * Checks how the hub decides who offers what on a day and how claims survive. Configuration rows
 * define interactions, applyDayNumber draws a set for the day, and the set is saved with its claim
 * flags as one string under "hubCon". The order is to define the rows, load the state and then
 * hand over a day, since a saved id can only be resolved from a known definition. The later tests
 * put an interaction on a figure and watch its bubbles and poses.
 */
#include "screens/hub/HubInteractionController.h"

#include "core/config/CommandDispatch.h"
#include "progression/wallet/WealthController.h"
#include "screens/hub/HubCharacter.h"
#include "state/store/GameStateController.h"
#include "support/GameStateTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

namespace {

using Type = HubInteractionDefinition::HubInteractionType;

/// The hub's controller on a booted game state, with the wallet and the screens for its claims' chest and no
/// backend: a day is handed to it by hand.
class HubInteractionsTest : public GameStateTest {
protected:
    HubInteractionsTest() {
        spawnTemplate("Templates/Services/Screens");
        make<WealthController>().loadState();
        hub.bootstrap();
    }

    /// A row as the configuration holds it, its fields joined by "|".
    static void run(std::string_view row) {
        // ASSERT_TRUE returns from this helper alone, so a refused row is reported while the
        // calling test runs on.
        Command command = Command::fromLine(row, true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(command)) << row;
    }

    /// Every kind once, each on a character of its own but the television, which falls on Delvi.
    static void defineOneOfEach() {
        for (const std::string_view character : {"delvi", "ivon", "tamo", "brisa"}) {
            run(fmt::format("dailyHubInteraction|stand_{0}|DEFAULT|{0}|idle||cheer|", character));
        }
        run("dailyHubInteraction|board|STORYMENU|board|idle||cheer|");
        // With a single row for each of these kinds the random choice has one possible result, so
        // the tests can expect exact ids.
        run("dailyHubInteraction|talk|NARRATIVE|delvi|idle|talk_line|cheer|");
        run("dailyHubInteraction|tip|TUTORIAL|ivon|idle|tip_line|cheer|");
        run("dailyHubInteraction|gift|REWARD|tamo|idle|gift_line|cheer|crystals:30,stars:3");
        run("dailyHubInteraction|ticket|TICKET|brisa|idle|ticket_line|cheer|tickets:1");
        run("dailyHubInteraction|video|TELEVISION|delvi|idle||cheer|tickets:2");
    }

    std::vector<std::string> currentIds() const {
        std::vector<std::string> ids;
        for (const HubDefinitionPtr& entry : hub.currentInteractions()) {
            ids.push_back(entry ? entry->hubID : "(none)");
        }
        return ids;
    }

    static std::string saved() { return GameStateController::playerStringForKey("hubCon", "(nothing)"); }

    HubInteractionController& hub = make<HubInteractionController>();
};

TEST_F(HubInteractionsTest, ARowReadsItsFieldsByPositionAndAnUnknownKindIsSkippedWithAnError) {
    // Id and kind are matched without regard to case, and the character is stored in lower case.
    // What follows the reward becomes args, trimmed of its blanks.
    run("dailyHubInteraction|Gift_Tamo|reward|Tamo|idle|gift_line|cheer|crystals:30,stars:3| extra ");
    run("dailyHubInteraction|odd|DANCE|tamo|idle||cheer|");
    const HubDefinitionPtr gift = hub.hubDefinitionWithID("GIFT_TAMO");
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->hubType, Type::REWARD);
    EXPECT_EQ(gift->character, "tamo");
    EXPECT_EQ(gift->animIdle, "idle");
    EXPECT_EQ(gift->narrativeID, "gift_line");
    EXPECT_EQ(gift->animActive, "cheer");
    EXPECT_EQ(gift->reward, "crystals:30,stars:3");
    EXPECT_THAT(gift->args, ElementsAre("extra"));
    EXPECT_FALSE(hub.hubDefinitionWithID("odd"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("unknown kind 'dance'")));
}

TEST_F(HubInteractionsTest,
       EachDrawnInteractionReplacesItsCharactersEntryAndAnEarlierDrawWinsOverTheTelevision) {
    defineOneOfEach();
    hub.loadState();
    hub.applyDayNumber(1739);
    // The four DEFAULT entries give way one by one: talk takes Delvi's place, tip Ivon's, gift
    // Tamo's and ticket Brisa's, while board brings a character of its own. The video would need
    // Delvi, who is taken, so it does not appear.
    EXPECT_THAT(currentIds(), ElementsAre("talk", "tip", "gift", "ticket", "board"));
    // Day, three claim flags, the number of entries, then their ids. The first flag is the gift's
    // and the second the ticket's, as the claim tests below show.
    EXPECT_EQ(saved(), "1739,False,False,False,5,talk,tip,gift,ticket,board");
}

TEST_F(HubInteractionsTest, AKindWithoutACandidateIsLeftOutOfTheDrawWithAWarning) {
    run("dailyHubInteraction|stand_delvi|DEFAULT|delvi|idle||cheer|");
    run("dailyHubInteraction|stand_ivon|DEFAULT|ivon|idle||cheer|");
    run("dailyHubInteraction|talk|NARRATIVE|delvi|idle|talk_line|cheer|");
    // The only tip falls on Delvi, whom the dialogue took already.
    run("dailyHubInteraction|tip|TUTORIAL|delvi|idle|tip_line|cheer|");
    run("dailyHubInteraction|video|TELEVISION|ivon|idle||cheer|tickets:2");
    hub.loadState();
    hub.applyDayNumber(5);
    EXPECT_THAT(currentIds(), ElementsAre("talk", "video"));
    EXPECT_EQ(logs.takeWarnings().size(), 3U);
    EXPECT_FALSE(hub.getRandomInteraction(Type::TICKET));
}

TEST_F(HubInteractionsTest, TheSameDayKeepsItsDrawAndClaimsAndAnyOtherDayStartsAfresh) {
    defineOneOfEach();
    hub.loadState();
    hub.applyDayNumber(1739);
    hub.hubTicketWasClaimed("ticket");
    // Handing over the same day again keeps the claim; a fresh start would set the second flag
    // back to False and offer the ticket once more.
    hub.applyDayNumber(1739);
    EXPECT_TRUE(hub.hasClaimedTicket());
    EXPECT_EQ(saved(), "1739,False,True,False,5,talk,tip,gift,ticket,board");
    // A lower number is another day too.
    hub.applyDayNumber(1738);
    EXPECT_FALSE(hub.hasClaimedTicket());
    EXPECT_EQ(saved(), "1738,False,False,False,5,talk,tip,gift,ticket,board");
}

TEST_F(HubInteractionsTest, AClaimIsSavedAtOnceSoThatACrashCannotPayItTwice) {
    defineOneOfEach();
    hub.loadState();
    hub.applyDayNumber(1739);
    hub.hubRewardWasClaimed("gift");
    // No saveState is called before the reload, so the flag can only come from what the claim
    // wrote itself.
    reloadState();
    HubInteractionController& again = make<HubInteractionController>();
    again.bootstrap();
    defineOneOfEach();
    again.loadState();
    EXPECT_TRUE(again.hasClaimedRewards());
    EXPECT_EQ(again.dayNumber(), 1739);
    EXPECT_EQ(again.currentInteractions().size(), 5U);
}

TEST_F(HubInteractionsTest, SavingBeforeTheFirstLoadWritesNothingAndAnIdNoLongerDefinedLoadsAsAnEmptyEntry) {
    hub.saveState();
    EXPECT_EQ(saved(), "(nothing)");
    // Three ids are announced: gone, an empty one and board. The empty one is skipped, while the
    // undefined gone keeps a place as a null entry.
    GameStateController::setPlayerStringForKey("hubCon", "12,True,False,False,3,gone,,board");
    run("dailyHubInteraction|board|STORYMENU|board|idle||cheer|");
    hub.loadState();
    EXPECT_THAT(currentIds(), ElementsAre("(none)", "board"));
    EXPECT_TRUE(hub.hasClaimedRewards());
    hub.saveState();
    EXPECT_EQ(saved(), "12,True,False,False,2,board");
}

TEST_F(HubInteractionsTest, ARedefinedIdIsFoundAsItsNewRecordWhileTheOldOneCanStillBeDrawn) {
    run("dailyHubInteraction|gift|REWARD|tamo|idle|gift_line|cheer|crystals:30");
    run("dailyHubInteraction|gift|REWARD|ivon|idle|gift_line|cheer|crystals:50");
    EXPECT_EQ(hub.hubDefinitionWithID("gift")->character, "ivon");
    // The second argument lists characters to leave out. Without Ivon the new record cannot be
    // drawn, so only the older one for Tamo remains.
    const HubDefinitionPtr drawn = hub.getRandomInteraction(Type::REWARD, {"ivon"});
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->character, "tamo");
}

TEST(HubAwardText, AMalformedItemPaysNothingAndAnUnreadableAmountPaysNone) {
    // This test has no fixture, so it sets the log level itself for the errors to reach the
    // capture.
    ZDebug::SetLogLevel(ZDebug::LogLevel::All);
    LogCapture logs;
    EXPECT_THAT(HubInteractionController::awardsOf("crystals:30,,stars:lots"),
                Optional(ElementsAre("crystals:30", "stars:0")));
    // No text means an empty list, not a failure; nullopt is kept for an item without a colon,
    // which voids the good items beside it as well.
    EXPECT_THAT(HubInteractionController::awardsOf(""), Optional(IsEmpty()));
    EXPECT_EQ(HubInteractionController::awardsOf("crystals:30,tickets"), std::nullopt);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("invalid format: tickets")));
}

/// One figure of the game's own template, before any interaction has reached it.
class HubFigureTest : public HubInteractionsTest {
protected:
    // The members below are initialised after the base class but before this body, so the figure
    // is spawned while the hub has no interactions yet.
    HubFigureTest() {
        defineOneOfEach();
        hub.loadState();
        hub.applyDayNumber(1739);
    }

    engine::Object& part(std::string_view path) const { return *figureObject.findChild(path); }
    // Looks at the objects' own flags and requires both, as one pose has to go when the other
    // comes.
    bool cheers() const { return part("Poses/Cheer").isActiveSelf() && !part("Poses/Idle").isActiveSelf(); }

    engine::Object& figureObject = spawnTemplate("Templates/Hub/Figure");
    HubCharacter& figure = *figureObject.get<HubCharacter>();
};

TEST_F(HubFigureTest, ATicketIsClaimedOnlyByItsBubbleAndATapMeanwhileOnlyCheersOnce) {
    figure.reset(hub.hubDefinitionWithID("ticket"));
    EXPECT_TRUE(part("Bubbles/Ticket").isActiveSelf());
    EXPECT_FALSE(part("Bubbles/Reward").isActiveSelf());

    figure.defaultPressed();
    EXPECT_FALSE(hub.hasClaimedTicket());
    EXPECT_TRUE(cheers());
    stepSeconds(2);
    figure.defaultPressed();
    // The second tap did not start the cheer again, so it ends three seconds after the first.
    stepSeconds(1.1);
    EXPECT_FALSE(cheers());
    EXPECT_FALSE(figure.isAnimating());
}

TEST_F(HubFigureTest, AClaimedGiftOrVideoShowsNoBubbleAndTheWaitingVideoKeepsTheFigureActive) {
    figure.reset(hub.hubDefinitionWithID("video"));
    EXPECT_TRUE(part("Bubbles/Watch").isActiveSelf());
    EXPECT_TRUE(cheers());

    // Setting the flags directly marks both as claimed without going through a payout.
    hub.hubRewardClaimed = true;
    hub.hubAdRewardClaimed = true;
    figure.reset(hub.hubDefinitionWithID("gift"));
    EXPECT_FALSE(part("Bubbles/Reward").isActiveSelf());
    figure.reset(hub.hubDefinitionWithID("video"));
    EXPECT_FALSE(cheers());
    // A tap on a claimed gift only cheers.
    figure.reset(hub.hubDefinitionWithID("gift"));
    figure.defaultPressed();
    EXPECT_TRUE(cheers());
}

TEST_F(HubFigureTest, ATapWithoutAnInteractionAsksForTheDayAgainAndOtherwiseDoesNothing) {
    figure.defaultPressed();
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(HasSubstr("'definition' is null"), HasSubstr("'definition' is null")));
    EXPECT_FALSE(cheers());
}

} // namespace
