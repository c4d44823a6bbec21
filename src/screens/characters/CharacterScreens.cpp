/*
 * Opens groups of character panels by path, asking the template store first, so that a missing
 * leading panel is known before anything is cleared.
 */
#include "screens/characters/CharacterScreens.h"

#include "engine/templates/Templates.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/panels/PanelHelper.h"

namespace characterScreens {

bool clearTo(std::span<const std::string_view> group, const engine::Value& context) {
    const auto isShipped = [](std::string_view path) { return engine::templates().exists(path); };
    if (group.empty() || !isShipped(group.front())) {
        return false;
    }
    std::vector<std::string_view> shipped;
    // Later panels are filtered too: of three with the second missing, the first and third are
    // passed on.
    std::ranges::copy_if(group, std::back_inserter(shipped), isShipped);
    PanelHelper::clearToPanels(shipped, context);
    return true;
}

void showBoughtCharacter(const CharacterPtr& character) {
    const engine::ValueMap context{{"character", character}, {"bought", std::string("True")}};
    if (!clearTo(unlockRevealGroup, context)) {
        CharSelectPanel::showSpecificChar(character->id);
    }
}

} // namespace characterScreens
