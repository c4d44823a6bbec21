#include "screens/map/ObjectivesCharacterDisplay.h"

#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"

void ObjectivesCharacterDisplay::describe(engine::Type<ObjectivesCharacterDisplay>& type) {
    type.field("characterIcon", &ObjectivesCharacterDisplay::characterIcon);
    type.field("characterName", &ObjectivesCharacterDisplay::characterName);
    type.field("abilityIcon", &ObjectivesCharacterDisplay::abilityIcon);
    type.field("limitedHeartIcon", &ObjectivesCharacterDisplay::limitedHeartIcon);
    type.field("infiniteHeartIcon", &ObjectivesCharacterDisplay::infiniteHeartIcon);
    type.field("livesText", &ObjectivesCharacterDisplay::livesText);
}

void ObjectivesCharacterDisplay::SetDisplay(const CharacterPtr& character) {
    const auto* ability = character ? character->prefab->get<CharacterAbility>() : nullptr;
    const int lives = character ? CharacterSaveController::instance()->GetCharacterLives(character) : 0;
    const bool isEndless = lives < 0 || (ability && ability->infiniteLives);

    characterIcon->object().setActive(character != nullptr);
    abilityIcon->object().setActive(ability != nullptr);
    limitedHeartIcon->setActive(character && !isEndless);
    infiniteHeartIcon->setActive(isEndless);
    if (!character) {
        ZDebug::LogRed("[ObjectivesCharacterDisplay] SetDisplay was passed a null value for _theChar");
        characterName->setLocalizationKey("character_empty");
        return;
    }
    characterIcon->setArt(character->picture(PlayerCharacter::facingPose));
    characterName->setLocalizationKey(character->nameKey());
    abilityIcon->setArt(ability ? ability->icon : nullptr);
    livesText->showNumber(lives);
}
