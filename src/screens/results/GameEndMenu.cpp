/*
 * Fills and runs the menu at the end of a run. DisplayMenu keeps its data in lastData, shows the
 * outcome, the chest, the pickups and the team cards, and starts the timer that brings the
 * buttons. With a level id it goes on to credit a won run's pickups, log the end, keep the level
 * record and send the report; without one it is a preview and stops there. The buttons use
 * lastData again later, for the way onward or for doubling the pickups after an ad. Reward rows
 * get their text first and are switched on by the "DisplayRewards" message.
 */
#include "screens/results/GameEndMenu.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/results/CharacterDisplay.h"
#include "screens/rewards/UnlockPanels.h"
#include "screens/run/YorvGameplayPanel.h"
#include "services/ads/MediatedAdsController.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/reminders/LocalNotificationsController.h"
#include "services/review/StoreReviewController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialPanel.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/animation/UIAnimatable.h"
#include "ui_framework/views/UIView.h"

namespace {

using RewardType = GameEndMenu::RewardType;

constexpr std::string_view valueName = "GameEndMenu";

// ParseRewards looks these up with lower-cased input, so the names here have to stay in lower
// case.
constexpr std::pair<std::string_view, RewardType> rewardNames[] = {{"crystals", RewardType::Crystal},
                                                                   {"stars", RewardType::Stars},
                                                                   {"tickets", RewardType::Tickets},
                                                                   {"tokens", RewardType::Tokens}};

// The world map's screen and bars.
constexpr std::string_view characterRevealPath = "UI/UnlockCharOpenPanel";

// Repeats of a type add up: Crystal 100 and Crystal 20 give 120. A type that does not occur gives
// 0.
int total(const std::vector<GameEndMenu::RewardStruct>& rewards, RewardType type) {
    int sum = 0;
    for (const auto& reward : rewards) {
        sum += reward.rewardType == type ? reward.amount : 0;
    }
    return sum;
}

/// The levels of the first-time tutorial, as their ids are written.
bool isTutorialLevel(std::string_view levelId) {
    return levelId == "futurelevel01" || levelId == "futurelevel02" || levelId == "futurelevel03";
}

} // namespace

std::vector<GameEndMenu::RewardStruct> GameEndMenu::EndMenuPlug::ParseRewards(std::string_view rewards) {
    std::vector<RewardStruct> parsed;
    for (const std::string& piece : text::split(rewards, ",")) {
        const std::vector<std::string> parts = text::split(piece, ":");
        const auto* named = std::ranges::find(rewardNames, text::toLower(parts.front()),
                                              &std::pair<std::string_view, RewardType>::first);
        const std::optional<int> amount = text::toPlainInt(parts.back());
        // A piece that does not fit is dropped and the rest still counts.
        // "Crystals:100,stars:x,gems:5" gives one reward of 100 crystals: the second amount is no
        // number and the third name is unknown. A piece with two colons has three parts and is
        // dropped too.
        if (parts.size() == 2 && named != std::end(rewardNames) && amount) {
            parsed.push_back({named->second, *amount});
        }
    }
    return parsed;
}

std::vector<GameEndMenu::RewardStruct> GameEndMenu::EndMenuPlug::GetCurrentLevelVariableCollectedRewards() {
    const GameplayControl& run = *GameplayControl::instance();
    // The three pickups are listed even at zero, so that their rows get a fresh text each time and
    // do not keep that of an earlier run.
    return {{RewardType::Crystal, run.GetCurrCrystals()},
            {RewardType::Stars, run.GetCurrStars()},
            {RewardType::Tickets, run.GetCurrTickets()}};
}

std::vector<GameEndMenu::GameEndMenuCharacterData>
GameEndMenu::EndMenuPlug::RetrieveCurrentLevelCharacters() {
    const GameplayControl& run = *GameplayControl::instance();
    const GameplayControl::Team& team = run.GetPlayerCharacterList();
    std::vector<GameEndMenuCharacterData> members;
    for (std::size_t slot = 0; slot < team.size(); ++slot) {
        if (team[slot]) {
            const int now = CharacterSaveController::instance()->GetCharacterXP(team[slot]);
            // A run that failed as it started has noted no experience.
            const bool wasNoted = slot < run.previousCharactersXPs.size();
            members.push_back({team[slot]->id, wasNoted ? run.previousCharactersXPs[slot] : now, now});
        }
    }
    return members;
}

// The rows

void GameEndMenu::RewardDisplay::describe(engine::Type<RewardDisplay>& type) {
    type.field("rewardType", &RewardDisplay::rewardType);
    type.field("displayObject", &RewardDisplay::displayObject);
    type.field("text", &RewardDisplay::text);
}

void GameEndMenu::RewardDisplay::FillReward(RewardType type, int amount, const engine::Component& owner,
                                            bool isGain) const {
    // Callers offer each reward to each row, and a row takes only the one of its own type. A row
    // without a matching reward keeps its text and waits for no message.
    if (type != rewardType) {
        return;
    }
    if (isGain) {
        text->showText(fmt::format("+{}", amount));
    } else {
        text->showNumber(amount);
    }
    // Filling does not show the row yet; the message does. The lambda holds the row's object
    // rather than the row, and tests it when the message comes, as it may be gone by then.
    PLSR::Listener(
        "DisplayRewards",
        [shown = displayObject] {
            if (shown) {
                shown->setActive(true);
            }
        },
        true, owner);
}

void GameEndMenu::RewardDisplay::SetActive(bool status) const {
    displayObject->setActive(status);
}

void GameEndMenu::RewardsSection::describe(engine::Type<RewardsSection>& type) {
    type.field("rewardsParent", &RewardsSection::rewardsParent);
    type.field("chestIcon", &RewardsSection::chestIcon);
    type.field("chestAnimator", &RewardsSection::chestAnimator);
    type.field("animatorTriggerName", &RewardsSection::animatorTriggerName);
    type.field("rewardSlots", &RewardsSection::rewardSlots);
}

void GameEndMenu::RewardsSection::StartSequence(const engine::Art& chestImage,
                                                const std::vector<RewardStruct>& earned,
                                                const engine::Component& owner) const {
    Prepare();
    // Without art for this chest the icon keeps the picture it already has.
    if (chestImage) {
        chestIcon->setArt(chestImage);
    }
    for (const RewardStruct& reward : earned) {
        for (const RewardDisplay& slot : rewardSlots) {
            slot.FillReward(reward.rewardType, reward.amount, owner);
        }
    }
    if (chestAnimator) {
        chestAnimator->PlayComplexAnimation(0, 0, {}, animatorTriggerName);
    }
}

// Shows the chest with its gifts still hidden. This has to come before the rows are filled, so
// that a gift of an earlier chest does not stand there before "DisplayRewards" is sent.
void GameEndMenu::RewardsSection::Prepare() const {
    SetActive(true);
    for (const RewardDisplay& slot : rewardSlots) {
        slot.SetActive(false);
    }
}

void GameEndMenu::RewardsSection::SetActive(bool status) const {
    rewardsParent->setActive(status);
    // The tags of the chest's gifts stand on a line of their own, and go with the chest.
    if (!status) {
        for (const RewardDisplay& slot : rewardSlots) {
            slot.SetActive(false);
        }
    }
}

// The screen

void GameEndMenu::describe(engine::Type<GameEndMenu>& type) {
    type.field("gameEndMenu", &GameEndMenu::gameEndMenu);
    type.field("topScoreText", &GameEndMenu::topScoreText);
    type.field("characterDisplay", &GameEndMenu::characterDisplay);
    type.field("rewardsSection", &GameEndMenu::rewardsSection);
    type.field("collectedRewards", &GameEndMenu::collectedRewards);
    type.field("restartButton", &GameEndMenu::restartButton);
    type.field("continueButton", &GameEndMenu::continueButton);
    type.field("doubleAdRewardsButton", &GameEndMenu::doubleAdRewardsButton);
    type.field("restartButtonText", &GameEndMenu::restartButtonText);
    type.field("onKey", &GameEndMenu::onKey);
    type.field("offKey", &GameEndMenu::offKey);
    type.field("buttonsDelay", &GameEndMenu::buttonsDelay);
    type.field("shownWhenWon", &GameEndMenu::shownWhenWon);
    type.field("shownWhenLost", &GameEndMenu::shownWhenLost);
    type.method("ContinueButton", &GameEndMenu::ContinueButton);
    type.method("RestartButton", &GameEndMenu::RestartButton);
    type.method("playDoubleWinWasPressed", &GameEndMenu::playDoubleWinWasPressed);
    type.method("ShowCall", &GameEndMenu::ShowCall);
    type.method("ChestAnimationSequence", &GameEndMenu::ChestAnimationSequence);
}

engine::Ref<GameEndMenu> GameEndMenu::Instance() {
    return PLSR::GetValue<engine::Ref<GameEndMenu>>(valueName);
}

void GameEndMenu::onCreate() {
    // Instance finds the menu by this name, so both use the same constant.
    PLSR::Responder(valueName, [this] { return this; }, *this);
    PLSR::Listener(*this, "RefreshRestartButton", &GameEndMenu::HotSwitchRestart);
    rewardsSection.SetActive(false);
}

void GameEndMenu::DisplayMenu(const GameEndMenuData& gameEndMenuData, bool forcedToFail) {
    PLSR::UIViewControl(YorvGameplayPanel::menuName, false);
    // Stored before the parts are filled: showCollected takes the sign of its rows from
    // lastData.win, and the button timer, the continue button and the ad's reply read the copy
    // long after the caller's data may have gone.
    lastData = gameEndMenuData;
    gameEndMenu->Show();
    showOutcome(lastData);
    showChest(lastData);
    showCollected(lastData.collectedRewards, 1);
    showTeam(lastData);
    offerButtons(forcedToFail);
    RestartButtonRelogicing(AllAlive(lastData.characterData));
    // A preview ends here. What follows changes the wallet, the level record and the backend, and
    // it needs a real level.
    if (lastData.levelCompletedId.empty()) {
        return;
    }

    if (lastData.win) {
        // Tickets are nowhere in the run's report, so the backend learns of them from the wallet.
        WealthController::instance()->AddLocalValues(total(lastData.collectedRewards, RewardType::Crystal),
                                                     total(lastData.collectedRewards, RewardType::Stars),
                                                     total(lastData.collectedRewards, RewardType::Tickets),
                                                     0);
    }
    logConclusion(lastData);
    keepLevelRecord(lastData);
    reportRun(lastData);
}

void GameEndMenu::showOutcome(const GameEndMenuData& data) const {
    for (engine::Object* part : shownWhenWon) {
        part->setActive(data.win);
    }
    for (engine::Object* part : shownWhenLost) {
        part->setActive(!data.win);
    }
    topScoreText->showNumber(data.topScore);
}

void GameEndMenu::showChest(const GameEndMenuData& data) {
    const bool preview = data.levelCompletedId.empty();
    // The chest needs a win and something to give. A real level must also have the raw reward
    // text, because the backend is asked with it; a preview asks nobody and may do without. This
    // check is also what allows rewardsRaw to be dereferenced below.
    if (data.earnedRewards.empty() || (!data.rewardsRaw && !preview) || !data.win) {
        rewardsSection.SetActive(false);
        return;
    }
    rewardsSection.StartSequence(data.chestIconVarient, data.earnedRewards, *this);
    if (preview) {
        return;
    }
    // Its reply carries no balances, so the wallet counts the award at once, in reach too; a repeat that the
    // backend refuses as paid already gives it back.
    const std::string requestId = PlayFabController::NewRequestId();
    // The credit and the redeem call carry the same request id, which is why it is made before
    // either. With two different ids a refusal could not be matched to the amount that was
    // credited here.
    WealthController::instance()->creditAhead(requestId, {total(data.earnedRewards, RewardType::Crystal),
                                                          total(data.earnedRewards, RewardType::Stars),
                                                          total(data.earnedRewards, RewardType::Tickets), 0});
    PlayFabController::instance()->CallTryRedeemGenericRewardFunction(
        ChangeSource::LevelFirstCompleteReward, data.levelCompletedId, *data.rewardsRaw, {}, requestId);
}

// Used for the first showing with times 1 and again with 2 once the ad has paid: 18 crystals of a
// won run read "+18" and then "+36". The counts kept for the ad call stay at the single amount, so
// they remain 18 in both cases.
void GameEndMenu::showCollected(const std::vector<RewardStruct>& rewards, int times) {
    for (const RewardStruct& reward : rewards) {
        for (const RewardDisplay& row : collectedRewards) {
            row.FillReward(reward.rewardType, reward.amount * times, *this, lastData.win);
        }
        if (reward.rewardType == RewardType::Crystal) {
            collectedCrystalsCount = reward.amount;
        } else if (reward.rewardType == RewardType::Stars) {
            collectedStarsCount = reward.amount;
        }
    }
}

void GameEndMenu::showTeam(const GameEndMenuData& data) const {
    for (std::size_t slot = 0; slot < characterDisplay.size(); ++slot) {
        // Cards and members are matched by position. Cards left over are hidden, and members
        // beyond the last card are not shown.
        if (slot < data.characterData.size()) {
            const GameEndMenuCharacterData& member = data.characterData[slot];
            characterDisplay[slot]->FillCharacter({member.characterId, member.previousXP, member.newXP},
                                                  data.win);
        } else {
            characterDisplay[slot]->SetActive(false);
        }
    }
}

void GameEndMenu::offerButtons(bool forcedToFail) {
    restartButton->setActive(false);
    continueButton->setActive(false);
    doubleAdRewardsButton->setActive(false);
    // A timer left from an earlier showing would bring the buttons too early, and with the
    // forcedToFail of that showing.
    buttonsTimer.kill();
    // The outcome is read from lastData when the delay ends, while forcedToFail is fixed now. A
    // lost run offers restart unless it was forced to fail, a won one offers the doubling, and
    // continue comes in both cases.
    buttonsTimer = PLSR::DoIn(buttonsDelay, whileAlive([this, forcedToFail] {
                                  restartButton->setActive(!lastData.win && !forcedToFail);
                                  continueButton->setActive(true);
                                  doubleAdRewardsButton->setActive(lastData.win);
                              }))
                       .ownedBy(*this);
}

// Reads the lives from the roster each time and not from the menu's data, so a revive counts at
// once. The first member without lives settles the answer; an empty team counts as alive.
bool GameEndMenu::AllAlive(const std::vector<GameEndMenuCharacterData>& gameEndMenuCharacterDatas) {
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    bool allAlive = true;
    for (const GameEndMenuCharacterData& member : gameEndMenuCharacterDatas) {
        const int lives = roster.GetCharacterLives(roster.GetCharacterID(member.characterId),
                                                   CharacterSaveKeys::currLives, 0);
        ZDebug::Log("Checking character {}. Lives remaining: {}", member.characterId, lives);
        if (lives <= 0) {
            ZDebug::Log("Character {} is dead.", member.characterId);
            allAlive = false;
            break;
        }
    }
    ZDebug::Log("AllAlive result: {}", allAlive);
    return allAlive;
}

// Changes only the text and whether the button responds. Whether it is visible is decided by the
// timer in offerButtons and by HotSwitchRestart.
void GameEndMenu::RestartButtonRelogicing(bool canRestart) {
    restartButtonText->setLocalizationKey(canRestart ? onKey : offKey);
    restartButton->get<engine::Button>()->setInteractable(canRestart);
}

// Answers the message that a card sends after a revive. With the last dead member restored,
// AllAlive turns true and the button becomes usable without filling the menu again.
void GameEndMenu::HotSwitchRestart() {
    restartButton->setActive(!lastData.win);
    RestartButtonRelogicing(AllAlive(lastData.characterData));
}

void GameEndMenu::logConclusion(const GameEndMenuData& data) {
    const GameplayControl& run = *GameplayControl::instance();
    // The ids compared below are in lower case, so the level has to be brought to the same form
    // first.
    const std::string level = text::toLower(data.levelCompletedId);
    if (isTutorialLevel(level)) {
        MirelayAnalyticsController::logTutorialLevelConcluded(level);
    } else if (level == "desertlevel01") {
        MirelayAnalyticsController::logFirstDesertLevelConcluded();
    }
    MirelayAnalyticsController::logEventLevelConclude(
        engine::enumName(run.GetCurrWorldType()), level, false, data.topScore,
        run.character ? run.character->Hops : 0, run.GetCurrCrystals(), run.GetCurrStars(), data.win, true);
}

void GameEndMenu::keepLevelRecord(const GameEndMenuData& data) const {
    LevelSaveController& levels = *LevelSaveController::instance();
    levels.UpdateLastLevelPlayed(levels.GetNextLevelPlayed(data.levelCompletedId));
    TutorialPanel::HackBrisaLivesForTutorial();
    // Written only while the level is not completed, so losing a level that was won before does
    // not take its completion away. The score below is offered after each run, won or lost.
    if (!levels.IsLevelCompleted(data.levelCompletedId)) {
        levels.SetLevelValue(data.levelCompletedId, "completed", data.win);
    }
    levels.trySetHighScore(data.levelCompletedId, data.topScore);
}

// Shows the menu with sample data. The empty level id makes it a preview, so DisplayMenu returns
// before the wallet, the record and the report, and the chest does without raw rewards. With a win
// the chest holds 100 crystals, 50 stars and 3 tickets while the pickup rows read "+18" and "+2";
// with a loss the chest stays hidden.
void GameEndMenu::ChestAnimationSequence(bool win) {
    DisplayMenu(
        {.win = win,
         .topScore = 0,
         .levelCompletedId = {},
         .characterData = {{"brisa", 0, 100}, {"delvi", 50, 100}, {"ivon", 23, 50}},
         .rewardsRaw = std::nullopt,
         .earnedRewards = {{RewardType::Crystal, 100}, {RewardType::Stars, 50}, {RewardType::Tickets, 3}},
         .collectedRewards = {{RewardType::Crystal, 18}, {RewardType::Stars, 2}},
         .chestIconVarient = {}},
        false);
}

// The buttons

bool GameEndMenu::isLeaving() const {
    // True both while the view slides away and once it is gone. The three button handlers ask this
    // first, so a second press during the hiding does nothing.
    return !gameEndMenu->isShown() || gameEndMenu->isHiding();
}

void GameEndMenu::ShowCall() {
    // Brings the same menu back as it was. Going through DisplayMenu instead would credit the
    // wallet and send the run report a second time.
    gameEndMenu->Show();
}

// The report pays on the backend the pickups that the wallet has just been given; the first completion's
// award goes with the chest.
void GameEndMenu::reportRun(const GameEndMenuData& data) {
    const GameplayControl& run = *GameplayControl::instance();
    GameplayControl::Team dead;
    for (const GameplayControl::Member& member : run.GetPlayerCharacterList()) {
        // Empty team slots are skipped before their lives are asked for. The lives are read as the
        // menu opens, so a member revived from a card afterwards was still reported as dead.
        if (member && CharacterSaveController::instance()->GetCharacterLives(member) <= 0) {
            dead.push_back(member);
        }
    }
    run.SendRunReport(text::toLower(data.levelCompletedId), dead, data.win);
}

void GameEndMenu::RestartButton() {
    // The view cannot be hidden before it is all the way in, and one restart is enough.
    if (isLeaving()) {
        return;
    }
    gameEndMenu->Hide();
    PLSR::Send("RestartLevel");
}

void GameEndMenu::ContinueButton() {
    if (isLeaving()) {
        return;
    }
    if (const std::string level = GameplayControl::instance()->GetCurrLevel(); isTutorialLevel(level)) {
        MirelayAnalyticsController::logFTUEEventWinContinued(level);
    }
    gameEndMenu->Hide();
    SoundController::playMusicEvent("MUSIC_Hub", 0.5f);
    NotificationServer::postNotification("GameExited");
    GameplayControl& run = *GameplayControl::instance();
    // The flag serves one continue and is cleared before leaving. This way goes straight to the
    // map, without the review dialog, the character reveal or the world's end panel.
    if (run.isEnteringAfterSkip) {
        ZDebug::Log("Continuing after skip...");
        run.isEnteringAfterSkip = false;
        YorvWorldPanel::HardClearToMap();
        return;
    }
    ProceedContinue();
}

void GameEndMenu::ProceedContinue() {
    // The way on does not wait for the store.
    StoreReviewController::TryShowStoreReviewDialog([](bool shown) {
        // Notifications are asked for only when no review dialog came up, so that the player does
        // not meet two requests at once.
        ZDebug::Log("Requested the Store Review Panel from it's controller");
        if (!shown) {
            LocalNotificationsController::TryRequestPermission();
        }
    });
    // Only a win can lead somewhere other than the map. A character that this level unlocks comes
    // first, then the panel for a finished world; when both apply, the reveal is shown and the
    // method returns before the world is checked.
    if (lastData.win) {
        const CharacterSaveController& roster = *CharacterSaveController::instance();
        const CharacterPtr unlocked = roster.GetCharacterUnlockedByLevel(lastData.levelCompletedId);
        // A level played again still names its character, so one that is already unlocked must not
        // be revealed once more.
        if (unlocked && !roster.IsCharacterUnlocked(unlocked)) {
            const std::array group{characterRevealPath};
            PanelHelper::clearToPanels(group, engine::ValueMap{{"character", unlocked}});
            return;
        }
        if (CompleteWorldPanel::showIfWorldEnds(GameplayControl::instance()->GetCurrLevel())) {
            return;
        }
    }
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void GameEndMenu::playDoubleWinWasPressed() {
    using Ads = MediatedAdsController;
    if (isLeaving()) {
        return;
    }
    // The menu is hidden before the ad is even looked for, so each way out below has to bring it
    // back: the error panels do it through ShowCall, and a paid ad through doubleWasPaid.
    gameEndMenu->Hide();
    if (!Ads::IsAdReadyToShow(Ads::AdPlacement::EndOfLevelDoubleRewards)) {
        ZDebug::LogWarning("No ads are currently available, try again later...");
        GenericErrorPanel::showPanel("no_ads_error", whileAlive(&GameEndMenu::ShowCall));
        return;
    }
    Ads::ShowRewardedAd(
        Ads::AdPlacement::EndOfLevelDoubleRewards, whileAlive([this](Ads::AdCompletedStatus status) {
            if (status != Ads::AdCompletedStatus::Completed) {
                GenericErrorPanel::showPanel("generic_ad_incomplete", whileAlive(&GameEndMenu::ShowCall));
                return;
            }
            // Covers the wait for the backend. doubleWasPaid takes the spinner away first, whether
            // the call succeeded or not.
            SpinnerPanel::showSpinner(true);
            PlayFabController::instance()->CallDoubleLevelRewardFromAdFunction(
                GameplayControl::instance()->GetCurrLevel(), collectedCrystalsCount, collectedStarsCount,
                whileAlive(&GameEndMenu::doubleWasPaid));
        }));
}

void GameEndMenu::doubleWasPaid(bool success) {
    SpinnerPanel::hideSpinner();
    if (!success) {
        GenericErrorPanel::showPanel("generic_ad_incomplete", whileAlive(&GameEndMenu::ShowCall));
        return;
    }
    // The rows are filled before the message is sent, because FillReward is what makes them listen
    // for it.
    showCollected(lastData.collectedRewards, 2);
    PLSR::Send("DisplayRewards");
    gameEndMenu->Show();
    // The pickups can be doubled once for a run, so the button goes as the menu returns. After a
    // failure it stays, and the player may try again.
    doubleAdRewardsButton->setActive(false);
}
