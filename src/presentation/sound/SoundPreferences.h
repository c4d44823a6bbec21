#pragma once

#include <string_view>

/// Where the player's switches are kept: 1 is on, and so is an absent value.
namespace soundPreferences {

inline constexpr std::string_view sound = "OPT_sound_is_on";
inline constexpr std::string_view music = "OPT_music_is_on";

} // namespace soundPreferences
