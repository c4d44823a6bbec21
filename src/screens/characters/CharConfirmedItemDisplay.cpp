/*
 * Draws one place of the team, either empty or with its member, and lets the member be taken out.
 * reset stores the character and redraws the parts, so the same display can go from one state to
 * the other and back. cancelSelectChar works on the character stored by the last reset.
 */
#include "screens/characters/CharConfirmedItemDisplay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharacterArt.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "tutorial/TutorialController.h"

void CharConfirmedItemDisplay::describe(engine::Type<CharConfirmedItemDisplay>& type) {
    type.field("theButton", &CharConfirmedItemDisplay::theButton);
    type.field("charIcon", &CharConfirmedItemDisplay::charIcon);
    type.field("highlightEmptyVFX", &CharConfirmedItemDisplay::highlightEmptyVFX);
    type.field("charBackingImage", &CharConfirmedItemDisplay::charBackingImage);
    type.field("charName", &CharConfirmedItemDisplay::charName);
    type.method("cancelSelectChar", &CharConfirmedItemDisplay::cancelSelectChar);
}

// The highlight stays off after enabling until reset finds the place empty.
void CharConfirmedItemDisplay::onEnable() {
    if (highlightEmptyVFX) {
        highlightEmptyVFX->setActive(false);
    }
}

void CharConfirmedItemDisplay::reset(const CharacterPtr& character) {
    charObject = character;
    charIcon->setEnabled(character != nullptr);
    theButton->object().setActive(character != nullptr);
    if (highlightEmptyVFX) {
        // The highlight is the reverse of the icon and button: exactly one side shows.
        highlightEmptyVFX->setActive(character == nullptr);
    }
    if (!character) {
        theButton->object().setName("Play");
        charBackingImage->setColor(engine::Color::white());
        // Clears the grey that a member without lives may have left on this display.
        charBackingImage->setGrey(false);
        if (charName) {
            charName->setLocalizationKey("character_empty");
        }
        return;
    }
    ZDebug::Log("CHAR: {}", character->id);
    theButton->object().setName(character->id);
    // A member with no lives left gets the matching portrait and a grey backing.
    const bool isOut = CharacterSaveController::instance()->GetCharacterLives(character) == 0;
    charIcon->setArt(portraitOf(*character, isOut));
    charBackingImage->setColor(tintOf(*character, tints));
    charBackingImage->setGrey(isOut);
    if (charName) {
        charName->setLocalizationKey(character->nameKey());
    }
}

void CharConfirmedItemDisplay::cancelSelectChar() {
    if (charObject) {
        // The event is logged only until that tutorial step has been completed.
        if (charObject->id == "delvi" && !TutorialController::hasCompleted("newTute04h")) {
            MirelayAnalyticsController::logEventDelviSwapped();
        }
        CharacterSaveController::instance()->DeSelectTeamMember(charObject->id);
    }
    // Sent even for an empty place. The stored character is not cleared here; that takes a reset.
    object().sendUp("tryCancelSelectChar", this);
}
