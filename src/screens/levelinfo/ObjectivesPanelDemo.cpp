/*
 * Fills the screen between map and run from the level and team held by GameplayControl, and
 * decides from them what can be played or bought. Whoever opens it must put the level there first,
 * because moving in runs getLevelInfo, which reads the id back and keeps it in levelPath. The lock
 * state is settled before checkCharacters, which leaves the play button alone on a locked level. A
 * timer for the shortest wait leads through checkForRestoredChars back to checkCharacters, so the
 * cards follow restored members. A purchase opens the level locally, informs the backend and runs
 * the same check.
 */
#include "screens/levelinfo/ObjectivesPanelDemo.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/map/ObjectivesCharacterDisplay.h"
#include "screens/map/WorldInfoPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/run/GamePausePanel.h"
#include "screens/run/YorvGameplayPanel.h"
#include "screens/shop/ShopPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/time/CloudTime.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr std::string_view starsCode = "WS";
/// Seconds for which the play button stays away after a purchase, so that the press that bought the level
/// does not start it too.
constexpr float purchaseSettleSeconds = 0.1f;

LevelSaveController& levels() {
    return *LevelSaveController::instance();
}

/// The icon of the ability of that text key, as a member of the roster has it.
engine::Art abilityIconOf(std::string_view abilityKey, const engine::Art& fallback) {
    for (const CharacterPtr& character : CharacterSaveController::instance()->charactersInOrder()) {
        // A member may have no prefab, and a prefab no CharacterAbility; both are passed over. The
        // first match in roster order wins.
        const auto* ability = character->prefab ? character->prefab->get<CharacterAbility>() : nullptr;
        if (ability && character->abilityName == abilityKey) {
            return ability->icon;
        }
    }
    return fallback;
}

// A panel that PanelHelper does not return counts as closed, and so does one in a state other than
// onscreen.
bool isOpen(std::string_view path) {
    const PanelMover* panel = PanelHelper::instance()->panelWithResourcePath(path);
    return panel && panel->panelState() == PanelMoverState::onscreen;
}

} // namespace

// Registers widgets and button handlers by name. Working state such as levelPath, purchasing and
// the two tweens is left out and starts from the header's defaults.
void ObjectivesPanelDemo::describe(engine::Type<ObjectivesPanelDemo>& type) {
    type.field("teamCharacters", &ObjectivesPanelDemo::teamCharacters);
    type.field("levelTitle", &ObjectivesPanelDemo::levelTitle);
    type.field("levelNumber", &ObjectivesPanelDemo::levelNumber);
    type.field("levelGoal", &ObjectivesPanelDemo::levelGoal);
    type.field("levelBest", &ObjectivesPanelDemo::levelBest);
    type.field("bestHolder", &ObjectivesPanelDemo::bestHolder);
    type.field("levelAbilityIcon", &ObjectivesPanelDemo::levelAbilityIcon);
    type.field("levelAbilityName", &ObjectivesPanelDemo::levelAbilityName);
    type.field("abilityHolder", &ObjectivesPanelDemo::abilityHolder);
    type.field("levelRequirement", &ObjectivesPanelDemo::levelRequirement);
    type.field("levelCost", &ObjectivesPanelDemo::levelCost);
    type.field("playButton", &ObjectivesPanelDemo::playButton);
    type.field("disabledButton", &ObjectivesPanelDemo::disabledButton);
    type.field("levelSelectButton", &ObjectivesPanelDemo::levelSelectButton);
    type.field("lockedState", &ObjectivesPanelDemo::lockedState);
    type.field("lockedButton", &ObjectivesPanelDemo::lockedButton);
    type.field("purchseLevelButton", &ObjectivesPanelDemo::purchseLevelButton);
    type.field("lockIcon", &ObjectivesPanelDemo::lockIcon);
    type.field("playState", &ObjectivesPanelDemo::playState);
    type.field("levelButtonVFX", &ObjectivesPanelDemo::levelButtonVFX);
    type.field("RewardsHolder", &ObjectivesPanelDemo::RewardsHolder);
    type.field("crystalHolder", &ObjectivesPanelDemo::crystalHolder);
    type.field("starHolder", &ObjectivesPanelDemo::starHolder);
    type.field("ticketHolder", &ObjectivesPanelDemo::ticketHolder);
    type.field("crystalAmount", &ObjectivesPanelDemo::crystalAmount);
    type.field("starAmount", &ObjectivesPanelDemo::starAmount);
    type.field("ticketAmount", &ObjectivesPanelDemo::ticketAmount);
    type.method("StartGame", &ObjectivesPanelDemo::StartGame);
    type.method("backButtonWasPressed", &ObjectivesPanelDemo::backButtonWasPressed);
    type.method("worldButtonWasPressed", &ObjectivesPanelDemo::worldButtonWasPressed);
    type.method("levelButtonWasPressed", &ObjectivesPanelDemo::levelButtonWasPressed);
    type.method("characterButtonWasPressed", &ObjectivesPanelDemo::characterButtonWasPressed);
    type.method("worldInfoButtonWasPressed", &ObjectivesPanelDemo::worldInfoButtonWasPressed);
    type.method("shopButtonWasPressed", &ObjectivesPanelDemo::shopButtonWasPressed);
    type.method("quickPlayButtonWasPressed", &ObjectivesPanelDemo::quickPlayButtonWasPressed);
    type.method("levelGoLeft", &ObjectivesPanelDemo::levelGoLeft);
    type.method("levelGoRight", &ObjectivesPanelDemo::levelGoRight);
    type.method("tryUnlockLevel", &ObjectivesPanelDemo::tryUnlockLevel);
}

void ObjectivesPanelDemo::showPanel() {
    PanelHelper::show(resourcePath);
}

// The run is prepared before the panel is shown because panelWillMoveIn takes the level from
// GameplayControl; the other way round it could lay out the previous level.
void ObjectivesPanelDemo::showLevel(std::string_view levelId) {
    GameplayControl::instance()->prepareRegularRun(levelId);
    showPanel();
}

void ObjectivesPanelDemo::onCreate() {
    CloudTime::CloudTimeManipulatedDelegate().listen(whileAlive([this] { SetPlayButtonActive(false); }));
    // A restore bought on a card changes what the whole screen allows.
    NotificationServer::addObserver(*this, "CharacterRestored", [this] { panelWillMoveIn(); });
}

// Entry

void ObjectivesPanelDemo::panelWillMoveIn() {
    // getLevelInfo ends with a check that leaves the cards as they were, so the second check, with
    // true, is what puts the present team on them. The effect is switched off because a purchase
    // may have left it on. The last call catches waits that ran out while the screen was away.
    getLevelInfo();
    checkCharacters(true);
    levelButtonVFX->setActive(false);
    checkForRestoredChars();
}

void ObjectivesPanelDemo::panelDidMoveIn() {
    NotificationServer::postNotification("QuickPlayViewed");
}

void ObjectivesPanelDemo::panelWillMoveOut() {
    // Ends the wait for the next restored member; moving in again starts a new one.
    // purchaseSettles is left running, since its callback is what clears purchasing.
    recheck.kill();
}

void ObjectivesPanelDemo::getLevelInfo() {
    levelPath = GameplayControl::instance()->GetCurrLevel();
    const LevelItem* level = levels().GetLevelItem(levelPath);
    if (!level) {
        ZDebug::LogError("[ObjectivesPanelDemo] There is no level '{}' to show", levelPath);
        return;
    }
    handleAwards(levelPath);
    // Theme names are matched in upper case, so "future" gives WorldType::FUTURE; a theme with no
    // such enumerator gives NONE.
    worldType = engine::enumNamed<WorldType>(text::toUpper(level->theme)).value_or(WorldType::NONE);
    levelIndex = levels().GetLevelIndex(levelPath);
    const int best = levels().GetLevelInt(levelPath, "highscore");

    levelTitle->setLocalizationKey(levelPath);
    if (levelNumber) {
        levelNumber->showNumber(level->levelNum);
    }
    levelSelectButton->setInteractable(true);
    if (worldType == WorldType::FUTURE) {
        abilityHolder->setActive(false);
    } else {
        const std::string ability = levels().GetLevelRecommendedAbility(levelPath);
        levelAbilityName->setLocalizationKey(ability);
        levelAbilityIcon->setArt(abilityIconOf(ability, levels().GetAbilityIconForWorld(worldType)));
        abilityHolder->setActive(true);
    }
    levelGoal->setLocalizationKey("level_goalscore", level->goal);
    bestHolder->setActive(best > 0);
    levelBest->showNumber(best);
    ZDebug::Log("LevelState: {} / {} / {} out of {}", levelPath, levels().IsLevelCompleted(levelPath), best,
                level->goal);
    // Has to come before checkCharacters, which looks at lockedState to decide whether it may
    // touch the play button. That check also replaces the title set above when the team is not
    // ready.
    showLockState();
    checkCharacters(false);
}

void ObjectivesPanelDemo::handleAwards(std::string_view levelId) {
    // Switched off first because the panel is reused: a level without awards returns early and
    // would otherwise still show those of the last one.
    for (engine::Object* holder :
         {crystalHolder.get(), starHolder.get(), ticketHolder.get(), RewardsHolder.get()}) {
        holder->setActive(false);
    }
    const auto awards = levels().GetLevelRewardsAsTypeAndValue(levelId);
    if (!awards) {
        ZDebug::Log("No rewards were found for this level..");
        return;
    }
    // A completed level has given its reward already.
    RewardsHolder->setActive(!levels().IsLevelCompleted(levelId));
    const struct {
        std::string_view type;
        engine::Object* holder;
        LocalizedTextContainer* amount;
    } rows[] = {{"crystals", crystalHolder, crystalAmount},
                {"stars", starHolder, starAmount},
                {"tickets", ticketHolder, ticketAmount}};
    for (const auto& [kind, holder, amount] : rows) {
        // A type missing from the awards leaves its row hidden. One that is present is shown even
        // at 0: 50 reads x50 and 0 reads x0.
        if (const auto* value = awards->find(kind)) {
            holder->setActive(true);
            amount->showText(fmt::format("x{}", *value));
        }
    }
    if (!crystalHolder->isActive() && !starHolder->isActive() && !ticketHolder->isActive()) {
        ZDebug::Log("No type found");
    }
}

/// A level opens as the map's button opens it: for nothing once its requirement is completed and it has no
/// price, and otherwise for its price or not yet.
void ObjectivesPanelDemo::showLockState() {
    // Dereferenced without a test, since getLevelInfo, the caller, has already returned if the
    // level does not exist.
    const LevelItem& level = *levels().GetLevelItem(levelPath);
    const bool open = levels().IsLevelUnlocked(levelPath);
    const bool mayOpen = levels().IsLevelCompleted(level.unlockReq);
    // Viewing such a level is enough to open it: the flag is written here without a purchase.
    if (!open && mayOpen && level.unlockCost <= 0) {
        levels().SetLevelValue(levelPath, "unlocked", true);
    }
    // Asked anew instead of reusing open, since the write above may just have changed the answer.
    if (levels().IsLevelUnlocked(levelPath)) {
        lockedState->setActive(false);
        playState->setActive(true);
        return;
    }
    // With the requirement completed, a level costing 20 passes 20; without it the same level
    // passes -1.
    setLevelLocked(mayOpen ? level.unlockCost : -1);
}

void ObjectivesPanelDemo::setLevelLocked(int cost) {
    lockedState->setActive(true);
    playState->setActive(false);
    if (cost == -1) {
        lockIcon->setActive(true);
        // tryUnlockLevel reads this flag, so a press now plays the disabled sound and goes no
        // further.
        lockedButtonInteractable = false;
        const LevelItem* level = levels().GetLevelItem(levelPath);
        const std::string requirement = level ? text::toLower(level->unlockReq) : "";
        levelRequirement->ForceFontUpdate();
        levelRequirement->setLocalizationKey("level_requirement",
                                             SimplifiedLocControl::localString(requirement));
        levelRequirement->object().setActive(true);
        lockedButton->setActive(true);
        purchseLevelButton->setActive(false);
    } else {
        lockIcon->setActive(false);
        levelRequirement->object().setActive(false);
        levelCost->showText(fmt::format("x{}", cost));
        lockedButtonInteractable = true;
        purchseLevelButton->setActive(true);
        lockedButton->setActive(false);
    }
    // checkCharacters does not touch the play button while lockedState is active, so without this
    // the button would keep its state from the level shown before.
    SetPlayButtonActive(false);
}

// The team

void ObjectivesPanelDemo::checkCharacters(bool setDisplay) {
    // Works out from the team whether play is allowed and when to look again. With setDisplay the
    // members are also put on their cards; without it the cards keep the members they have, which
    // is enough when just the level changes.
    GameplayControl& run = *GameplayControl::instance();
    const CharacterSaveController::Team& team = run.GetPlayerCharacterList().empty()
                                                    ? CharacterSaveController::instance()->GetTeamList()
                                                    : run.GetPlayerCharacterList();
    playButton->setInteractable(true);
    bool ready = true;
    // -1 stands for no wait found. Waits of 90, 0 and 30 leave 30 here, as 0 is not a wait.
    float shortest = -1;
    int members = 0;
    for (std::size_t slot = 0; slot < teamCharacters.size(); ++slot) {
        ObjectivesCharacterDisplay& card = *teamCharacters[slot];
        if (slot >= team.size()) {
            card.object().setActive(false);
            continue;
        }
        const CharacterPtr& member = team[slot];
        if (setDisplay) {
            card.object().setActive(true);
            card.SetDisplay(member);
        }
        if (!member) {
            ready = false;
            continue;
        }
        ++members;
        // The wait comes from the card, not from the member, so SetDisplay must have given the
        // card this member by now, in this call or an earlier one.
        const float restoreTime = card.GetRestoreTime();
        if (restoreTime > 0 && (shortest < 0 || shortest > restoreTime)) {
            shortest = restoreTime;
            ZDebug::Log("DEBUG:  char has no lives.. disabledButton on? {}",
                        disabledButton->object().isActive());
        }
        // Lives decide, not the wait: a member with lives left does not block play even while its
        // card reports a restore time.
        if (CharacterSaveController::instance()->GetCharacterLives(member, CharacterSaveKeys::currLives, 0) <=
            0) {
            ready = false;
        }
    }
    // A team of two with lives leaves ready true, since a spare card is merely hidden in the loop;
    // members is then 2, and the comparison with teamSize turns it false.
    ready = ready && members == static_cast<int>(CharacterSaveController::teamSize);
    if (!lockedState->isActive()) {
        SetPlayButtonActive(ready);
    }
    SetLevelButtonActive(ready);
    // One timer is enough: when the shortest wait ends, checkForRestoredChars restores that member
    // and calls back here, which sets the timer for the next. With waits of 90 and 30 it fires
    // after 30 and is then set for the remaining 60. Killing the old one keeps repeated checks
    // from piling up timers.
    if (shortest > 0) {
        recheck.kill();
        // On the clock that goes on while the game is away, since the wait is in wall time.
        recheck =
            PLSR::DoIn(shortest, whileAlive(&ObjectivesPanelDemo::checkForRestoredChars)).ownedBy(*this);
    }
}

void ObjectivesPanelDemo::checkForRestoredChars() {
    CharacterSaveController& roster = *CharacterSaveController::instance();
    std::vector<CharacterPtr> withoutCooldownData;
    // Each call restores one member whose wait is over; several may be due at once.
    bool restored = false;
    // The roster's size bounds the loop, so it ends even if the call goes on answering true.
    for (std::size_t tries = roster.charactersInOrder().size(); tries > 0; --tries) {
        if (!roster.IsAnyCharacterPastCooldownTimer(withoutCooldownData)) {
            break;
        }
        restored = true;
    }
    if (!restored) {
        return;
    }
    // One backend call covers the whole batch. The check after it takes true so that the cards are
    // filled again, and it sets the timer for whoever is still waiting.
    PlayFabController::instance()->CallCheckPlayerInventoryForUpdatesFunction({});
    checkCharacters(true);
}

void ObjectivesPanelDemo::SetPlayButtonActive(bool active) {
    ZDebug::LogPurple("DEBUG:  SetPlayButtonActive? {}", active);
    playButton->object().setActive(active);
    playButton->setInteractable(active);
    disabledButton->object().setActive(!active);
    disabledButton->setInteractable(!active);
}

void ObjectivesPanelDemo::SetLevelButtonActive(bool active) {
    // The level's id doubles as the text key of its name, so getLevelInfo must have set levelPath
    // before this runs.
    levelTitle->setLocalizationKey(active ? levelPath : "level_revive_disabled");
    levelSelectButton->setInteractable(active);
}

// Buttons

void ObjectivesPanelDemo::StartGame() {
    // Expects an open level and a ready team, which checkCharacters establishes before it shows
    // the play button. The level is remembered here so that quickPlayButtonWasPressed can return
    // to it.
    levels().UpdateLastLevelPlayed(levelPath);
    GameplayControl& run = *GameplayControl::instance();
    // The team may have changed on the cards since the run was prepared.
    run.prepareRegularRun(levelPath);
    run.SetWorldType(worldType);
    if (const VisualNovelEventDefinition* story =
            VisualNovelSaveController::startEventBeforeFirstClear(levelPath)) {
        playOpeningStory(*story);
    } else {
        YorvGameplayPanel::showGameplayPanel();
    }
    // These events are logged only while FTUECompletedLocally is false. The id is put in lower
    // case first, so "FutureLevel03" matches too.
    if (!PlayFabController::FTUECompletedLocally()) {
        const std::string id = text::toLower(levelPath);
        if (text::contains(id, "futurelevel03")) {
            MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_L3_PRESSPLAY");
        } else if (text::contains(id, "futurelevel02")) {
            MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_L2_PRESSPLAY");
        }
    }
}

void ObjectivesPanelDemo::playOpeningStory(const VisualNovelEventDefinition& story) {
    ZDebug::Log("[ObjectivesPanelDemo] Opening story {}", story.narrativeID);
    if (!levels().IsLevelCompleted(levelPath)) {
        NotificationServer::postNotification("StoriesViewed");
    }
    GameplayControl::instance()->SetPause(true, true, false);
    GamePausePanel::hide();
    // Captures nothing of this screen, so the callback does not depend on the screen being there
    // when the dialogue ends.
    NarrativePanel::startNarrative(story.narrativeID, [] {
        NarrativePanel::hidePanel();
        YorvGameplayPanel::showGameplayPanel();
    });
}

void ObjectivesPanelDemo::backButtonWasPressed() {
    // Reached from the character select, the screen has nothing below it to go back to.
    if (isOpen(YorvWorldPanel::resourcePath)) {
        PanelHelper::hide(resourcePath);
    } else {
        PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    }
}

void ObjectivesPanelDemo::worldButtonWasPressed() {
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void ObjectivesPanelDemo::levelButtonWasPressed() {
    GameplayControl::instance()->SetWorldType(worldType);
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}

void ObjectivesPanelDemo::characterButtonWasPressed() {
    PanelHelper::clearToPanels(CharSelectPanel::panelGroup);
}

void ObjectivesPanelDemo::worldInfoButtonWasPressed() {
    WorldInfoPanel::displayWorldInfo(worldType);
}

void ObjectivesPanelDemo::shopButtonWasPressed() {
    NotificationServer::postNotification("QuickAccessShop");
    PanelHelper::clearToPanels(ShopPanel::panelGroup);
}

void ObjectivesPanelDemo::quickPlayButtonWasPressed() {
    // Type, saved team and last level are set before showPanel, since the panel fills itself from
    // GameplayControl as it moves in.
    GameplayControl& run = *GameplayControl::instance();
    run.SetGameType(GameType::REGULAR_GAME);
    run.SetNewPlayerCharacter(CharacterSaveController::instance()->GetTeamList());
    run.SetCurrLevel(levels().GetLastLevelPlayed());
    showPanel();
}

void ObjectivesPanelDemo::changeLevel(int increment) {
    // The ends do not wrap: going left from index 0 gives -1 and does nothing.
    const int next = levelIndex + increment;
    if (next < 0 || next >= static_cast<int>(levels().levelsInOrder.size())) {
        return;
    }
    levelIndex = next;
    // The level goes to GameplayControl first because getLevelInfo reads it from there. The cards
    // keep their members, as the team does not change with the level.
    GameplayControl::instance()->SetCurrLevel(levels().GetLevelItem(next)->levelId);
    getLevelInfo();
}

void ObjectivesPanelDemo::tryUnlockLevel() {
    if (!lockedButtonInteractable) {
        SoundController::playSoundEvent("UI_Button_Press_Disable");
        return;
    }
    SoundController::playSoundEvent("UI_Button_Press_Purchase");
    const LevelItem* level = levels().GetLevelItem(levelPath);
    // purchasing stays true from the first press until the tween in levelWasBought ends, so a
    // quick second press does not pay twice. Levels without a price are opened by showLockState,
    // not here.
    if (!level || level->unlockCost <= 0 || purchasing || levels().IsLevelUnlocked(levelPath)) {
        return;
    }
    purchasing = true;
    // A false result is taken as too few stars and leads to the shop prompt. purchasing must be
    // cleared on this path too, or no later press would get through.
    if (!WealthController::instance()->useStars(level->unlockCost)) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
        purchasing = false;
        return;
    }
    purchseLevelButton->setActive(false);
    // The level opens here and now, as on the map; the backend is told when it can be reached.
    levels().UnlockLockNewLevel(levelPath);
    // The spinner appears only when the backend is ready, and the callback hides it whatever the
    // result. The result does not undo the local unlock, and levelWasBought does not wait for it.
    if (PlayFabController::PlayfabIsVeryReady()) {
        SpinnerPanel::showSpinner(true);
    }
    PlayFabController::instance()->CallUnlockLevelFunction(
        levelPath, starsCode, level->unlockCost, [](bool /*success*/) { SpinnerPanel::hideSpinner(); });
    levelWasBought();
}

void ObjectivesPanelDemo::levelWasBought() {
    // Cleared before checkCharacters, which would otherwise take the level for locked and leave
    // the play button off.
    lockedState->setActive(false);
    levelButtonVFX->setActive(true);
    checkCharacters(false);
    SoundController::playSoundEventWithHaptic("UI_Button_Character_Upgrade");
    NotificationServer::postNotification("TutorialLevelBought", levelPath);
    // checkCharacters has just set the play button, so the play state is hidden for 0.1 seconds,
    // until the tween shows it again and clears purchasing.
    playState->setActive(false);
    purchaseSettles = engine::tween::after(purchaseSettleSeconds, whileAlive([this] {
                                               playState->setActive(true);
                                               purchasing = false;
                                           }))
                          .ownedBy(*this);
}
