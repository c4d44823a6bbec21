/*
 * Shows the result of a daily run and offers a retry for tickets, an ad that earns tickets, the
 * leaderboard and the events screen. Moving in reads the finished run's figures, sends its report
 * and asks the backend for the current daily level. The answer supplies the level, team and seed
 * that a retry plays with, and only then can the retry or ad button appear. Presses are ignored
 * until the panel has finished moving in.
 */
#include "screens/daily/DailyGameWinPanel.h"

#include "backend/PlayFabController.h"
#include "core/config/EnvironmentController.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/missions/MissionController.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/daily/DailyLeaderboardPanel.h"
#include "screens/daily/DailyLevels.h"
#include "screens/daily/EventsPanel.h"
#include "screens/daily/SimpleCharacterDisplay.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/YorvGameplayPanel.h"
#include "services/ads/MediatedAdsController.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelItem.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view ticketsCode = "TI";

using Placement = MediatedAdsController::AdPlacement;

// The result is dereferenced unchecked, so the wealth controller must exist before any ticket is
// counted or spent.
WealthController& wallet() {
    return *WealthController::instance();
}

} // namespace

void DailyGameWinPanel::describe(engine::Type<DailyGameWinPanel>& type) {
    type.field("teamCharacters", &DailyGameWinPanel::teamCharacters);
    type.field("crystals", &DailyGameWinPanel::crystals);
    type.field("stars", &DailyGameWinPanel::stars);
    type.field("score", &DailyGameWinPanel::score);
    type.field("rank", &DailyGameWinPanel::rank);
    type.field("currTickets", &DailyGameWinPanel::currTickets);
    type.field("ticketsCost", &DailyGameWinPanel::ticketsCost);
    type.field("retryButton", &DailyGameWinPanel::retryButton);
    type.field("watchAdButton", &DailyGameWinPanel::watchAdButton);
    type.method("retryButtonWasPressed", &DailyGameWinPanel::retryButtonWasPressed);
    type.method("watchAdForTicketsPressed", &DailyGameWinPanel::watchAdForTicketsPressed);
    type.method("showLeaderboardWasPressed", &DailyGameWinPanel::showLeaderboardWasPressed);
    type.method("playConfirmWinWasPressed", &DailyGameWinPanel::playConfirmWinWasPressed);
    type.method("backButtonWasPressed", &DailyGameWinPanel::backButtonWasPressed);
}

void DailyGameWinPanel::show() {
    PanelHelper::clearToPanels(panelGroup);
}

void DailyGameWinPanel::panelWillMoveIn() {
    // Stays false until panelDidMoveIn, so a press during the transition does nothing.
    buttonsCanBePressed = false;
    const GameplayControl& run = *GameplayControl::instance();
    // Kept in a field because sendReport and panelDidMoveIn use it later. A run without a
    // character scores 0.
    runScore = run.character ? run.character->Score : 0;
    crystals->showNumber(run.GetCurrCrystals());
    stars->showNumber(run.GetCurrStars());
    score->showNumber(runScore);
    // A placeholder until updatePlayerScore finds the player's entry. It stays if the scores
    // cannot be fetched or the player is not among them.
    rank->showText("#-");
    showTeam(run.GetPlayerCharacterList());
    sendReport();
    // Both buttons are hidden before the record is asked for, so they stay hidden if it never
    // arrives.
    watchAdButton->setActive(false);
    retryButton->setActive(false);
    askForRecord();
}

// Fills the slots from the front and hides those past the team's end: with 3 slots and a team of
// 2, slots 0 and 1 show and slot 2 is hidden. It runs first with the team that played, then from
// setupExtraButtons with the team a retry would use.
void DailyGameWinPanel::showTeam(const std::vector<CharacterPtr>& team) {
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        const bool filled = slot < team.size();
        teamCharacters[slot]->object().setActive(filled);
        if (filled) {
            teamCharacters[slot]->SetDisplay(team[slot]);
        }
    }
}

void DailyGameWinPanel::sendReport() {
    const GameplayControl& run = *GameplayControl::instance();
    // Must be read before the next line records today's run, or the first run of the day would not
    // count as the first.
    const bool firstToday = MissionController::CompletedDailyLevelToday() == 0;
    MissionController::SetCompletedDailyLevelToday(1);
    // The board ranks the run once the backend has it, so the rank is asked for after the report.
    run.SendRunReport(run.GetCurrLevel(), run.GetPlayerCharacterList(), false, firstToday,
                      whileAlive([this](bool /*reported*/) {
                          // The report's outcome is ignored, so the scores are fetched after a
                          // failed report as well.
                          PlayFabController::instance()->GetDailyHighScores(
                              whileAlive(&DailyGameWinPanel::updatePlayerScore));
                      }));
    MirelayAnalyticsController::logEventLevelConclude(
        engine::enumName(run.GetCurrWorldType()), run.GetCurrLevel(), true, runScore,
        run.character ? run.character->Hops : 0, run.GetCurrCrystals(), run.GetCurrStars(), false, true);
}

void DailyGameWinPanel::askForRecord() {
    // Checked before the spinner goes up, since without a request there would be no answer to take
    // it down again.
    if (!PlayFabController::PlayfabIsVeryReady()) {
        YorvWorldPanel::HardClearToMap();
        GenericErrorPanel::showPanel("generic_server_error");
        return;
    }
    SpinnerPanel::showSpinner(true);
    PlayFabController::instance()->GetCurrentDailyLevelData(
        whileAlive([this](const std::optional<PlayFabDailyLevelData>& record) {
            // Comes before the check of the record, so that success and failure both clear the
            // spinner.
            SpinnerPanel::hideSpinner();
            if (!record) {
                ZDebug::LogError(
                    "Failed to get daily level data so we probably shouldn't enable the daily UI "
                    "for the player");
                GenericErrorPanel::showPanel("generic_server_error");
                return;
            }
            ZDebug::Log("Got daily level data for day number '{}', which includes a seed value of '{}', and "
                        "the daily level ends in {} minutes",
                        record->DayNumber, record->Seed,
                        static_cast<int>(record->GetTimeRemainingForCurrentDailyLevel().totalMinutes()));
            setupExtraButtons(record->DayNumber, record->Seed, record->CycleLength);
        }));
}

void DailyGameWinPanel::setupExtraButtons(int dayNum, int seed, int cycleLength) {
    // The day, seed and cycle length are kept for retryButtonWasPressed, which needs them long
    // after this answer has gone.
    eventNum = dayNum;
    theSeed = seed;
    // The parameter hides the field of the same name, hence the explicit this.
    this->cycleLength = cycleLength;
    // The cycle's level, as the daily levels screen offers it: a retry must play for the same board.
    todaysLevel = dailyLevels::levelOfCycle(dailyLevels::cycleOf(dayNum, cycleLength));
    // Emptied before the early return, so a cycle without a level does not keep the team of an
    // earlier one.
    theTeam.clear();
    if (!todaysLevel) {
        ZDebug::LogError("[DailyGameWinPanel] There is no daily level to retry");
        return;
    }
    ticketsCost->showText(fmt::format("x{}", todaysLevel->ticketCost));
    theTeam = dailyLevels::teamOf(*todaysLevel);
    showTeam(theTeam);
    // Comes last because the retry button shows only once todaysLevel is set.
    ToggleButtonsAndTickets();
}

// Shows at most one of the two buttons. With 0 tickets that is the ad button, if an ad is ready;
// with 1 or more it is the retry button, if there is a level. The level's price is not compared
// here but when retry is pressed.
void DailyGameWinPanel::ToggleButtonsAndTickets() {
    const std::int64_t tickets = wallet().ticketCount();
    if (tickets < 1) {
        watchAdButton->setActive(MediatedAdsController::IsAdReadyToShow(Placement::AddFreeTickets));
        retryButton->setActive(false);
    } else {
        watchAdButton->setActive(false);
        retryButton->setActive(todaysLevel != nullptr);
    }
    currTickets->showText(fmt::format("x{}", tickets));
}

void DailyGameWinPanel::updatePlayerScore(
    const std::optional<std::vector<PlayFabLeaderboardEntry>>& entries) {
    if (!entries) {
        return;
    }
    for (const PlayFabLeaderboardEntry& entry : *entries) {
        if (entry.IsCurrentPlayer) {
            // Positions count from 0, so position 0 is written as "#1".
            rank->showText(fmt::format("#{}", entry.LeaderboardPosition + 1));
        }
    }
}

void DailyGameWinPanel::panelDidMoveIn() {
    buttonsCanBePressed = true;
    // Posted after the move has ended, with the score that was read when it began.
    NotificationServer::postNotification("GameCompleted", runScore);
}

// Buttons

void DailyGameWinPanel::retryButtonWasPressed() {
    // The level is null until the backend's record has arrived and its cycle has been found.
    if (!buttonsCanBePressed || !todaysLevel) {
        return;
    }
    NotificationServer::postNotification("GameDidEndNotification");
    const int cost = todaysLevel->ticketCost;
    // With 1 ticket and a cost of 2, the shop prompt opens if the backend is ready. If it is not,
    // control goes on to useTickets, and a refusal there shows the error
    // "not_enough_currency_error_ti".
    if (wallet().ticketCount() < cost && PlayFabController::PlayfabIsVeryReady()) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::TICKETS);
        return;
    }
    if (!wallet().useTickets(cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_" + text::toLower(ticketsCode));
        return;
    }
    // Set only once the tickets are taken, and before the gameplay panel is shown, so that the
    // panel opens on the daily level.
    GameplayControl::instance()->SetDailyLevel(theTeam, theSeed, *todaysLevel);
    YorvGameplayPanel::showGameplayPanel();
    // The wallet has already been charged above; this passes the same cost to the backend, and the
    // run does not wait for an answer.
    PlayFabController::instance()->CallPayForDailyLevelFunction(ticketsCode, cost, {});
    // A retry after midnight may open the next cycle's board.
    dailyLevels::countRunStarted(eventNum, cycleLength);
}

void DailyGameWinPanel::watchAdForTicketsPressed() {
    if (!buttonsCanBePressed) {
        return;
    }
    // Asked again on the press, since an ad that was ready when the button appeared may be gone by
    // now.
    if (!MediatedAdsController::IsAdReadyToShow(Placement::AddFreeTickets)) {
        ZDebug::LogWarning("No ads are currently available, try again later...");
        GenericErrorPanel::showPanel("no_ads_error");
        return;
    }
    // Captures nothing of the panel, so it can be handed on without whileAlive. The callbacks
    // below that call ToggleButtonsAndTickets do touch the panel and are wrapped.
    const auto ended = [] { NotificationServer::postNotification("GameDidEndNotification"); };
    MediatedAdsController::ShowRewardedAd(
        Placement::AddFreeTickets, whileAlive([this, ended](MediatedAdsController::AdCompletedStatus status) {
            if (status != MediatedAdsController::AdCompletedStatus::Completed) {
                GenericErrorPanel::showPanel("generic_ad_incomplete", ended);
                return;
            }
            // Covers the wait for the backend, and is taken down first thing in the answer,
            // whatever the outcome.
            SpinnerPanel::showSpinner(true);
            // Without this key in the configuration the ad is worth 0 tickets.
            const int tickets = EnvironmentController::intForKey("econFreeTicketForAds", 0);
            PlayFabController::instance()->CallAddTicketsFromAdFunction(
                tickets, whileAlive([this, ended](bool success) {
                    SpinnerPanel::hideSpinner();
                    if (success) {
                        // Reads the wallet again, so a first ticket brings the retry button in
                        // place of the ad button.
                        ToggleButtonsAndTickets();
                        ended();
                        return;
                    }
                    // After a failure the refresh and the notification are left to the error
                    // panel's callback, where on success they run at once.
                    GenericErrorPanel::showPanel("generic_ad_incomplete", whileAlive([this, ended] {
                                                     ToggleButtonsAndTickets();
                                                     ended();
                                                 }));
                }));
        }));
}

void DailyGameWinPanel::showLeaderboardWasPressed() {
    if (!buttonsCanBePressed) {
        return;
    }
    NotificationServer::postNotification("GameDidEndNotification");
    PanelHelper::clearToPanels(DailyLeaderboardPanel::panelGroup);
}

// Works as showLeaderboardWasPressed does, posting the end of the game and then replacing the
// panels, but leads to the events screen.
void DailyGameWinPanel::playConfirmWinWasPressed() {
    if (!buttonsCanBePressed) {
        return;
    }
    NotificationServer::postNotification("GameDidEndNotification");
    PanelHelper::clearToPanels(EventsPanel::panelGroup);
}
