/*
 * Shows one character and offers to buy it or to go on to its level-up. showPanel puts the
 * character into a shared state and then brings up the panel, whose panelWillMoveIn fills every
 * part from that state and the saved roster. The "RefreshCharDetails" notification repeats the
 * same fill. A purchase spends stars, unlocks the character, hands out its lives and saves, in
 * that order. Leaving posts "RefreshCharSelect", so that observers can redraw.
 */
#include "screens/characters/CharDetailPanel.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharLevelUpPanel.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/characters/CharacterArt.h"
#include "screens/characters/CharacterScreens.h"
#include "screens/characters/SoftPurchase.h"
#include "screens/panels/PanelHelper.h"
#include "state/store/GameStateController.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <fmt/format.h>

#include <algorithm>

namespace keys = CharacterSaveKeys;

namespace {

// Held in a service rather than in the panel, so that the static functions can reach it without a
// panel at hand.
struct CharDetailState {
    CharacterPtr theChar;
    bool returnToReadyScreen = false;
};

CharDetailState& state() {
    return engine::service<CharDetailState>();
}

/// The key of the first world named in the character's theme.
std::string themeKeyOf(const PlayerCharacter& character) {
    const std::string theme = text::toLower(character.themeName);
    // The order of WorldType decides, not the order in the text: a theme of "Jungle Future" is
    // matched against FUTURE first. Case does not matter, as both sides are lowered.
    for (int value = static_cast<int>(WorldType::FUTURE); value <= static_cast<int>(WorldType::JUNGLE);
         ++value) {
        const std::string world = text::toLower(engine::enumName(static_cast<WorldType>(value)));
        if (text::contains(theme, world)) {
            return "theme_" + world;
        }
    }
    // A theme that contains none of the world names becomes the key itself, in lower case.
    return "theme_" + theme;
}

// Switches the whole object that carries the component, and skips a reference that is not set.
template <class T>
void show(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->object().setActive(shown);
    }
}

} // namespace

void CharDetailPanel::describe(engine::Type<CharDetailPanel>& type) {
    type.field("localizedTitle", &CharDetailPanel::localizedTitle);
    type.field("localizedDesc", &CharDetailPanel::localizedDesc);
    type.field("localizedTheme", &CharDetailPanel::localizedTheme);
    type.field("localizedAbility", &CharDetailPanel::localizedAbility);
    type.field("characterIcon", &CharDetailPanel::characterIcon);
    type.field("characterBacking", &CharDetailPanel::characterBacking);
    type.field("abilityIcon", &CharDetailPanel::abilityIcon);
    type.field("xPBarObject", &CharDetailPanel::xPBarObject);
    type.field("xPBar", &CharDetailPanel::xPBar);
    type.field("buyCostText", &CharDetailPanel::buyCostText);
    type.field("levelText", &CharDetailPanel::levelText);
    type.field("levelName", &CharDetailPanel::levelName);
    type.field("xPText", &CharDetailPanel::xPText);
    type.field("levelKey", &CharDetailPanel::levelKey);
    type.field("topLevelKey", &CharDetailPanel::topLevelKey);
    type.field("levelCostText", &CharDetailPanel::levelCostText);
    type.field("theBuyButton", &CharDetailPanel::theBuyButton);
    type.field("theRestoreButton", &CharDetailPanel::theRestoreButton);
    type.field("theLevelUpButton", &CharDetailPanel::theLevelUpButton);
    type.field("restoreVFX", &CharDetailPanel::restoreVFX);
    type.field("cheatButtons", &CharDetailPanel::cheatButtons);
    type.field("tints", &CharDetailPanel::tints);
    type.method("backButtonWasPressed", &CharDetailPanel::backButtonWasPressed);
    type.method("UnlockCharacter", &CharDetailPanel::UnlockCharacter);
    type.method("LevelUpCharacter", &CharDetailPanel::LevelUpCharacter);
    type.method("RestoreCharacter", &CharDetailPanel::RestoreCharacter);
    // The cheat names stay bound for templates that call them, but each call only logs an error
    // and changes nothing.
    type.method("ForceSetLevelUpReady", [](CharDetailPanel&) { refuseCheat("ForceSetLevelUpReady"); });
    type.method("ForceLevelUpCharacter", [](CharDetailPanel&) { refuseCheat("ForceLevelUpCharacter"); });
    type.method("ForceRemoveLife", [](CharDetailPanel&) { refuseCheat("ForceRemoveLife"); });
    type.method("ForceCharacterUnlock", [](CharDetailPanel&) { refuseCheat("ForceCharacterUnlock"); });
    type.method("ForceUnlockWorldLevel", [](CharDetailPanel&) { refuseCheat("ForceUnlockWorldLevel"); });
    type.method("ForceCompleteCharacterLevel",
                [](CharDetailPanel&) { refuseCheat("ForceCompleteCharacterLevel"); });
}

void CharDetailPanel::showPanel(const CharacterPtr& character, bool fromReady) {
    // Both values are set before the panel is brought up, because panelWillMoveIn reads the
    // character from here and the back button reads the origin.
    state().theChar = character;
    state().returnToReadyScreen = fromReady;
    PanelHelper::clearToPanels(panelGroup);
}

bool CharDetailPanel::IsReturningToReadyScreen() {
    return state().returnToReadyScreen;
}

CharacterPtr CharDetailPanel::shownCharacter() {
    return state().theChar;
}

void CharDetailPanel::onFirstFrame() {
    // A refresh runs the complete fill again, so panelWillMoveIn must be able to run repeatedly on
    // an open panel.
    NotificationServer::addObserver(*this, "RefreshCharDetails", whileAlive([this] { panelWillMoveIn(); }));
    for (const engine::Ref<engine::Object>& button : cheatButtons) {
        if (button) {
            button->setActive(false);
        }
    }
}

void CharDetailPanel::panelWillMoveIn() {
    const CharacterPtr& character = state().theChar;
    // Without a character the panel keeps whatever it showed before.
    if (!character) {
        return;
    }
    localizedTitle->setLocalizationKey(character->nameKey());
    localizedDesc->presetAR();
    localizedDesc->setLocalizationKey(character->descriptionKey());
    localizedTheme->setLocalizationKey(themeKeyOf(*character));
    localizedAbility->setLocalizationKey(character->abilityName);

    // All three buttons start hidden, since the code below only switches them on. Without this, a
    // refill could leave a button from the previous character or from before a purchase. The
    // restore button is not switched on again here.
    show(theLevelUpButton, false);
    show(theRestoreButton, false);
    show(theBuyButton, false);
    if (restoreVFX) {
        restoreVFX->setActive(false);
    }
    characterIcon->setArt(portraitOf(*character));
    if (characterBacking) {
        characterBacking->setColor(tintOf(*character, tints));
    }
    // The ability is read from the template, so no figure has to exist in the scene.
    const auto* ability = character->prefab ? character->prefab->get<CharacterAbility>() : nullptr;
    abilityIcon->setArt(ability ? ability->icon : nullptr);
    abilityIcon->object().setActive(ability != nullptr);
    // The icon's holder goes as well, so that a character without an ability shows no empty frame.
    if (engine::Object* holder = abilityIcon->object().parent()) {
        holder->setActive(ability != nullptr);
    }

    const CharacterSaveController& roster = *CharacterSaveController::instance();
    const bool unlocked = roster.IsCharacterUnlocked(character);
    // Despite its name, this call reads the value stored under the given key: the level here and
    // the experience next. `level` is a member because setCharacterUnlocked uses it later.
    level = roster.GetCharacterLives(character, keys::currLevel, 0);
    const int xp = roster.GetCharacterLives(character, keys::currXP, 0);
    const bool requirementMet = LevelSaveController::instance()->IsLevelCompleted(character->unlockReq);
    ZDebug::LogPurple("[DEBUG] isUnlocked {}", unlocked);
    ZDebug::LogPurple("[DEBUG] level Complete {}", requirementMet);

    xPBarObject->setActive(unlocked);
    // A locked character whose requirement is not yet met gets neither a button nor a price.
    if (!unlocked && requirementMet) {
        show(theBuyButton, true);
        buyCostText->showNumber(character->unlockCost);
    }

    // levelAt clamps, so a saved level beyond the list still finds the last entry.
    const CharacterLevel& stage = character->levelAt(level);
    const bool isTop = level >= character->levelCount() - 1;
    // The check avoids a division by zero and a negative bar. With 50 of 200 points the bar stands
    // at 0.25, and at the top level it is full whatever the points.
    const float progress =
        stage.xpCost > 0 ? static_cast<float>(xp) / static_cast<float>(stage.xpCost) : 0.0f;
    xPBar->setFillAmount(isTop ? 1.0f : progress);
    // Levels are saved from 0 and shown from 1.
    levelText->showNumber(level + 1);
    showLevelInWords(isTop, xp, stage.xpCost);
    levelCostText->showNumber(stage.levelUpCost);
    // A cost of -1 means that no level-up is offered; without the first test, any experience from
    // 0 up would pass the second.
    if (stage.xpCost != -1 && xp >= stage.xpCost) {
        // Posted at every fill that finds a level-up ready, refreshes included, so observers may
        // get it more than once per visit.
        NotificationServer::postNotification("CharacterViewedWithLevelUp", character);
        show(theLevelUpButton, true);
        // A character saved at level 2 with enough experience shows "3+".
        levelText->showText(std::to_string(level + 1) + "+");
    }
}

void CharDetailPanel::showLevelInWords(bool isTop, int xp, int xpCost) const {
    if (levelName) {
        if (isTop) {
            levelName->setLocalizationKey(topLevelKey);
        } else {
            levelName->setLocalizationKey(levelKey, level + 1);
        }
    }
    if (xPText) {
        const bool counted = !isTop && xpCost > 0;
        xPText->object().setActive(counted);
        if (counted) {
            // The clamp hides surplus points: 250 of 200 reads "200 / 200".
            xPText->showText(fmt::format("{} / {}", std::clamp(xp, 0, xpCost), xpCost));
        }
    }
}

void CharDetailPanel::panelWillMoveOut() {
    NotificationServer::postNotification("RefreshCharSelect");
}

void CharDetailPanel::backButtonWasPressed() {
    // The origin goes first: from the ready screen it leads to the map even when a character is
    // set. With neither, the button does nothing.
    if (state().returnToReadyScreen) {
        characterScreens::clearTo(characterScreens::worldMapGroup);
    } else if (state().theChar) {
        CharSelectPanel::showSpecificChar(state().theChar->id);
    }
}

void CharDetailPanel::UnlockCharacter() {
    // A copy, not a reference to the shared state, so the whole purchase works on one character
    // even if a later step changes what is shown.
    const CharacterPtr character = state().theChar;
    CharacterSaveController& roster = *CharacterSaveController::instance();
    // A second tap, before the screen has moved on, finds the character bought.
    if (!character || roster.IsCharacterUnlocked(character)) {
        return;
    }
    const int cost = character->unlockCost;
    // Comes before any change, so a payment that does not go through leaves the roster as it was.
    if (!spendForPurchase(WealthController::Stars, cost)) {
        return;
    }
    // The callback is empty: the local unlock below goes ahead without waiting for the reply.
    PlayFabController::instance()->CallUnlockCharacterFunction(character->id, "WS", cost, [](bool) {});
    roster.UnlockCharacter(character);
    setCharacterUnlocked();
    characterScreens::showBoughtCharacter(character);
}

void CharDetailPanel::setCharacterUnlocked() {
    const CharacterPtr& character = state().theChar;
    show(theBuyButton, false);
    characterIcon->setArt(portraitOf(*character));
    // Uses the level read by the last fill, so the panel must have been filled for this character
    // first.
    CharacterSaveController::instance()->AdjustCharacterLives(character, character->levelAt(level).lives);
    // Saves last, once both the unlock and the lives are in place.
    GameStateController::save();
}

void CharDetailPanel::LevelUpCharacter() {
    if (state().theChar) {
        // DEFAULT brings the player back to this panel. The origin kept in the state survives the
        // detour, because the level-up screen passes it back to showPanel.
        CharLevelUpPanel::showPanel(state().theChar, CharLevelUpPanel::ReturnState::DEFAULT);
    }
}

void CharDetailPanel::refuseCheat(std::string_view cheat) {
    ZDebug::LogError("[CharDetailPanel] Player tried to use cheat '{}' in a release build", cheat);
}
