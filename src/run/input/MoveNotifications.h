#pragma once

#include <array>
#include <string_view>

/// What gestures and keys post on the bus, without a payload.
namespace moves {

inline constexpr std::string_view up = "PlayerDidMoveUpNotification";
inline constexpr std::string_view down = "PlayerDidMoveDownNotification";
inline constexpr std::string_view left = "PlayerDidMoveLeftNotification";
inline constexpr std::string_view right = "PlayerDidMoveRightNotification";
inline constexpr std::string_view tap = "PlayerDidTapNotification";
/// A press, which has yet to turn into a tap or a swipe.
inline constexpr std::string_view startTap = "PlayerDidStartTapNotification";

/// Those that ask for a hop.
inline constexpr std::array hops{up, tap, right, left, down};

} // namespace moves
