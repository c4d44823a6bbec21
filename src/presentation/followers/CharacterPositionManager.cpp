/*
 * Sets the pivot of an icon's rectangle from a list of per-character entries, matched by name
 * against a template's name. The entries are applied in list order, and the fallback pivot is used
 * only if none matched.
 */
#include "presentation/followers/CharacterPositionManager.h"

#include "core/text/Text.h"
#include "engine/scene/Rect.h"

void CharacterPositionManager::CharacterData::describe(engine::Type<CharacterData>& type) {
    type.field("characterName", &CharacterData::characterName);
    type.field("offsetX", &CharacterData::offsetX);
    type.field("offsetY", &CharacterData::offsetY);
    type.field("adjustPivotX", &CharacterData::adjustPivotX);
    type.field("adjustPivotY", &CharacterData::adjustPivotY);
}

void CharacterPositionManager::describe(engine::Type<CharacterPositionManager>& type) {
    type.field("characterDataList", &CharacterPositionManager::characterDataList);
}

void CharacterPositionManager::AdjustCharacterPositions(const engine::Component& icon, float fallbackPivotX,
                                                        float fallbackPivotY,
                                                        std::string_view templateName) const {
    // The icon's object must have a rectangle.
    const engine::Ref<engine::Rect> rect = icon.object().rect();
    // Only the template's name is lowered here, so an entry's name with a capital in it would not
    // match.
    const std::string name = text::toLower(templateName);
    bool matched = false;
    for (const CharacterData& entry : characterDataList) {
        // The search goes on after a match, so entries can add up and later ones win. For
        // "redfox", an entry "red" that sets only x to 0.3 and an entry "fox" that sets only y to
        // 0.8 give (0.3, 0.8). An entry with neither flag leaves the pivot alone, yet still holds
        // off the fallback.
        if (text::contains(name, entry.characterName)) {
            matched = true;
            rect->setPivot({entry.adjustPivotX ? entry.offsetX : rect->pivot().x,
                            entry.adjustPivotY ? entry.offsetY : rect->pivot().y});
        }
    }
    if (!matched) {
        rect->setPivot({fallbackPivotX, fallbackPivotY});
    }
}
