// The pictures that the screens take from the characters' templates.

#include "engine/render/VectorImage.h"
#include "run/roster/CharacterSaveController.h"
#include "terrain/pieces/GamePieceAnimator.h"

// An empty name selects the animator's default animation. A missing prefab or animator gives null.
engine::Object* PlayerCharacter::animation(std::string_view name) const {
    const auto* animator = prefab ? prefab->get<GamePieceAnimator>() : nullptr;
    return animator ? animator->GetAnim(name.empty() ? animator->defaultAnim : name) : nullptr;
}

// Takes the art from an image found under the animation's object, and gives null if any step on
// the way finds nothing.
engine::Art PlayerCharacter::picture(std::string_view animationName) const {
    const engine::Object* shown = animation(animationName);
    const auto* image = shown ? shown->findInChildren<engine::VectorImage>() : nullptr;
    return image ? image->art() : nullptr;
}

engine::Art CharacterSaveController::GetCharacterDefaultVector(std::string_view characterId) const {
    ZDebug::Log("GetCharacterDefaultVector: {}", characterId);
    const CharacterPtr character = latestDefinition(characterId);
    const engine::Object* animation = character ? character->animation() : nullptr;
    if (!animation) {
        return nullptr;
    }
    // A found animation proves that the prefab and its animator exist, since animation() needs
    // both. The early return must therefore stay ahead of these lines.
    ZDebug::Log("GetCharacterDefaultVector: {}", character->prefab->name());
    ZDebug::Log("GetCharacterDefaultVector: {}", character->prefab->get<GamePieceAnimator>()->defaultAnim);
    ZDebug::Log("GetCharacterDefaultVector: {}", animation->name());
    return character->picture();
}
