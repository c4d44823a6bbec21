/*
 * Opens the results of a run with made-up data and checks what they pay into the wallet, how they
 * read reward text, how the experience bars follow late changes, and when restarting or rating is
 * offered. Most tests build a run with runOf, hand it to DisplayMenu and step two seconds before
 * they look at the wallet or the team's cards. Later changes are made in the roster first and then
 * announced with a PLSR message, which makes the open menu read them.
 */
#include "screens/results/GameEndMenu.h"

#include "core/config/BuildTimeConfigs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/results/CharacterDisplay.h"
#include "services/review/StoreReviewController.h"
#include "state/store/GameStateController.h"
#include "support/RunTest.h"
#include "ui_framework/PLSR.h"

namespace {

using RewardType = GameEndMenu::RewardType;

class GameEndMenuTest : public RunTest {
protected:
    static GameEndMenu& results() { return *GameEndMenu::Instance(); }
    static WealthController& wallet() { return *WealthController::instance(); }

    // A win and a loss carry the same pickups, so any difference in the pay comes from the outcome
    // alone.
    static GameEndMenu::GameEndMenuData runOf(bool win) {
        return {
            .win = win,
            .topScore = 30,
            .levelCompletedId = "desertlevel02",
            .characterData = {{"delvi", 0, 0}, {"ivon", 0, 0}, {"tamo", 0, 0}},
            .collectedRewards = {{RewardType::Crystal, 7}, {RewardType::Stars, 2}, {RewardType::Tickets, 1}}};
    }

    // Finds the live menu on each call; the result is used unchecked, so the menu has to exist and
    // the name has to match a child.
    engine::Object& card(std::string_view name) const {
        return *engine::scenes().find<GameEndMenu>()->object().findChild(
            "Results/Container/Dialog/Card/Team/" + std::string(name));
    }
};

TEST_F(GameEndMenuTest, AWinPaysThePickupsTicketsIncludedAndAFirstWinItsChestWhileALossPaysNothing) {
    auto firstWin = runOf(true);
    firstWin.rewardsRaw = "crystals:50,stars:5";
    // DisplayMenu is given the parsed chest as well as its text. With the pickups of 7 crystals
    // and 2 stars it makes 57 and 7, while the single ticket comes from the pickups.
    firstWin.earnedRewards = GameEndMenu::EndMenuPlug::ParseRewards(*firstWin.rewardsRaw);
    const struct {
        std::string_view name;
        GameEndMenu::GameEndMenuData run;
        std::int64_t crystals, stars, tickets;
    } runs[] = {
        {"a win", runOf(true), 7, 2, 1},
        {"a first win", firstWin, 57, 7, 1},
        {"a loss", runOf(false), 0, 0, 0},
    };
    for (const auto& [name, run, crystals, stars, tickets] : runs) {
        // The wallet carries over from one run to the next, so each run is measured as a
        // difference.
        const std::int64_t before[] = {wallet().crystalCount(), wallet().starCount(), wallet().ticketCount()};
        results().DisplayMenu(run);
        stepSeconds(2);
        EXPECT_EQ(wallet().crystalCount() - before[0], crystals) << name;
        EXPECT_EQ(wallet().starCount() - before[1], stars) << name;
        EXPECT_EQ(wallet().ticketCount() - before[2], tickets) << name;
        // Closes the menu so that the next run opens it afresh.
        PLSR::UIViewControl("Menus - Game_End", false);
        stepSeconds(1);
    }
}

TEST(GameEndMenuAwardText, KeepsOnlyKnownNamesWithWholeAmountsInTheirOrder) {
    using Reward = GameEndMenu::RewardStruct;
    // In the second text gems is an unknown name, stars:x has no number and tickets:3:1 has a part
    // too many; each is dropped without stopping the rest. In the third the empty piece and the
    // bare tickets go, while a negative amount stays and repeated names are not added up.
    const struct {
        std::string_view text;
        std::vector<Reward> rewards;
    } cases[] = {
        {"", {}},
        {"Crystals:10,gems:5,stars:x,tickets:3:1,tokens:2",
         {{RewardType::Crystal, 10}, {RewardType::Tokens, 2}}},
        {"stars:5,,stars:-4,tickets", {{RewardType::Stars, 5}, {RewardType::Stars, -4}}},
    };
    for (const auto& [text, rewards] : cases) {
        EXPECT_EQ(GameEndMenu::EndMenuPlug::ParseRewards(text), rewards) << text;
    }
}

TEST_F(GameEndMenuTest, ThePreviewShowsItsSampleButPaysAndKeepsNothing) {
    const std::int64_t before[] = {wallet().crystalCount(), wallet().starCount(), wallet().ticketCount()};
    results().ChestAnimationSequence(true);
    stepSeconds(2);
    EXPECT_TRUE(results().shownData().levelCompletedId.empty());
    // The sample does hold rewards, so the unchanged wallet below is not just the result of an
    // empty list.
    EXPECT_EQ(results().shownData().earnedRewards.size(), 3);
    EXPECT_EQ(wallet().crystalCount(), before[0]);
    EXPECT_EQ(wallet().starCount(), before[1]);
    EXPECT_EQ(wallet().ticketCount(), before[2]);
    EXPECT_FALSE(GameStateController::playerKeyExists("level_"));
}

TEST_F(GameEndMenuTest, TheExperienceBarRunsOnToWhatArrivesAfterTheCardWasFilled) {
    results().DisplayMenu(runOf(true));
    stepSeconds(2);
    auto& delvi = *card("Member1").get<CharacterDisplay>();
    const auto& newBar = *card("Member1").findChild("Level/Bar/Fill")->get<engine::Image>();
    ASSERT_EQ(delvi.shownExperience(), 0);
    // The bar starts empty, so the later fill can only come from the change made below.
    EXPECT_EQ(newBar.fillAmount(), 0);

    // As the backend's reply to the run's report does: delvi needs 100 to level up.
    const CharacterPtr member = CharacterSaveController::instance()->GetCharacterID("delvi");
    CharacterSaveController::instance()->SetCharacterInt(member, CharacterSaveKeys::currXP, 40);
    // The card does not watch the roster; this message is what makes it read the new value.
    PLSR::Send("UpdateCharacterList");
    stepSeconds(2);
    EXPECT_EQ(delvi.shownExperience(), 40);
    // 40 of the 100 needed fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(newBar.fillAmount(), 0.4f);
    // The bar for the old value has caught up with the new one by now.
    EXPECT_FLOAT_EQ(card("Member1").findChild("Level/Bar/Fill/Old")->get<engine::Image>()->fillAmount(),
                    0.4f);
}

TEST_F(GameEndMenuTest, AMemberWithoutLivesHoldsBackTheRestartUntilRestored) {
    const CharacterPtr member = CharacterSaveController::instance()->GetCharacterID("ivon");
    // ivon is one of the three members runOf sends, so one empty member is enough to hold back the
    // whole team.
    CharacterSaveController::instance()->SetCharacterInt(member, CharacterSaveKeys::currLives, 0);
    results().DisplayMenu(runOf(false));
    stepSeconds(2);
    const auto& restart =
        *engine::scenes().find<GameEndMenu>()->object().findChild("Results/Container/Dialog/Actions/Restart");
    ASSERT_TRUE(restart.isActive());
    // The button stays visible and is only disabled.
    EXPECT_FALSE(restart.get<engine::Button>()->isInteractable());

    CharacterSaveController::instance()->SetCharacterInt(member, CharacterSaveKeys::currLives, 3);
    PLSR::Send("RefreshRestartButton");
    // No time is stepped after the message: the button is updated before Send returns.
    EXPECT_TRUE(restart.get<engine::Button>()->isInteractable());
}

/// The results, where the store is there and the player has had the game for days.
class GameEndMenuReviewTest : public GameEndMenuTest {
protected:
    GameEndMenuReviewTest() {
        store.available = true;
        // The game is given a pointer to a member of this fixture, not a copy.
        options.platform.storeReview = &store;
    }
    // The store is destroyed before the base class's members, so the game that points to it has to
    // go first.
    ~GameEndMenuReviewTest() override { game.reset(); }

    void winAndGoOn() {
        results().DisplayMenu(runOf(true));
        stepSeconds(2);
        results().ContinueButton();
        stepFrames(2);
    }

    FakeStoreReview store;
};

TEST_F(GameEndMenuReviewTest, GoingOnFromTheResultsAsksForTheStoresRatingOnceForTheVersion) {
    // Two days since the first try stand for a player who has had the game a while; without them
    // the store might not be asked yet.
    StoreReviewController::setFirstTryDate(clock.utcNow() - platform::TimeSpan::fromDays(2));
    winAndGoOn();
    EXPECT_EQ(store.launched.size(), 1u);
    // The version is kept after a successful request, and the second round, in the same version,
    // launches nothing more.
    EXPECT_EQ(StoreReviewController::LastSuccessfulTryVersion(),
              Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion"));
    winAndGoOn();
    EXPECT_EQ(store.launched.size(), 1u);
}

} // namespace
