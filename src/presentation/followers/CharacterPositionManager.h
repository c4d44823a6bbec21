#pragma once

#include "engine/scene/Component.h"

/// Knows the pivot at which each character's picture sits well in an icon.
class CharacterPositionManager : public engine::Component {
public:
    struct CharacterData {
        static void describe(engine::Type<CharacterData>& type);

        /// In lower case; it matches every template whose name contains it.
        std::string characterName;
        float offsetX = 0;
        float offsetY = 0;
        bool adjustPivotX = false;
        bool adjustPivotY = false;
    };

    static void describe(engine::Type<CharacterPositionManager>& type);

    /// Applies every matching entry in turn to the icon's rectangle, or the fallback when none matches.
    void AdjustCharacterPositions(const engine::Component& icon, float fallbackPivotX, float fallbackPivotY,
                                  std::string_view templateName) const;

private:
    std::vector<CharacterData> characterDataList;
};
