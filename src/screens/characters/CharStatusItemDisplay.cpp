#include "screens/characters/CharStatusItemDisplay.h"

#include "core/logging/ZDebug.h"
#include "engine/ui/Image.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/tweens/TweenerAnimation.h"
#include "run/abilities/CharacterAbility.h"

void CharStatusItemDisplay::describe(engine::Type<CharStatusItemDisplay>& type) {
    type.field("charIcon", &CharStatusItemDisplay::charIcon);
    type.field("portraitArt", &CharStatusItemDisplay::portraitArt);
    type.field("fallenPortraitArt", &CharStatusItemDisplay::fallenPortraitArt);
    type.field("backPanel", &CharStatusItemDisplay::backPanel);
    type.field("abilityIcon", &CharStatusItemDisplay::abilityIcon);
    type.field("Highlight", &CharStatusItemDisplay::Highlight);
    type.field("animationAnimator", &CharStatusItemDisplay::animationAnimator);
    type.field("scaleToIndex", &CharStatusItemDisplay::scaleToIndex);
    type.field("scaleBackIndex", &CharStatusItemDisplay::scaleBackIndex);
}

void CharStatusItemDisplay::reset(const CharacterPtr& character) {
    const bool hasFallen = character && characterDiedInLevel;
    Highlight->setActive(highlightCharacter);
    animationAnimator->DoAnimation(highlightCharacter && !hasFallen ? scaleToIndex : scaleBackIndex,
                                   &object());
    charIcon->setEnabled(character != nullptr);
    if (character) {
        ZDebug::Log("CHAR: {}", character->id);
        charIcon->setArt(portraitOf(*character));
    }
    showAbility(character);
    EnableBWOverlay(hasFallen);
}

void CharStatusItemDisplay::showAbility(const CharacterPtr& character) {
    if (!abilityIcon) {
        return;
    }
    const auto* ability =
        character && character->prefab ? character->prefab->get<CharacterAbility>() : nullptr;
    const bool shown = ability && ability->icon;
    // The badge is the icon's frame, so both come and go together.
    engine::Object& badge =
        abilityIcon->object().parent() ? *abilityIcon->object().parent() : abilityIcon->object();
    badge.setActive(shown);
    if (shown) {
        abilityIcon->setArt(ability->icon);
    }
}

void CharStatusItemDisplay::EnableBWOverlay(bool on) {
    charIcon->setGrey(on);
    backPanel->setGrey(on);
    if (abilityIcon) {
        abilityIcon->setGrey(on);
    }
}

engine::Art CharStatusItemDisplay::portraitOf(const PlayerCharacter& character) const {
    const std::string path = SimplifiedLocControl::replaceVariables(
        characterDiedInLevel ? fallenPortraitArt : portraitArt, character.prefab->name());
    if (engine::Art::exists(path)) {
        return engine::Art(path);
    }
    return character.picture(characterDiedInLevel ? "death" : "");
}
