#pragma once

#include "platform/backend/Json.h"

#include <string>

namespace play {

/// What the player holds, in one line of words that the soak reads back: the four balances, each owned
/// character's level and experience, and each completed level's best score.
///
///     CR=40 WS=10 TI=3 TK=0 character_delvi=2/15 level_desertlevel01=1200
///
/// Both sides are written for the same items, the player's own, so that the two lines are equal when the
/// backend keeps what the game shows.
struct Holdings {
    std::string here;
    std::string there;
};

/// As the game holds and shows it; "none" before the wallet exists.
std::string shownHoldings();

/// The game's and the backend's account (a GetInventory reply), side by side.
Holdings bothHoldings(const platform::Json& account);

} // namespace play
