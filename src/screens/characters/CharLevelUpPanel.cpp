/*
 * Shows what a character's next level brings, takes crystals for it and leads back to where the
 * player came from. showPanel stores the character and the way back in a shared state.
 * panelWillMoveIn then reads the saved level, and sets `isFilled` only when there is a next level
 * to show. LevelUpCharacter relies on that flag and level; it pays, writes the new level to the
 * save and schedules the return. handleReturn also runs when the panel moves out.
 */
#include "screens/characters/CharLevelUpPanel.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/sound/SoundController.h"
#include "run/abilities/AbilityFarSight.h"
#include "run/abilities/LastingAbilities.h"
#include "run/abilities/StrikeAbilities.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharDetailPanel.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/characters/CharacterArt.h"
#include "screens/characters/CharacterScreens.h"
#include "screens/characters/SoftPurchase.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/store/GameStateController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace keys = CharacterSaveKeys;

namespace {

// Shared by the static functions and the panel, so that showPanel can set the character and the
// way back before a panel is there.
struct CharLevelUpState {
    CharacterPtr theChar;
    CharLevelUpPanel::ReturnState returnScreen = CharLevelUpPanel::ReturnState::DEFAULT;
};

CharLevelUpState& state() {
    return engine::service<CharLevelUpState>();
}

// Serves components, by switching the object that carries them. For a reference to an object
// itself the plain overload below is chosen, as C++ prefers a non-template function on an equal
// match.
template <class T>
void show(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->object().setActive(shown);
    }
}

void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

const AbilityData* recordAt(const CharacterAbility& ability, int abilityLevel) {
    // Must come first: an empty list would give the clamp an upper bound of -1, below its lower
    // one.
    if (ability.abilityLevels.empty()) {
        return nullptr;
    }
    // With three records, an ability level of 7 gives the third. The pointer leads into the
    // ability's own list and is only valid as long as that list is unchanged.
    return &ability.abilityLevels[std::clamp(abilityLevel, 0,
                                             static_cast<int>(ability.abilityLevels.size()) - 1)];
}

/// What a stronger level of this kind of ability does better.
TextKey betterAbilityKey(const CharacterAbility& ability) {
    // The casts also match classes derived from these. A kind of ability named in neither test
    // falls through to the text about number, so a new kind with a longer range or duration has to
    // be added here.
    if (dynamic_cast<const AbilitySwordSlash*>(&ability) ||
        dynamic_cast<const AbilityClearObstacle*>(&ability) ||
        dynamic_cast<const AbilityFarSight*>(&ability) ||
        dynamic_cast<const AbilityCrystalMagnet*>(&ability)) {
        return TextKey("character_level_abilityrangeinc");
    }
    if (dynamic_cast<const AbilityWaterWalk*>(&ability) || dynamic_cast<const AbilityShieldMode*>(&ability)) {
        return TextKey("character_level_abilitydurationinc");
    }
    return TextKey("character_level_abilitynumberinc");
}

} // namespace

void CharLevelUpPanel::describe(engine::Type<CharLevelUpPanel>& type) {
    type.field("localizedTitle", &CharLevelUpPanel::localizedTitle);
    type.field("currLevel", &CharLevelUpPanel::currLevel);
    type.field("currLevelDesc", &CharLevelUpPanel::currLevelDesc);
    type.field("nextLevel", &CharLevelUpPanel::nextLevel);
    type.field("nextLevelDesc", &CharLevelUpPanel::nextLevelDesc);
    type.field("miscLevelDetails", &CharLevelUpPanel::miscLevelDetails);
    type.field("characterIcon", &CharLevelUpPanel::characterIcon);
    type.field("characterBacking", &CharLevelUpPanel::characterBacking);
    type.field("oldIcon", &CharLevelUpPanel::oldIcon);
    type.field("newIcon", &CharLevelUpPanel::newIcon);
    type.field("heartIcon", &CharLevelUpPanel::heartIcon);
    type.field("currLevelObj", &CharLevelUpPanel::currLevelObj);
    type.field("nextLevelObj", &CharLevelUpPanel::nextLevelObj);
    type.field("levelArrow", &CharLevelUpPanel::levelArrow);
    type.field("theLevelUpButton", &CharLevelUpPanel::theLevelUpButton);
    type.field("levelCostText", &CharLevelUpPanel::levelCostText);
    type.field("buttonVFX", &CharLevelUpPanel::buttonVFX);
    type.field("levelUpVFX", &CharLevelUpPanel::levelUpVFX);
    type.field("backButton", &CharLevelUpPanel::backButton);
    type.field("tints", &CharLevelUpPanel::tints);
    type.method("backButtonWasPressed", &CharLevelUpPanel::backButtonWasPressed);
    type.method("handleReturn", &CharLevelUpPanel::handleReturn);
    type.method("LevelUpCharacter", &CharLevelUpPanel::LevelUpCharacter);
    type.method("ForceLevelUpCharacter", &CharLevelUpPanel::ForceLevelUpCharacter);
}

void CharLevelUpPanel::showPanel(const CharacterPtr& character, ReturnState returnState) {
    // Set before the panel is brought up, since panelWillMoveIn fills the screen from it.
    state().theChar = character;
    state().returnScreen = returnState;
    PanelHelper::clearToPanels(panelGroup);
    // handleReturn undoes this; a way out that skipped it would leave the background UI hidden.
    PanelHelper::instance()->HideBackgroundUI(true);
}

void CharLevelUpPanel::SetCharacter(const CharacterPtr& character) {
    // Changes only the character: the way back stays as it was, and the screen is not refilled.
    state().theChar = character;
}

void CharLevelUpPanel::handleReturn() {
    const CharacterPtr& character = state().theChar;
    switch (state().returnScreen) {
    case ReturnState::CHAR_SELECT:
        // Without a character, the selection screen is opened with an empty id.
        CharSelectPanel::showSpecificChar(character ? std::string_view(character->id) : std::string_view());
        break;
    case ReturnState::DEFAULT:
        // Passes on the origin that the detail panel already holds, so its back button still leads
        // to the same place as before the level-up.
        CharDetailPanel::showPanel(character, CharDetailPanel::IsReturningToReadyScreen());
        break;
    case ReturnState::READY_SCREEN:
        characterScreens::clearTo(characterScreens::worldMapGroup);
        break;
    }
    PanelHelper::instance()->HideBackgroundUI(false);
}

void CharLevelUpPanel::panelWillMoveOut() {
    // Any way of leaving thus runs the return, not only the back button or the delay after a
    // level-up.
    handleReturn();
}

void CharLevelUpPanel::panelDidMoveOut() {
    NotificationServer::postNotification("TutorialCharLevelUpClose");
}

// Filling the screen

void CharLevelUpPanel::panelWillMoveIn() {
    // Cleared first, so that each early exit below leaves LevelUpCharacter refusing to act on an
    // unfilled screen.
    isFilled = false;
    const CharacterPtr& character = state().theChar;
    show(backButton, true);
    // Reopens the button for this visit, and also stops a delayed return that was scheduled during
    // an earlier one.
    buttonPushed = false;
    if (!character) {
        return;
    }
    localizedTitle->setLocalizationKey(character->nameKey());
    show(theLevelUpButton, true);
    characterIcon->setArt(portraitOf(*character));
    if (characterBacking) {
        characterBacking->setColor(tintOf(*character, tints));
    }
    show(buttonVFX, false);
    show(levelUpVFX, false);

    level = CharacterSaveController::instance()->GetCharacterLevel(character);
    // With five levels, a saved level of 4 is the top one and has no next level to describe.
    // `isFilled` stays false and the texts stay as they were; the logged number counts from 1.
    if (level >= character->levelCount() - 1) {
        ZDebug::LogError("LEVEL ERROR: Character: {} is trying to access invalid level {}", character->id,
                         level + 1);
        return;
    }
    isFilled = true;
    // Saved levels count from 0, so a saved 2 is shown as level 3 leading to level 4.
    currLevel->setLocalizationKey("character_level", level + 1);
    nextLevel->setLocalizationKey("character_level", level + 2);
    // The price belongs to the present level, not to the one being bought.
    levelCostText->showNumber(character->levelAt(level).levelUpCost);
    describeNextLevel(*character);
    placeLevelsForLanguage();
}

// Compares two neighbouring levels. The main pair of texts shows either the ability or the lives,
// and the details below add a line for each further gain. It needs a next level: at the top,
// levelAt would clamp and compare the last level with itself.
void CharLevelUpPanel::describeNextLevel(const PlayerCharacter& character) {
    const CharacterLevel& now = character.levelAt(level);
    const CharacterLevel& next = character.levelAt(level + 1);
    std::string details;
    const auto append = [&details](std::string line) { details += line + "\n"; };

    const auto* ability = character.prefab ? character.prefab->get<CharacterAbility>() : nullptr;
    // A stronger ability takes the place of the lives, so a change in lives is not mentioned at
    // such a level. In the other case the lives are shown even if both numbers are equal.
    if (ability && next.abilityLevel > now.abilityLevel) {
        const std::string abilityName = SimplifiedLocControl::localString(character.abilityName);
        oldIcon->setArt(ability->icon);
        newIcon->setArt(ability->icon);
        // Ability levels are indexes from 0, shown from 1.
        currLevelDesc->setLocalizationKey("character_level_ability", abilityName, now.abilityLevel + 1);
        nextLevelDesc->setLocalizationKey("character_level_ability", abilityName, next.abilityLevel + 1);
        const AbilityData* before = recordAt(*ability, now.abilityLevel);
        const AbilityData* after = recordAt(*ability, next.abilityLevel);
        // Only a shorter delay earns a line. If both levels lie beyond the ability's records, both
        // get the last record and no line is added.
        if (before && after && after->chargeDelay < before->chargeDelay) {
            append(SimplifiedLocControl::localString("character_level_abilitytimedec", abilityName));
        }
        append(SimplifiedLocControl::localString(betterAbilityKey(*ability), abilityName));
        // The magnet gets one more line than the other abilities, after the one about its range.
        if (dynamic_cast<const AbilityCrystalMagnet*>(ability)) {
            append(SimplifiedLocControl::localString("character_level_autoability", abilityName));
        }
    } else {
        oldIcon->setArt(heartIcon);
        newIcon->setArt(heartIcon);
        currLevelDesc->setLocalizationKey("character_level_maxlives", now.lives);
        nextLevelDesc->setLocalizationKey("character_level_maxlives", next.lives);
    }
    // This cost, the cooldown and the life cost are only mentioned when they drop: from 100 to 80
    // adds a line, while an equal or higher value adds none.
    if (next.restoreCost < now.restoreCost) {
        append(SimplifiedLocControl::localString("character_level_restorecostdec"));
    }
    if (next.cooldown < now.cooldown) {
        append(SimplifiedLocControl::localString("character_level_restoretimedec"));
    }
    if (next.lifeCost < now.lifeCost) {
        append(SimplifiedLocControl::localString("character_level_lifecostdec"));
    }
    // Set even when no line was added, which clears the details of the character shown before.
    miscLevelDetails->showText(details);
}

void CharLevelUpPanel::placeLevelsForLanguage() {
    // Arabic reads from right to left, so the next level goes first among its siblings and the
    // present one last.
    const bool isArabic = SimplifiedLocControl::currentLanguageCode() == "AR";
    currLevelObj->setSiblingIndex(isArabic ? std::numeric_limits<int>::max() : 0);
    nextLevelObj->setSiblingIndex(isArabic ? 0 : std::numeric_limits<int>::max());
    engine::Object& arrow = levelArrow->object();
    const engine::Vec3 scale = arrow.localScale();
    // Takes the absolute width before choosing the sign, so that repeated fills do not flip the
    // arrow back and forth. A width of -1 left by Arabic becomes 1 in another language.
    arrow.setLocalScale({isArabic ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

// Levelling up

void CharLevelUpPanel::LevelUpCharacter() {
    // Copied, so that the purchase keeps to one character even if SetCharacter changes the shared
    // one meanwhile.
    const CharacterPtr character = state().theChar;
    // `buttonPushed` stops a second tap from paying twice during the delay, and the last test
    // stops a step past the final level.
    if (!character || !isFilled || buttonPushed || level >= character->levelCount() - 1) {
        return;
    }
    const int cost = character->levelAt(level).levelUpCost;
    // Nothing has changed yet if the payment fails: the back button remains and the player can try
    // again.
    if (!spendForPurchase(WealthController::Crystals, cost)) {
        return;
    }
    // Stays hidden until the next fill, as the screen now leaves by itself.
    show(backButton, false);
    show(buttonVFX, true);
    buttonPushed = true;
    // Logged only while that tutorial step is still open.
    if (character->id == "brisa" && !TutorialController::hasCompleted("newTute04g")) {
        MirelayAnalyticsController::logEventBrisaLevelUp();
    }
    // The reply is ignored, and the save below is written without waiting for it.
    PlayFabController::instance()->CallLevelUpCharacterFunction(character->id, "CR", cost, [](bool) {});

    show(theLevelUpButton, false);
    if (auto record = CharacterSaveController::instance()->GetCharacterSaveState(character, false)) {
        record->setValueForKey(keys::currLevel, level + 1);
        // Experience starts again from 0, so surplus is not carried over: 250 points against a
        // cost of 200 also leave 0.
        record->setValueForKey(keys::currXP, 0);
        // The record is saved before the game state, so that the state saved next can include it.
        record->save();
        GameStateController::save();
    }
    show(levelUpVFX, true);
    SoundController::playSoundEventWithHaptic("UI_LevelUp");
    // Only a visit that is still under way goes back: one that has been left already has its own way on.
    PLSR::DoIn(returnDelay, whileAlive([this] {
                   const auto* mover = object().get<PanelMover>();
                   // `buttonPushed` is false again if the panel has been refilled since, so an old
                   // delay cannot cut a new visit short.
                   if (buttonPushed && mover && mover->isOpen()) {
                       handleReturn();
                   }
               }))
        .ownedBy(*this);
}

// Raises the level without payment, effects or a delayed return, so the panel stays open. It
// builds on the level read by the last fill, which it does not advance: further calls before
// another fill write the same level again.
void CharLevelUpPanel::ForceLevelUpCharacter() {
    const CharacterPtr character = state().theChar;
    if (!character || level >= character->levelCount() - 1) {
        return;
    }
    show(theLevelUpButton, false);
    if (auto record = CharacterSaveController::instance()->GetCharacterSaveState(character, false)) {
        record->setValueForKey(keys::currLevel, level + 1);
        record->setValueForKey(keys::currXP, 0);
        record->save();
        GameStateController::save();
    }
}
