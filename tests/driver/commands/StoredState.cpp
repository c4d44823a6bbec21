/*
 * Reads the player's stored state for scripts, checking first that the store has booted.
 */
#include "driver/commands/StoredState.h"

#include "state/store/GameStateController.h"

namespace play {

std::optional<std::string> storedValue(const std::string& key) {
    if (GameStateController::hasBooted() && GameStateController::playerKeyExists(key)) {
        return GameStateController::playerStringForKey(key);
    }
    return std::nullopt;
}

std::vector<std::string> storedKeys() {
    if (!GameStateController::hasBooted()) {
        return {};
    }
    std::vector<std::string> keys = GameStateController::instance()->allStateKeys();
    // Drops keys that playerKeyExists denies, the same test that storedValue makes, so the listed
    // keys have values.
    std::erase_if(keys, std::not_fn(GameStateController::playerKeyExists));
    std::ranges::sort(keys);
    return keys;
}

} // namespace play
