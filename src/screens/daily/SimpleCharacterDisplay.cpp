/*
 * Puts a character's portrait into the image, or empty art for a null pointer, so that no earlier
 * portrait remains.
 */
#include "screens/daily/SimpleCharacterDisplay.h"

#include "engine/ui/Image.h"
#include "screens/characters/CharacterArt.h"

void SimpleCharacterDisplay::describe(engine::Type<SimpleCharacterDisplay>& type) {
    type.field("characterIcon", &SimpleCharacterDisplay::characterIcon);
}

void SimpleCharacterDisplay::SetDisplay(const CharacterPtr& theChar) {
    characterIcon->setArt(theChar ? portraitOf(*theChar) : engine::Art());
}
