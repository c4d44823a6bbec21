/*
 * Picks a character's face and card colour, each with a fallback for a missing portrait file, an
 * empty colour list or a character outside the roster.
 */
#include "screens/characters/CharacterArt.h"

#include "engine/scene/Object.h"
#include "run/roster/CharacterSaveController.h"

#include <fmt/format.h>

engine::Art portraitOf(const PlayerCharacter& character, bool fallen) {
    if (character.prefab) {
        const std::string path = fmt::format("Art/Characters/{}/{}", character.prefab->name(),
                                             fallen ? "portrait_defeat" : "portrait");
        if (engine::Art::exists(path)) {
            return engine::Art(path);
        }
    }
    return character.picture(fallen ? "death" : PlayerCharacter::facingPose);
}

engine::Color tintOf(const PlayerCharacter& character, const std::vector<engine::Color>& tints) {
    if (tints.empty()) {
        return engine::Color::white();
    }
    const auto& roster = CharacterSaveController::instance()->charactersInOrder();
    const auto place = std::ranges::find_if(
        roster, [&](const CharacterPtr& each) { return each && each->id == character.id; });
    // A character that is not in the roster takes place 0, and places beyond the list wrap round:
    // with 5 tints, place 7 gets tint 2.
    const auto index = static_cast<std::size_t>(place == roster.end() ? 0 : place - roster.begin());
    return tints[index % tints.size()];
}
