#pragma once

#include <string_view>
#include <vector>

/// Makes the developer tools known to templates, and adds their scene to the game once its first scene has
/// loaded. Only development builds link this.
void registerDevtoolsTypes();

/// The names under which the developer tools are known to templates. The game's own content names none.
std::vector<std::string_view> devtoolsTypeNames();

/// The scene of the developer tools, which only a development build loads.
inline constexpr std::string_view developmentScene = "Development";
