/*
 * Shows one team member's state on a card, either as a team slot or as the result of a run. For a
 * slot, SetDisplay resets the parts, then shows the lives, the purchase or cooldown, and last the
 * alerts, which depend on what is already visible. For results, fillForGameWin saves the run's
 * experience at once and keeps the bar's animation in showXPGain until StartShowXPGain is called.
 * Purchases change the wallet and the roster first, then refill the card, which on a results card
 * replays storedAction. The fills and the button handlers share theChar and level.
 */
#include "screens/map/ObjectivesCharacterDisplay.h"

#include "backend/PlayFabController.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Image.h"
#include "presentation/behaviours/Pulsate.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharDetailPanel.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

using Keys = std::string_view;
namespace keys = CharacterSaveKeys;

// These codes tell the backend which currency a purchase used. The local wallet is charged
// separately, through useCrystals and useStars.
constexpr Keys crystalsCode = "CR";
constexpr Keys starsCode = "WS";
/// The first-time tutorial's lesson on the team; what a player does to the team before it is its funnel.
constexpr Keys teamLessonDone = "newTute04g";

// Reads the roster on every call instead of caching, so a call after a purchase sees the new
// count. On this card 0 means a member in cooldown and a negative count means endless lives.
int livesOf(const CharacterPtr& character) {
    return CharacterSaveController::instance()->GetCharacterLives(character, keys::currLives, 0);
}

// The filled share of an experience bar, kept within 0 and 1: 30 of 120 gives 0.25, and 150 of 120
// gives 1. A cost of zero or less gives 0, which also avoids the division.
float fraction(int experience, int cost) {
    return cost > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(cost), 0.0f, 1.0f) : 0;
}

} // namespace

// Registers the parts, sounds and mode flag under their names, and the four button handlers as
// callable methods. The run-time state, such as theChar, level and storedAction, is left out and
// comes only from the fills.
void ObjectivesCharacterDisplay::describe(engine::Type<ObjectivesCharacterDisplay>& type) {
    type.field("characterIcon", &ObjectivesCharacterDisplay::characterIcon);
    type.field("abilityIcon", &ObjectivesCharacterDisplay::abilityIcon);
    type.field("charBackingImage", &ObjectivesCharacterDisplay::charBackingImage);
    type.field("limitedHeartIcon", &ObjectivesCharacterDisplay::limitedHeartIcon);
    type.field("infiniteHeartIcon", &ObjectivesCharacterDisplay::infiniteHeartIcon);
    type.field("characterName", &ObjectivesCharacterDisplay::characterName);
    type.field("livesText", &ObjectivesCharacterDisplay::livesText);
    type.field("levelText", &ObjectivesCharacterDisplay::levelText);
    type.field("recoveryText", &ObjectivesCharacterDisplay::recoveryText);
    type.field("restoreText", &ObjectivesCharacterDisplay::restoreText);
    type.field("lifeText", &ObjectivesCharacterDisplay::lifeText);
    type.field("restoreButton", &ObjectivesCharacterDisplay::restoreButton);
    type.field("lifeButton", &ObjectivesCharacterDisplay::lifeButton);
    type.field("switchButton", &ObjectivesCharacterDisplay::switchButton);
    type.field("charDetailsButton", &ObjectivesCharacterDisplay::charDetailsButton);
    type.field("charSelectButton", &ObjectivesCharacterDisplay::charSelectButton);
    type.field("lastLifeAlert", &ObjectivesCharacterDisplay::lastLifeAlert);
    type.field("levelUpAlert", &ObjectivesCharacterDisplay::levelUpAlert);
    type.field("levelUpAlertVFX", &ObjectivesCharacterDisplay::levelUpAlertVFX);
    type.field("levelUpText", &ObjectivesCharacterDisplay::levelUpText);
    type.field("recoveryAlert", &ObjectivesCharacterDisplay::recoveryAlert);
    type.field("levelUpAlertPulsate", &ObjectivesCharacterDisplay::levelUpAlertPulsate);
    type.field("newXPBar", &ObjectivesCharacterDisplay::newXPBar);
    type.field("prevXPBar", &ObjectivesCharacterDisplay::prevXPBar);
    type.field("experienceBar", &ObjectivesCharacterDisplay::experienceBar);
    type.field("maxLevelExperienceBar", &ObjectivesCharacterDisplay::maxLevelExperienceBar);
    type.field("xpGainFx", &ObjectivesCharacterDisplay::xpGainFx);
    type.field("levelUpFx", &ObjectivesCharacterDisplay::levelUpFx);
    type.field("buttonVFX", &ObjectivesCharacterDisplay::buttonVFX);
    type.field("restoreLivesSoundKey", &ObjectivesCharacterDisplay::restoreLivesSoundKey);
    type.field("addLifeSoundKey", &ObjectivesCharacterDisplay::addLifeSoundKey);
    type.field("xpGainSoundKey", &ObjectivesCharacterDisplay::xpGainSoundKey);
    type.field("levelUpSoundKey", &ObjectivesCharacterDisplay::levelUpSoundKey);
    type.field("isForGameWin", &ObjectivesCharacterDisplay::isForGameWin);
    type.method("lifeButtonWasPressed", &ObjectivesCharacterDisplay::lifeButtonWasPressed);
    type.method("restoreButtonWasPressed", &ObjectivesCharacterDisplay::restoreButtonWasPressed);
    type.method("characterButtonWasPressed", &ObjectivesCharacterDisplay::characterButtonWasPressed);
    type.method("switchButtonWasPressed", &ObjectivesCharacterDisplay::switchButtonWasPressed);
}

// A results fill may have started the looping sound, and ShowXPGain stops it only when it runs to
// its end. Stopping it here keeps it from outliving a card that goes away earlier.
void ObjectivesCharacterDisplay::onDisable() {
    if (!xpGainSoundKey.empty()) {
        SoundController::stopLoopingEvent(xpGainSoundKey);
    }
}

// Accepts null, so callers can pass optional parts without checking each one. Cards with fewer
// parts depend on this.
void ObjectivesCharacterDisplay::setShown(engine::Object* part, bool shown) {
    if (part) {
        part->setActive(shown);
    }
}

// Needs theChar to be set. The index is the level remembered by the card, counted from 0, not a
// fresh read from the roster.
const CharacterLevel& ObjectivesCharacterDisplay::currentLevel() const {
    return theChar->levelAt(level);
}

// Greys the pictures of a member in cooldown and starts the switch button's animation along with
// them; clearing the grey stops it. Without a characterIcon nothing changes, not even that
// animation.
void ObjectivesCharacterDisplay::setGreyScale(bool grey) {
    if (!characterIcon) {
        return;
    }
    characterIcon->setGrey(grey);
    if (charBackingImage) {
        charBackingImage->setGrey(grey);
    }
    if (abilityIcon) {
        abilityIcon->setGrey(grey);
    }
    if (switchButton) {
        switchButton->sendDown(grey ? "startAnimation" : "stopAnimation");
    }
}

void ObjectivesCharacterDisplay::showDefaultPicture() {
    characterIcon->setArt(theChar->picture(PlayerCharacter::facingPose));
}

void ObjectivesCharacterDisplay::showDeathPicture() {
    characterIcon->setArt(theChar->picture("death"));
}

// Logs the reason as well as answering, so a call can serve for its message alone. A character
// without a prefab counts as missing too, because the fills read the ability from the prefab.
bool ObjectivesCharacterDisplay::hasNoCharacter() {
    if (!theChar) {
        ZDebug::LogRed("[ObjectivesCharacterDisplay] SetDisplay was passed a null value for _theChar");
        return true;
    }
    if (!theChar->prefab) {
        ZDebug::LogError("[ObjectivesCharacterDisplay] The character '{}' has no template", theChar->id);
        return true;
    }
    return false;
}

// A slot of the team

void ObjectivesCharacterDisplay::SetDisplay(const CharacterPtr& character) {
    // Cards are reused, so the grey of an earlier member in cooldown has to go first. showCooldown
    // puts it back if the new member needs it.
    setGreyScale(false);
    // A results card ignores the argument and repeats its last results. Before any results have
    // been filled in, storedAction is empty and nothing happens.
    if (isForGameWin) {
        // A copy, since the replay may be handed new results meanwhile.
        if (const auto replay = storedAction) {
            replay();
        }
        return;
    }
    theChar = character;
    // Puts the card back to the look of a filled slot without alerts. The branches below only
    // change what differs, so a part left out here could keep the state of the previous member.
    for (engine::Object* part : {lastLifeAlert.get(), levelUpAlert.get(), levelUpAlertVFX.get()}) {
        setShown(part, false);
    }
    if (levelUpAlertPulsate) {
        levelUpAlertPulsate->setEnabled(false);
    }
    setShown(charDetailsButton, true);
    setShown(switchButton, true);
    setShown(charSelectButton, false);
    setShown(limitedHeartIcon, true);

    if (!character) {
        // Called for its log message only; the null check above has already decided the case.
        hasNoCharacter();
        for (engine::Object* part : {&characterIcon->object(), abilityIcon ? &abilityIcon->object() : nullptr,
                                     switchButton.get(), restoreButton.get(), recoveryAlert.get(),
                                     lifeButton.get(), charDetailsButton.get(), limitedHeartIcon.get()}) {
            setShown(part, false);
        }
        setShown(infiniteHeartIcon, false);
        // An empty slot offers only the way to choose a member, in place of the parts hidden
        // above.
        setShown(charSelectButton, true);
        hasValidChar = false;
        characterName->setLocalizationKey("character_empty");
        return;
    }
    // Null has been handled above, so this catches a character without a prefab, which the ability
    // lookup below would dereference.
    if (hasNoCharacter()) {
        return;
    }
    hasValidChar = true;
    characterIcon->object().setActive(true);
    showDefaultPicture();
    const auto* ability = character->prefab->get<CharacterAbility>();
    if (abilityIcon) {
        abilityIcon->object().setActive(ability != nullptr);
        abilityIcon->setArt(ability ? ability->icon : nullptr);
    }
    // Has to come before showLives, which turns the infinite heart on for a negative count. In the
    // opposite order this line could hide it again for a member whose ability has no endless
    // lives.
    setShown(infiniteHeartIcon, ability && ability->infiniteLives);

    const int lives = livesOf(character);
    showLives(lives);
    // The small cards of a fixed team have a name but none of the buttons below.
    if (characterName) {
        characterName->setLocalizationKey(character->nameKey());
    }
    // Cards lacking one of these parts are finished here. They show the picture, ability, lives
    // and any name, but their level and restoreTime stay as they were, and no cooldown or level-up
    // alert is worked out.
    if (!switchButton || !restoreButton || !lifeButton || !characterName) {
        return;
    }
    setShown(restoreButton, false);
    setShown(lifeButton, false);
    setShown(recoveryAlert, false);
    // currentLevel below indexes with this value, so it has to be read first.
    level = CharacterSaveController::instance()->GetCharacterLevel(character);
    restoreTime = 0;
    const CharacterLevel& now = currentLevel();
    // With a maximum of 3 lives, a member with 3 gets no offer, one with 2 can buy a life, and one
    // with 1 also raises the last-life alert. With 0 the card shows the cooldown and the price of
    // a full restore instead.
    if (lives != 0) {
        if (lives < now.lives) {
            lifeButton->setActive(true);
            if (lifeText) {
                lifeText->showNumber(now.lifeCost);
            }
            setShown(lastLifeAlert, lives == 1);
        }
    } else {
        showCooldown(now);
    }
    // Comes last because it checks whether the last-life or recovery alert has just been switched
    // on.
    showAlerts(now, lives);
}

// A negative count stands for endless lives and swaps the limited heart for the infinite one.
// Other counts leave the hearts as the caller set them, so the caller has to reset them
// beforehand.
void ObjectivesCharacterDisplay::showLives(int lives) {
    if (livesText) {
        livesText->showNumber(lives);
    }
    if (lives < 0) {
        setShown(infiniteHeartIcon, true);
        setShown(limitedHeartIcon, false);
    }
}

// Expects a restoreButton, which SetDisplay has checked. The countdown is written once per fill
// and does not tick here, so it moves on only when the card is filled again.
void ObjectivesCharacterDisplay::showCooldown(const CharacterLevel& now) {
    restoreButton->setActive(true);
    if (restoreText) {
        restoreText->showNumber(now.restoreCost);
    }
    // A cooldown that has already run out may come back as a negative number; the lower bound of 0
    // keeps restoreTime and the countdown from going below zero.
    restoreTime = static_cast<float>(std::max<std::int64_t>(
        CharacterSaveController::instance()->GetCharacterCooldownTimeLeftInSeconds(theChar), 0));
    setShown(recoveryAlert, true);
    if (recoveryText) {
        const std::string countdown =
            TimeController::getTimeUntilTimespanEndsString(platform::TimeSpan::fromSeconds(restoreTime));
        recoveryText->setLocalizationKey("characters_restore_time", countdown);
    }
    showDeathPicture();
    setGreyScale(true);
}

void ObjectivesCharacterDisplay::showAlerts(const CharacterLevel& now, int /*lives*/) {
    const int experience = CharacterSaveController::instance()->GetCharacterXP(theChar);
    // A cost of -1 marks a level without a level-up to announce. Otherwise the alert needs the
    // full cost: with a cost of 100, 99 experience shows nothing and 100 does.
    if (now.xpCost == -1 || experience < now.xpCost || !levelUpAlert) {
        return;
    }
    // The last-life and recovery alerts take precedence over the level-up alert. The effect and
    // the pulse below still run, so the level-up stays noticeable next to them.
    const bool otherAlert =
        (lastLifeAlert && lastLifeAlert->isActive()) || (recoveryAlert && recoveryAlert->isActive());
    levelUpAlert->setActive(!otherAlert);
    setShown(levelUpAlertVFX, true);
    if (levelUpAlertPulsate) {
        levelUpAlertPulsate->setEnabled(true);
    }
}

// Purchases

void ObjectivesCharacterDisplay::setCharacterChangeReady() {
    setShown(restoreButton, false);
    setShown(lifeButton, false);
    setShown(buttonVFX, true);
    showDefaultPicture();
    SetDisplay(theChar);
}

void ObjectivesCharacterDisplay::lifeButtonWasPressed() {
    if (!theChar) {
        return;
    }
    const int cost = currentLevel().lifeCost;
    // A negative price means that no life is for sale at this level. A price of 0 goes through.
    if (cost < 0) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // With a price of 50, 30 crystals and a ready backend, the player gets the shop prompt, or an
    // error panel on a results card, and nothing is charged. If the backend is not ready this
    // check is skipped and useCrystals decides alone.
    if (wallet.crystalCount() < cost && PlayFabController::PlayfabIsVeryReady()) {
        if (isForGameWin) {
            GenericErrorPanel::showPanel("not_enough_currency_error_cr");
        } else {
            ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::CRYSTALS);
        }
        return;
    }
    SoundController::playSoundEventWithHaptic("UI_Button_Press_Purchase");
    // The charge comes before the life is given, so a refusal ends the purchase with the roster
    // and the backend untouched.
    if (!wallet.useCrystals(cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_cr");
        return;
    }
    PlayFabController::instance()->CallAddLifeCharacterFunction(theChar->id, crystalsCode, cost, {});
    CharacterSaveController::instance()->AdjustCharacterLives(theChar, 1);
    ZDebug::Log("New life count after local adjustment: {}", livesOf(theChar));
    SoundController::playSoundEventWithHaptic(addLifeSoundKey);
    // Follows the adjustment above, or the refilled card would still show the old count.
    setCharacterChangeReady();
    MirelayAnalyticsController::logCharacterLivesAdd(theChar->id, 1, cost);
}

// Follows the same path as buying a life, but is paid in stars and restores the lives through
// RestoreCharacterLives instead of adding one.
void ObjectivesCharacterDisplay::restoreButtonWasPressed() {
    if (!theChar) {
        return;
    }
    const int cost = currentLevel().restoreCost;
    if (cost < 0) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    if (wallet.starCount() < cost && PlayFabController::PlayfabIsVeryReady()) {
        if (isForGameWin) {
            GenericErrorPanel::showPanel("not_enough_currency_error_ws");
        } else {
            ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
        }
        return;
    }
    SoundController::playSoundEventWithHaptic("UI_Button_Press_Purchase");
    if (!wallet.useStars(cost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_ws");
        return;
    }
    if (theChar->id == "brisa" && !TutorialController::hasCompleted(teamLessonDone)) {
        MirelayAnalyticsController::logEventBrisaRevived();
    }
    CharacterSaveController::instance()->RestoreCharacterLives(theChar);
    PlayFabController::instance()->CallRestoreCharacterFunction(theChar->id, starsCode, cost, {});
    // A results replay writes restoreTime only for a member with 0 lives. Without this line
    // GetRestoreTime could keep returning the old cooldown after a restore.
    restoreTime = 0;
    setCharacterChangeReady();
    SoundController::playSoundEventWithHaptic(restoreLivesSoundKey);
    // Both messages go out once the roster and the card have been updated. One carries the
    // character, the other only the name of the event.
    NotificationServer::postNotification("CharacterRestored", theChar);
    PLSR::Send("CharacterRestored");
}

void ObjectivesCharacterDisplay::characterButtonWasPressed() {
    if (theChar) {
        CharDetailPanel::showPanel(theChar, true);
    }
}

// Takes the member out of the team before character selection opens. An empty slot has nobody to
// remove and goes straight to the selection.
void ObjectivesCharacterDisplay::switchButtonWasPressed() {
    if (theChar) {
        if (theChar->id == "delvi" && !TutorialController::hasCompleted(teamLessonDone)) {
            MirelayAnalyticsController::logEventDelviSwapped();
        }
        CharacterSaveController::instance()->DeSelectTeamMember(theChar->id);
    }
    PanelHelper::clearToPanels(CharSelectPanel::panelGroup);
}

// The results

void ObjectivesCharacterDisplay::SetDisplay(const CharacterPtr& character, bool alive, int xp) {
    fillForGameWin(character, alive, xp, false);
}

void ObjectivesCharacterDisplay::fillForGameWin(const CharacterPtr& character, bool alive, int xp,
                                                bool replay) {
    setGreyScale(false);
    // Only a replay of these very results may skip their experience; the next run's results are new.
    if (!replay) {
        // The lambda keeps its own copies of the arguments, so the results can be shown again
        // after the caller's values are gone. It passes true for replay, which ends the fill
        // before any experience is added.
        storedAction = [this, character, alive, xp] { fillForGameWin(character, alive, xp, true); };
    }
    setShown(lastLifeAlert, false);
    theChar = character;
    setShown(restoreButton, false);
    setShown(lifeButton, false);
    if (hasNoCharacter()) {
        return;
    }
    setShown(levelUpText, false);
    alive ? showDefaultPicture() : showDeathPicture();
    if (characterName) {
        characterName->setLocalizationKey(character->nameKey());
    }

    const int lives = livesOf(character);
    const auto* ability = character->prefab->get<CharacterAbility>();
    if (abilityIcon) {
        abilityIcon->object().setActive(ability != nullptr);
        abilityIcon->setArt(ability ? ability->icon : nullptr);
    }
    // Until the first-time tutorial is complete, a member without lives gets neither the restore
    // offer nor the grey picture here.
    if (lives == 0 && TutorialController::FTUEComplete()) {
        setShown(restoreButton, true);
        if (restoreText) {
            restoreText->showNumber(theChar->levelAt(level).restoreCost);
        }
        restoreTime = static_cast<float>(std::max<std::int64_t>(
            CharacterSaveController::instance()->GetCharacterCooldownTimeLeftInSeconds(character), 0));
        showDeathPicture();
        setGreyScale(true);
    }
    setShown(infiniteHeartIcon, ability && ability->infiniteLives);
    if (livesText) {
        showLives(lives);
        if (lives == 0) {
            NotificationServer::postNotification("CharacterInCooldown", character->id);
        }
    }
    // A replay refreshes only the picture, lives and restore offer. The level, the bars, the saved
    // experience and a waiting showXPGain stay as the first fill left them.
    if (replay) {
        return;
    }

    CharacterSaveController& roster = *CharacterSaveController::instance();
    level = roster.GetCharacterLevel(character);
    if (levelText) {
        // Levels count from 0 in the roster and from 1 on the card, so level 0 reads as 1.
        levelText->showNumber(level + 1);
    }
    setShown(newXPBar ? &newXPBar->object() : nullptr, false);
    // With 10 levels the last index is 9: level 8 still shows the experience bar, while level 9
    // shows the bar for the top level.
    const bool belowTop = level < character->levelCount() - 1;
    setShown(maxLevelExperienceBar, !belowTop);
    setShown(experienceBar, belowTop);

    const CharacterLevel& now = currentLevel();
    // Drops the animation of earlier results, so that a member with nothing to gain does not play
    // someone else's.
    showXPGain = nullptr;
    if (belowTop && now.xpCost > 0) {
        const int old = roster.GetCharacterXP(character);
        // Experience stops at the cost of the level and the surplus is dropped. With 80 held, 50
        // earned and a cost of 100, 100 is saved and the bar runs from 0.8 to 1.
        const int gained = std::min(old + xp, now.xpCost);
        roster.SetCharacterInt(character, keys::currXP, gained);
        xpGained = true;
        const float from = fraction(old, now.xpCost);
        if (prevXPBar) {
            prevXPBar->setFillAmount(from);
        }
        if (newXPBar) {
            newXPBar->setFillAmount(from);
        }
        // Captures the level by value, so the label matches these results even if the card's level
        // changes before the animation starts. The numbers are then copied into the coroutine,
        // which no longer needs this lambda once it has started.
        showXPGain = [this, gained, cost = now.xpCost, shown = level] {
            return ShowXPGain(gained, cost, gained >= cost, shown);
        };
    } else {
        if (prevXPBar) {
            prevXPBar->setFillAmount(1);
        }
        if (newXPBar) {
            newXPBar->setFillAmount(0);
        }
    }
    // Checks for an existing source first, so filling a card again does not start the same loop
    // twice.
    if (xpGained && !xpGainSoundKey.empty() && !SoundController::soundSourceExists(xpGainSoundKey)) {
        SoundController::playLoopingEvent(xpGainSoundKey, xpGainSoundKey);
    }
    GameStateController::save();
}

// Does nothing when the last results left no experience to animate. The experience was saved
// during the fill, so skipping or repeating the animation does not change it.
void ObjectivesCharacterDisplay::StartShowXPGain() {
    if (showXPGain) {
        start(showXPGain());
    }
}

engine::Routine ObjectivesCharacterDisplay::ShowXPGain(int newXP, int xpCost, bool levelsUp, int shownLevel) {
    setShown(newXPBar ? &newXPBar->object() : nullptr, true);
    const float target = fraction(newXP, xpCost);
    if (xpGainFx) {
        xpGainFx->setActive(true);
    } else {
        ZDebug::LogError("[ObjectivesCharacterDisplay] xpGainFx is not hooked up on '{}'", object().name());
    }
    // Starts from the old share that the fill left in prevXPBar, or from 0 on a card without that
    // bar.
    const float from = prevXPBar ? prevXPBar->fillAmount() : 0;
    const double begin = engine::time::now();
    while (engine::time::now() - begin < DISPLAY_DELAY) {
        const auto t = static_cast<float>(engine::time::now() - begin);
        if (newXPBar) {
            // The bar moves during the first second and then holds until DISPLAY_DELAY has passed.
            // From 0.8 to 1 it stands at 0.9 after half a second and at 1 from the first second
            // on.
            newXPBar->setFillAmount(from + std::min(t, 1.0f) * (target - from));
        }
        co_await engine::nextFrame();
    }
    setShown(xpGainFx, false);
    SoundController::stopLoopingEvent(xpGainSoundKey, 0.25f);
    if (newXPBar) {
        // Sets the exact end value, since long frames can end the loop before the bar gets there.
        newXPBar->setFillAmount(target);
    }
    // The exact comparison works because fraction returns precisely 1 once the experience equals
    // the cost.
    if (levelUpText && target == 1) {
        levelUpText->setActive(true);
    }
    if (levelText) {
        // Level index 3 reads as "4", or as "4+" when the experience is enough for the next level.
        // The level itself is not raised here.
        levelText->showText(fmt::format("{}{}", shownLevel + 1, levelsUp ? "+" : ""));
    }
    if (levelsUp) {
        // The routine spans many frames, in which the card may have been filled again without a
        // character, so theChar is checked before its id is read.
        NotificationServer::postNotification("CharacterCanLevelUp", theChar ? theChar->id : std::string());
        if (levelUpFx) {
            SoundController::playSoundEventWithHaptic(levelUpSoundKey);
            levelUpFx->setActive(true);
        }
    }
}
