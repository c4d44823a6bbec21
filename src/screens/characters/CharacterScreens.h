#pragma once

#include "engine/types/Value.h"
#include "run/roster/PlayerCharacter.h"

#include <array>
#include <span>
#include <string_view>

/// What the character screens share: the screens around them, and the way from a purchase to its reveal.
namespace characterScreens {

inline constexpr std::array<std::string_view, 3> worldMapGroup{
    "UI/WorldSelectPanel", "UI/BottomEdgeNavigation", "UI/TopEdgeNavigation"};
inline constexpr std::array<std::string_view, 1> levelInformationGroup{"UI/ObjectivesPanelDemo"};
inline constexpr std::array<std::string_view, 1> unlockRevealGroup{"UI/UnlockCharPanel"};

/// Clears the screen to those panels of the group that the game has, in order. False, with nothing changed,
/// when it has not the first of them.
bool clearTo(std::span<const std::string_view> group, const engine::Value& context = {});

/// The reveal of a character that has just been bought; the character's row when there is no reveal.
void showBoughtCharacter(const CharacterPtr& character);

} // namespace characterScreens
