/*
 * Draws one row of the character roster from save data and handles the taps on it. reset does the
 * main work: it puts the row in a neutral state, picks unlocked, for sale or locked, then lays the
 * looks for lost lives, level-up and top level over that, so later steps override earlier ones.
 * Buying and restoring cost stars and repaint the row without a full reset. Picking, viewing and
 * levelling up go upwards as messages, and the screen answers with characterWasSelected or
 * characterWasDeselected. These handlers rely on theChar, level and selectable as reset left them.
 */
#include "screens/characters/CharOptionItemDisplay.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharacterArt.h"
#include "screens/characters/CharacterScreens.h"
#include "screens/characters/SoftPurchase.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/time/TimeController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialRows.h"

namespace keys = CharacterSaveKeys;

namespace {

// An absent reference is skipped, so a part switched through here may be left out of the row. For
// a Ref to an Object both overloads match equally well, and C++ then prefers this one to the
// template.
void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

// Switches the object that carries the component, so whatever else sits on that object is hidden
// with it.
template <class T>
void show(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->object().setActive(shown);
    }
}

// Decides about analytics events alone; the buttons do the same whatever it returns.
bool isBrisaBeforeTheTutorialEnds(const PlayerCharacter& character) {
    return character.id == "brisa" && !PlayFabController::FTUECompletedLocally();
}

} // namespace

// The method names double as message names: the screen sends characterWasSelected and
// characterWasDeselected down as strings, so a method renamed here has to be renamed there as
// well.
void CharOptionItemDisplay::describe(engine::Type<CharOptionItemDisplay>& type) {
    type.field("localizedTitle", &CharOptionItemDisplay::localizedTitle);
    type.field("theSelectButton", &CharOptionItemDisplay::theSelectButton);
    type.field("theBuyButton", &CharOptionItemDisplay::theBuyButton);
    type.field("theRestoreButton", &CharOptionItemDisplay::theRestoreButton);
    type.field("theLevelUpButton", &CharOptionItemDisplay::theLevelUpButton);
    type.field("characterIcon", &CharOptionItemDisplay::characterIcon);
    type.field("characterBacking", &CharOptionItemDisplay::characterBacking);
    type.field("abilityIcon", &CharOptionItemDisplay::abilityIcon);
    type.field("heartIcon", &CharOptionItemDisplay::heartIcon);
    type.field("experienceBar", &CharOptionItemDisplay::experienceBar);
    type.field("experienceIcon", &CharOptionItemDisplay::experienceIcon);
    type.field("maxLevelxperienceIcon", &CharOptionItemDisplay::maxLevelxperienceIcon);
    type.field("xPBar", &CharOptionItemDisplay::xPBar);
    type.field("costText", &CharOptionItemDisplay::costText);
    type.field("restoreText", &CharOptionItemDisplay::restoreText);
    type.field("livesText", &CharOptionItemDisplay::livesText);
    type.field("levelText", &CharOptionItemDisplay::levelText);
    type.field("xpObject", &CharOptionItemDisplay::xpObject);
    type.field("lockIcon", &CharOptionItemDisplay::lockIcon);
    type.field("selectIcon", &CharOptionItemDisplay::selectIcon);
    type.field("maxLevelSelectIcon", &CharOptionItemDisplay::maxLevelSelectIcon);
    type.field("lockedElements", &CharOptionItemDisplay::lockedElements);
    type.field("restoreElements", &CharOptionItemDisplay::restoreElements);
    type.field("maxLevelText", &CharOptionItemDisplay::maxLevelText);
    type.field("purchasingObject", &CharOptionItemDisplay::purchasingObject);
    type.field("restoreTimeText", &CharOptionItemDisplay::restoreTimeText);
    type.method("characterWasPressed", &CharOptionItemDisplay::characterWasPressed);
    type.method("characterWasBought", &CharOptionItemDisplay::characterWasBought);
    type.method("characterWasRestored", &CharOptionItemDisplay::characterWasRestored);
    type.method("viewCharacter", &CharOptionItemDisplay::viewCharacter);
    type.method("viewLevelUp", &CharOptionItemDisplay::viewLevelUp);
    type.method("characterWasSelected", &CharOptionItemDisplay::characterWasSelected);
    type.method("characterWasDeselected", &CharOptionItemDisplay::characterWasDeselected);
}

// Filling the row

void CharOptionItemDisplay::reset(const CharacterPtr& character) {
    // A null character is stored too. The row then keeps its old look, but its button and team
    // handlers return without doing anything.
    theChar = character;
    if (!theChar) {
        return;
    }
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    localizedTitle->setLocalizationKey(theChar->nameKey());
    object().setName("row_" + theChar->id);
    theSelectButton->object().setName(theChar->id);
    // Rows come from a pool and may have shown another character before. Whatever the later steps
    // switch in some cases alone is therefore put back first.
    show(theSelectButton, true);
    show(theBuyButton, false);
    show(maxLevelText, false);
    show(theLevelUpButton, false);
    xPBar->setFillAmount(0);
    // -1 means that the row waits for nothing. setCharacterRestore replaces it further down if the
    // lives have run out.
    restoreTime = -1;

    showPortrait(false);
    if (characterBacking) {
        characterBacking->setColor(tintOf(*theChar, tints));
    }
    // The ability's icon and the heart come from a component on the character's prefab. Without a
    // prefab or an ability the icon is null and both images are hidden.
    const auto* ability = theChar->prefab ? theChar->prefab->get<CharacterAbility>() : nullptr;
    abilityIcon->setArt(ability ? ability->icon : nullptr);
    show(abilityIcon, ability && ability->icon);
    show(heartIcon, ability && ability->infiniteLives);
    show(selectIcon, false);
    show(maxLevelSelectIcon, false);

    // With the required level completed, a cost of 50 puts the character up for sale at 50, while
    // a cost of 0 shows it as unlocked although the save does not say so. Without that level it is
    // locked and shows no price, which is what -1 stands for.
    const bool unlocked = roster.IsCharacterUnlocked(theChar);
    if (unlocked) {
        setCharacterUnlocked();
    } else if (LevelSaveController::instance()->IsLevelCompleted(theChar->unlockReq)) {
        if (theChar->unlockCost <= 0) {
            setCharacterUnlocked();
        } else {
            setCharacterLocked(theChar->unlockCost);
        }
    } else {
        setCharacterLocked(-1);
    }

    level = roster.GetCharacterLives(theChar, keys::currLevel, 0);
    const int lives = roster.GetCharacterLives(theChar, keys::currLives, 0);
    // A character that the save does not hold as unlocked shows the lives of its first level
    // instead of a saved count.
    showLives(unlocked ? lives : theChar->levels.front().lives);
    const CharacterLevel& stage = theChar->levelAt(level);
    // This has to follow setCharacterUnlocked, because it takes the select button and selectable
    // away again. The test of unlocked keeps a locked character that reads 0 lives from being
    // offered for restoring.
    if (unlocked && lives == 0) {
        setCharacterRestore(stage.restoreCost);
    }
    // The heart has two sources: an ability with infiniteLives, handled above, and a negative
    // count in the save.
    if (lives < 0) {
        show(heartIcon, true);
    }

    const int xp = roster.GetCharacterLives(theChar, keys::currXP, 0);
    // 50 points towards a cost of 200 fill the bar to 0.25. A cost of 0 or -1 cannot be divided
    // by, so the bar is then either full or empty: 0 points against -1 count as reached and fill
    // it.
    xPBar->setFillAmount(stage.xpCost > 0 ? static_cast<float>(xp) / static_cast<float>(stage.xpCost)
                                          : (xp >= stage.xpCost ? 1.0f : 0.0f));
    levelText->showNumber(level + 1);
    // -1 needs a test of its own, since 0 points would already pass xp >= -1 and offer a level-up.
    if (stage.xpCost != -1 && xp >= stage.xpCost) {
        setCharacterLevelUp(level);
    }

    // This comes after the level-up check so that it has the last word: at the top level the
    // button that setCharacterLevelUp may have shown is hidden again.
    const bool isTop = isAtTopLevel();
    show(experienceIcon, !isTop);
    show(maxLevelxperienceIcon, isTop);
    if (experienceBar) {
        experienceBar->setEnabled(!isTop);
    }
    if (isTop) {
        show(maxLevelText, true);
        show(theLevelUpButton, false);
    }

    // Asked once the top-level step is done, so the tutorial hears of the button if it is still
    // switched on in the end.
    if (theLevelUpButton->object().isActiveSelf()) {
        NotificationServer::postNotification("CharLevelUpItemEnabled", tutorialRow());
    }
    object().send("presetAR");
}

// CharacterBought is posted on each call, so its observers also hear it when reset fills an
// unlocked row and when lives are restored, not just after a purchase. The lives text and
// restoreTime are left alone; characterWasRestored sets both itself.
void CharOptionItemDisplay::setCharacterUnlocked() {
    NotificationServer::postNotification("CharacterBought", theChar);
    selectable = true;
    costText->showText("");
    show(theBuyButton, false);
    show(theRestoreButton, false);
    show(lockedElements, false);
    show(restoreElements, false);
    show(theSelectButton, true);
    show(xpObject, true);
    show(lockIcon, false);
    showPortrait(false);
}

// The lock and lockedElements appear with or without a price. The buy button and purchasingObject
// need one, and for -1 the price text is emptied so that a reused row does not keep an old number.
void CharOptionItemDisplay::setCharacterLocked(int unlockCost) {
    const bool forSale = unlockCost != -1;
    selectable = false;
    show(theBuyButton, forSale);
    show(purchasingObject, forSale);
    show(theSelectButton, false);
    show(theRestoreButton, false);
    show(xpObject, false);
    if (forSale) {
        costText->showNumber(unlockCost);
    } else {
        costText->showText("");
    }
    show(selectIcon, false);
    show(lockIcon, true);
    show(lockedElements, true);
    show(restoreElements, false);
}

// Works on top of setCharacterUnlocked, which has already hidden the lock icon; this method does
// not touch it. With -1 the restore button goes away, but the remaining time is still worked out
// and the fallen portrait still shown.
void CharOptionItemDisplay::setCharacterRestore(int restoreCost) {
    const bool forSale = restoreCost != -1;
    selectable = false;
    show(theBuyButton, false);
    show(theSelectButton, false);
    show(xpObject, false);
    show(theRestoreButton, forSale);
    show(lockedElements, forSale);
    show(restoreElements, forSale);
    if (forSale) {
        restoreText->showNumber(restoreCost);
    } else {
        restoreText->showText("0");
    }
    const std::int64_t secondsLeft =
        CharacterSaveController::instance()->GetCharacterCooldownTimeLeftInSeconds(theChar);
    // The raw value is kept, and the screen uses it to time its next check, ignoring zero and
    // less. The text below stops at zero, so a cooldown that has run out does not read as a
    // negative time.
    restoreTime = static_cast<float>(secondsLeft);
    restoreTimeText->ForceFontUpdate();
    restoreTimeText->setLocalizationKey(
        "characters_restore_time",
        TimeController::getTimeUntilTimespanEndsString(
            platform::TimeSpan::fromSeconds(static_cast<double>(std::max<std::int64_t>(secondsLeft, 0)))));
    showPortrait(true);
}

// Levels are stored from 0, so a stored level of 2 reads "3+". This replaces the plain number that
// reset has just written.
void CharOptionItemDisplay::setCharacterLevelUp(int shownLevel) {
    levelText->showText(std::to_string(shownLevel + 1) + "+");
    show(theLevelUpButton, true);
}

// Of five levels, stored level 4 is the top. The level is the one read by the last reset, so a
// level gained since then counts after the next one.
bool CharOptionItemDisplay::isAtTopLevel() const {
    return theChar && level >= theChar->levelCount() - 1;
}

void CharOptionItemDisplay::showPortrait(bool fallen) {
    if (theChar) {
        characterIcon->setArt(portraitOf(*theChar, fallen));
    }
    if (characterBacking) {
        characterBacking->setGrey(fallen);
    }
}

void CharOptionItemDisplay::showLives(int lives) {
    if (livesText) {
        livesText->showNumber(lives);
    }
}

// The buttons

void CharOptionItemDisplay::characterWasPressed() {
    if (!theChar) {
        return;
    }
    if (isBrisaBeforeTheTutorialEnds(*theChar)) {
        MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_ADDING_BRISA");
    }
    // The row does not mark itself as picked, because the screen may find the team full. It
    // changes when characterWasSelected comes back.
    object().sendUp("trySelectChar", theChar);
}

void CharOptionItemDisplay::characterWasBought() {
    CharacterSaveController& roster = *CharacterSaveController::instance();
    // A second tap, before the screen has moved on, finds the character bought.
    if (!theChar || roster.IsCharacterUnlocked(theChar)) {
        return;
    }
    const int cost = theChar->unlockCost;
    // Payment comes first, and if it fails nothing is unlocked. The server's answer is ignored, so
    // the unlock below does not wait for it.
    if (!spendForPurchase(WealthController::Stars, cost)) {
        return;
    }
    PlayFabController::instance()->CallUnlockCharacterFunction(theChar->id, "WS", cost, [](bool) {});
    roster.UnlockCharacter(theChar);
    setCharacterUnlocked();
    characterScreens::showBoughtCharacter(theChar);
}

void CharOptionItemDisplay::characterWasRestored() {
    CharacterSaveController& roster = *CharacterSaveController::instance();
    // Only a character that waits for its lives can have them back, so a second tap buys nothing.
    if (!theChar || !roster.IsCharacterUnlocked(theChar) || roster.GetCharacterLives(theChar) != 0) {
        return;
    }
    // The price belongs to the level the character has now, read afresh from the save and not from
    // the row's own copy.
    const int cost = theChar->levelAt(roster.GetCharacterLevel(theChar)).restoreCost;
    if (!spendForPurchase(WealthController::Stars, cost)) {
        return;
    }
    if (theChar->id == "brisa" && !TutorialController::hasCompleted("newTute04h")) {
        MirelayAnalyticsController::logEventBrisaRevived();
    }
    const int lives = roster.RestoreCharacterLives(theChar);
    PlayFabController::instance()->CallRestoreCharacterFunction(theChar->id, "WS", cost, [](bool) {});
    showLives(lives);
    restoreTime = -1;
    setCharacterUnlocked();
    // setCharacterUnlocked has just brought the select button back. A character that is still in
    // the saved team must not offer it, so the row returns to its selected look.
    const auto& team = roster.GetTeamList();
    if (std::ranges::any_of(
            team, [this](const CharacterPtr& member) { return member && member->id == theChar->id; })) {
        characterWasSelected(theChar);
    }
    SoundController::playSoundEvent("UI_RestoreLives");
    NotificationServer::postNotification("CharacterRestored", theChar);
}

void CharOptionItemDisplay::viewCharacter() {
    if (theChar) {
        object().sendUp("tryViewChar", theChar);
    }
}

void CharOptionItemDisplay::viewLevelUp() {
    if (!theChar) {
        return;
    }
    if (isBrisaBeforeTheTutorialEnds(*theChar)) {
        MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_LEVEL_UP_BRISA");
    }
    object().sendUp("tryLevelUpChar", theChar);
}

// The team

void CharOptionItemDisplay::characterWasSelected(const CharacterPtr& character) {
    // The message reaches rows of other characters too, so the row compares ids before it reacts.
    if (!theChar || !character || character->id != theChar->id) {
        return;
    }
    show(theSelectButton, false);
    show(lockIcon, false);
    const bool isTop = isAtTopLevel();
    show(selectIcon, !isTop);
    show(maxLevelSelectIcon, isTop);
}

void CharOptionItemDisplay::characterWasDeselected(const CharacterPtr& character) {
    if (theChar && character && character->id == theChar->id) {
        // Only a row that could be picked gets its button back: not one that is locked or waits for lives.
        show(theSelectButton, selectable);
        show(selectIcon, false);
        show(maxLevelSelectIcon, false);
    }
    // This stands outside the id check: a row with a visible select button reports it whichever
    // character has left the team, provided newTute02f is completed.
    if (theSelectButton->object().isActiveSelf() && TutorialController::hasCompleted("newTute02f")) {
        NotificationServer::postNotification("CharSelectItemEnabled", tutorialRow());
    }
}

// A missing button becomes a null object and a missing character an empty id, so this can be
// called on a row that has not been filled.
TutorialCharacterRow CharOptionItemDisplay::tutorialRow() const {
    const auto objectOf = [](const engine::Ref<engine::Button>& button) {
        return button ? engine::Ref<engine::Object>(button->object()) : nullptr;
    };
    return {.characterId = theChar ? theChar->id : std::string(),
            .levelUpButton = objectOf(theLevelUpButton),
            .restoreButton = objectOf(theRestoreButton),
            .selectButton = objectOf(theSelectButton)};
}
