/*
 * Runs the daily level screen, which is in one of two states: the offer of the current cycle or
 * the reward of a finished one. Each load fetches the daily record, then either sets up the offer
 * or first redeems the pending board, and a claim leads back to a fresh load. The level, team,
 * seed, day and world type are kept in members by the set-up, and starting a run reads them from
 * there, so the set-up has to come first. The pending day mark links the two states: starting a
 * run writes it and a successful redeem clears it.
 */
#include "screens/daily/EventsPanel.h"

#include "backend/PlayFabController.h"
#include "core/boot/GameOverseer.h"
#include "core/config/EnvironmentController.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/ui/Image.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/missions/MissionController.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "screens/daily/DailyLeaderboardPanel.h"
#include "screens/daily/DailyLevels.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/navigation/BottomEdgeNavigation.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "screens/run/YorvGameplayPanel.h"
#include "screens/shop/ShopPanel.h"
#include "services/ads/MediatedAdsController.h"
#include "state/time/TimeController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"
#include "ui_framework/PLSR.h"

#include <fmt/format.h>

namespace {

// Sent as it stands with the payment, and lowered to complete the error key, which gives
// "not_enough_currency_error_ti".
constexpr std::string_view ticketsCode = "TI";
constexpr std::string_view leaderboardId = "DailyLevel";
constexpr std::string_view noRecordLog =
    "Failed to get daily level data so we probably shouldn't enable the daily UI for the player";
/// Completed together, so that a player who starts a daily run is not walked through its screen later.
constexpr std::string_view visitTutorials[] = {"newTute09e", "newTute09d", "newTute09c", "newTute09b"};

using Placement = MediatedAdsController::AdPlacement;

WealthController& wallet() {
    return *WealthController::instance();
}

// Null when there is no tutorial controller, so callers test the result before they use it.
TutorialHandler* tutorial(std::string_view id) {
    const TutorialController* tutorials = TutorialController::instance();
    return tutorials ? tutorials->handlerWithID(id) : nullptr;
}

} // namespace

bool EventsPanel::IsOpen = false;

void EventsPanel::describe(engine::Type<EventsPanel>& type) {
    type.field("teamCharacters", &EventsPanel::teamCharacters);
    type.field("currTickets", &EventsPanel::currTickets);
    type.field("ticketsCost", &EventsPanel::ticketsCost);
    type.field("eventTimer", &EventsPanel::eventTimer);
    type.field("levelName", &EventsPanel::levelName);
    type.field("descDetails", &EventsPanel::descDetails);
    type.field("rewardFX", &EventsPanel::rewardFX);
    type.field("playButton", &EventsPanel::playButton);
    type.field("claimButton", &EventsPanel::claimButton);
    type.field("watchAdButton", &EventsPanel::watchAdButton);
    type.field("topBarObject", &EventsPanel::topBarObject);
    type.field("playIcon", &EventsPanel::playIcon);
    type.field("shopIcon", &EventsPanel::shopIcon);
    type.field("teamHolder", &EventsPanel::teamHolder);
    type.field("chestHolder", &EventsPanel::chestHolder);
    type.field("levelImage", &EventsPanel::levelImage);
    type.field("chestImage", &EventsPanel::chestImage);
    type.field("buyButtonPulsate", &EventsPanel::buyButtonPulsate);
    type.method("StartGame", &EventsPanel::StartGame);
    type.method("watchAdForTicketsPressed", &EventsPanel::watchAdForTicketsPressed);
    type.method("fakeClaimReward", &EventsPanel::fakeClaimReward);
    type.method("storeButtonWasPressed", &EventsPanel::storeButtonWasPressed);
    type.method("leaderboardButtonWasPressed", &EventsPanel::leaderboardButtonWasPressed);
    type.method("backButtonWasPressed", &EventsPanel::backButtonWasPressed);
}

// No daily record is at hand here, so the default cycle length of 3 applies: with a pending day of
// 7, a missions' day of 8 answers false and 9 opens the screen. Nothing is redeemed yet; the
// screen's own load checks the mark again, against the record's day and cycle length.
bool EventsPanel::CanPlayerCollectDailyRewards() {
    // The missions' day is the last session's until the backend answers, so a cycle that ended while the game
    // was closed opens the board's reward at the start after the one that learns of it; the daily levels'
    // screen finds it before that.
    const auto missions = MissionController::instance();
    // Without a missions controller the day counts as 0. No positive mark lies in a cycle before
    // that one, so the answer is then false.
    const int missionsDay = missions ? missions->GetDayNumber() : 0;
    if (!dailyLevels::rewardIsDue(dailyLevels::pendingRewardDay(), missionsDay)) {
        return false;
    }
    PanelHelper::clearToPanels(panelGroup);
    NotificationServer::postNotification("QuickAccessEvents");
    return true;
}

void EventsPanel::onCreate() {
    // Both observers rewrite the balance text only. Which buttons and icons are shown is settled
    // in InitDisplay.
    NotificationServer::addObserver(*this, "TicketCountDidChange", [this] { showTicketBalance(); });
    // Amounts added all at once, as an award granted offline is, post no single count.
    PLSR::Listener(*this, "AllCurrenciesChanged", &EventsPanel::showTicketBalance);
}

void EventsPanel::panelWillMoveIn() {
    NotificationServer::postNotification("DailyEventWasViewed");
    initEventsPanel();
}

// Loading

void EventsPanel::initEventsPanel() {
    // Raised before the request and lowered as the first step of the answer, so that the error
    // path is left without it too. The redeem path raises it again for its own call.
    SpinnerPanel::showSpinner(true);
    PlayFabController::instance()->GetCurrentDailyLevelData(
        whileAlive([this](const std::optional<PlayFabDailyLevelData>& record) {
            SpinnerPanel::hideSpinner();
            if (!record) {
                ZDebug::Log(noRecordLog);
                GenericErrorPanel::showPanel("generic_server_error");
                return;
            }
            const platform::TimeSpan left = record->GetTimeRemainingForCurrentDailyLevel();
            ZDebug::Log("Got daily level data for day number '{}', which includes a seed value of '{}', and "
                        "the daily level ends in {} minutes",
                        record->DayNumber, record->Seed, static_cast<int>(left.totalMinutes()));
            // Stored before the branches below, because the set-up of either state and the start
            // of a run read the member to work out their cycle.
            cycleLength = record->CycleLength;
            // The board of the pending day pays only once its cycle is over; until then it is still the
            // board that this cycle's runs go to, and the mark stays for the boot to find.
            if (dailyLevels::rewardIsDue(dailyLevels::pendingRewardDay(), record->DayNumber, cycleLength)) {
                // The day, seed and time left go along with the call, since an answer without a
                // reward sets up the offer from them.
                TryRedeemLeaderboardReward(record->DayNumber, record->Seed, left);
            } else {
                setupDailyEvent(record->DayNumber, record->Seed, left);
            }
        }));
}

// Brings the offer state in from any earlier one: the claim button, effects and chest go, and the
// top bar and team return. The bottom navigation, which showReward hides, is not touched here;
// fakeClaimReward sees to it.
void EventsPanel::setupDailyEvent(int day, int seed, platform::TimeSpan timeLeft) {
    buyButtonPulsate->setEnabled(false);
    theReward.reset();
    // Picked by the cycle, while eventNum keeps the exact day: with length 3, days 6 and 8 offer
    // the same level, but a run started on day 8 is marked with 8.
    todaysLevel = dailyLevels::levelOfCycle(dailyLevels::cycleOf(day, cycleLength));
    eventNum = day;
    theSeed = seed;
    timeSpan = timeLeft;
    claimButton->setActive(false);
    rewardFX->setActive(false);
    chestHolder->setActive(false);
    topBarObject->setActive(true);
    teamHolder->setActive(true);
    // Without a level there is no price or team, so play and the video are both hidden and the
    // remaining set-up is skipped. StartGame tests for the same null.
    if (!todaysLevel) {
        ZDebug::LogError("[EventsPanel] There is no daily level to offer");
        playButton->setActive(false);
        watchAdButton->setActive(false);
        return;
    }
    // Reads the price from todaysLevel, so it has to follow the assignment above.
    InitDisplay();
    showTeam(*todaysLevel);
    ticketsCost->showText(fmt::format("x{}", todaysLevel->ticketCost));
    levelName->setLocalizationKey(todaysLevel->levelSrc);
    eventTimer->setLocalizationKey("daily_expire", TimeController::getTimeUntilTimespanEndsString(timeLeft));
    descDetails->setLocalizationKey("daily_info");
    showWorldOf(*todaysLevel);
}

// Keeps the team in theTeam, which StartGame hands to the run, and fills the cards from it. With
// four cards and a team of three, the fourth card is hidden. The loop runs over the cards, so a
// longer team is kept whole but shown only as far as the cards reach.
void EventsPanel::showTeam(const DailyLevelItem& level) {
    theTeam = dailyLevels::teamOf(level);
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        ObjectivesCharacterDisplay& card = *teamCharacters[slot];
        const bool filled = slot < theTeam.size();
        card.object().setActive(filled);
        if (filled) {
            ZDebug::Log("[EventsPanel] Daily team member {}", level.teamCharacters[slot]);
            card.SetDisplay(theTeam[slot]);
        }
    }
}

// The same levelSrc that serves as the localization key of the name is the catalogue id here. The
// theme found there is raised to upper case and matched with the names of WorldType; a missing
// record or an unmatched theme gives NONE. The result stays in worldType for StartGame.
void EventsPanel::showWorldOf(const DailyLevelItem& level) {
    const LevelSaveController& levels = *LevelSaveController::instance();
    const LevelItem* record = levels.GetLevelItem(level.levelSrc);
    worldType = record ? engine::enumNamed<WorldType>(text::toUpper(record->theme)).value_or(WorldType::NONE)
                       : WorldType::NONE;
    levelImage->setArt(levels.GetWorldImageForWorld(worldType));
}

// Settles the buttons in two steps, the second of which may override the first. With a price of 3,
// a balance of 5 shows play with its play icon and no video button. A balance of 2 keeps play but
// gives it the shop icon, and adds the video button and the pulse. A balance of 0 hides play.
void EventsPanel::InitDisplay() {
    const std::int64_t tickets = wallet().ticketCount();
    // Without a level the price counts as 0, so a balance of 0 or more never meets the second
    // test.
    const int cost = todaysLevel ? todaysLevel->ticketCost : 0;
    if (tickets < 1) {
        watchAdButton->setActive(MediatedAdsController::IsAdReadyToShow(Placement::AddFreeTickets));
        playButton->setActive(false);
        buyButtonPulsate->setEnabled(true);
        buyButtonPulsate->startAnimation();
    } else {
        watchAdButton->setActive(false);
        playButton->setActive(true);
        playIcon->setActive(true);
        shopIcon->setActive(false);
    }
    // The icon tells what a press will do: with too few tickets and a ready backend, StartGame
    // opens the shop prompt instead of a run.
    if (tickets < cost) {
        watchAdButton->setActive(true);
        buyButtonPulsate->setEnabled(true);
        buyButtonPulsate->startAnimation();
        playIcon->setActive(false);
        shopIcon->setActive(true);
    }
    showTicketBalance();
}

void EventsPanel::showTicketBalance() {
    currTickets->showText(fmt::format("x{}", wallet().ticketCount()));
}

// The reward of a finished cycle

void EventsPanel::TryRedeemLeaderboardReward(int day, int seed, platform::TimeSpan timeLeft) {
    // There are three outcomes: a failed call shows an error and stops, a reward is shown for
    // claiming, and a success without a reward goes straight on to the current offer.
    SpinnerPanel::showSpinner(true);
    PlayFabController::instance()->CallTryRedeemLeaderboardRewardFunction(
        leaderboardId, whileAlive([this, day, seed, timeLeft](
                                      bool success, const std::optional<LeaderboardRewardForGame>& reward) {
            SpinnerPanel::hideSpinner();
            if (!success) {
                // The mark stays, so that the next visit asks again.
                GenericErrorPanel::showPanel("generic_server_error");
                return;
            }
            // Read before the next line clears the mark, because showReward still needs the old
            // day for its date.
            const int rewardDay = dailyLevels::pendingRewardDay();
            // Cleared with or without a reward, once the backend has answered with success. If it
            // stayed, the load that follows the claim would come back to redeeming instead of
            // showing the offer.
            dailyLevels::setPendingRewardDay(-1);
            theSeed = seed;
            timeSpan = timeLeft;
            if (reward) {
                showReward(*reward, rewardDay);
            } else {
                setupDailyEvent(day, seed, timeLeft);
            }
        }));
}

// Brings in the reward state. It draws on two marks: the last played day gives the level, and
// rewardDay, the mark that was just cleared, gives the date.
void EventsPanel::showReward(const LeaderboardRewardForGame& reward, int rewardDay) {
    theReward = reward;
    // The first day of the cycle played last, whose level the board ranked.
    const int played = dailyLevels::lastPlayedDay(0);
    // Multiplying back after the integer division rounds down to the first day of the cycle: with
    // length 3, day 8 gives 8 / 3 * 3 = 6.
    eventNum = dailyLevels::cycleOf(played, cycleLength) * cycleLength;
    todaysLevel = dailyLevels::levelOfCycle(dailyLevels::cycleOf(played, cycleLength));
    playButton->setActive(false);
    watchAdButton->setActive(false);
    claimButton->setActive(true);
    rewardFX->setActive(true);
    chestHolder->setActive(true);
    teamHolder->setActive(false);
    topBarObject->setActive(false);
    BottomEdgeNavigation::hide();
    const LevelSaveController& levels = *LevelSaveController::instance();
    // The first argument of the reward picks the chest, here and in fakeClaimReward; without
    // arguments an empty name is passed.
    chestImage->setArt(levels.GetRewardChestImage(
        reward.RewardData.args.empty() ? std::string_view() : reward.RewardData.args.front()));
    const platform::DateTime date = DailyLevelLeaderboardHelpers::DayNumberToDate(rewardDay);
    eventTimer->setLocalizationKey("daily_date", date.day(), date.month(), date.year());
    descDetails->setLocalizationKey("daily_result", reward.FinalRank, 100, reward.FinalScore);
    // Rank, score and chest come from the reward, so they are shown even without a level. What is
    // set here puts the old cycle's team and world type in the members that a run reads; play
    // stays hidden until setupDailyEvent has replaced them.
    if (todaysLevel) {
        showTeam(*todaysLevel);
        levelName->setLocalizationKey(todaysLevel->levelSrc);
        showWorldOf(*todaysLevel);
    }
}

void EventsPanel::fakeClaimReward() {
    // The reward is emptied further down, so a second press after the first returns here and opens
    // no second chest.
    if (!theReward) {
        return;
    }
    // The backend paid the reward when it was redeemed: the chest only shows it.
    const DailyLevelReward reward = theReward->RewardData;
    const std::string chest = reward.args.empty() ? std::string() : reward.args.front();
    // The reward and the chest name are copies by now, as this destroys the object they came from.
    theReward.reset();
    // Then the offer of the current cycle, loaded afresh also where this screen never left.
    const auto showOffer = whileAlive([this] {
        // A panel that stayed open gets no new move in, so the navigation that showReward hid and
        // the fresh load are both seen to here. Otherwise the panel group is shown again, and the
        // move in does the loading.
        if (IsOpen) {
            BottomEdgeNavigation::show();
            initEventsPanel();
        } else {
            PanelHelper::clearToPanels(panelGroup);
        }
    });
    // Passes showOffer along instead of calling it, so that the award panel decides when the
    // screen goes back to the offer.
    AwardOpenPanel::showAwards(chest, {reward.rewardRaw}, "display", showOffer, false);
}

// Play

void EventsPanel::StartGame() {
    if (!todaysLevel) {
        return;
    }
    const int cost = todaysLevel->ticketCost;
    // The shop prompt is for a ready backend only. Otherwise a short balance goes on to
    // useTickets, and a refusal there shows the error panel.
    if (wallet().ticketCount() < cost && PlayFabController::PlayfabIsVeryReady()) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::TICKETS);
        return;
    }
    // The run counts as played only once it is paid for.
    if (!wallet().useTickets(cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_" + text::toLower(ticketsCode));
        return;
    }
    GameplayControl& run = *GameplayControl::instance();
    // The world type, team and seed are those of the last set-up, so the run matches what the
    // screen showed.
    run.SetWorldType(worldType);
    forceCompleteTutorials();
    run.SetDailyLevel(theTeam, theSeed, *todaysLevel);
    YorvGameplayPanel::showGameplayPanel();
    // The wallet was charged above; this reports the same cost to the backend. No answer is
    // handled here, so the run goes ahead whatever comes back.
    PlayFabController::instance()->CallPayForDailyLevelFunction(ticketsCode, cost, {});
    // Reached only past both ticket checks, so a run that was turned away leaves no mark and no
    // reward to ask for.
    dailyLevels::countRunStarted(eventNum, cycleLength);
}

void EventsPanel::forceCompleteTutorials() {
    // This one tutorial stands for the whole set: once it is complete, nothing is done. A missing
    // handler does not count as complete, so the list is then still gone through, skipping the ids
    // that have no handler. The tutorial tested here is the last in that list, so it is completed
    // after the others.
    const TutorialHandler* first = tutorial(firstVisitTutorial);
    if (first && first->isComplete()) {
        return;
    }
    for (std::string_view id : visitTutorials) {
        if (TutorialHandler* handler = tutorial(id)) {
            handler->debugForceComplete();
        }
    }
}

void EventsPanel::watchAdForTicketsPressed() {
    // Asked again at the press, since an ad that was ready when the button was drawn may be gone
    // by now.
    if (!MediatedAdsController::IsAdReadyToShow(Placement::AddFreeTickets)) {
        ZDebug::LogWarning("No ads are currently available, try again later...");
        GenericErrorPanel::showPanel("no_ads_error");
        return;
    }
    // Two answers follow each other: the status of the video, then the backend's reply. Tickets
    // are requested only after a status of Completed; any other one ends in the error panel.
    MediatedAdsController::ShowRewardedAd(
        Placement::AddFreeTickets, whileAlive([this](MediatedAdsController::AdCompletedStatus status) {
            if (status != MediatedAdsController::AdCompletedStatus::Completed) {
                GenericErrorPanel::showPanel("generic_ad_incomplete");
                return;
            }
            SpinnerPanel::showSpinner(true);
            // The amount comes from the configuration, with 0 as the fallback.
            const int tickets = EnvironmentController::intForKey("econFreeTicketForAds", 0);
            PlayFabController::instance()->CallAddTicketsFromAdFunction(
                tickets, whileAlive([this](bool success) {
                    SpinnerPanel::hideSpinner();
                    if (success) {
                        // Refreshes the whole display and not just the balance, since new tickets
                        // may bring the play button back or turn its shop icon into the play icon.
                        InitDisplay();
                    } else {
                        GenericErrorPanel::showPanel("generic_ad_incomplete",
                                                     whileAlive([this] { InitDisplay(); }));
                    }
                }));
        }));
}

// The other buttons

void EventsPanel::storeButtonWasPressed() {
    // Checked before anything is posted or moved, so without a ready backend the player stays on
    // this screen with a prompt.
    if (!PlayFabController::PlayfabIsVeryReady()) {
        PLSR::Send("OpenErrorPrompt", {std::string(TextKey("generic_error_heading")),
                                       std::string(TextKey("boot_error_no_internet"))});
        return;
    }
    NotificationServer::postNotification("QuickAccessShop");
    PanelHelper::clearToPanels(ShopPanel::panelGroup);
}

void EventsPanel::leaderboardButtonWasPressed() {
    PanelHelper::clearToPanels(DailyLeaderboardPanel::panelGroup);
}

void EventsPanel::backButtonWasPressed() {
    GameOverseer::showHub();
}
