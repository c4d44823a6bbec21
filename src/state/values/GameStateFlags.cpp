/*
 * Keeps up to 32 flags as bits of one integer and writes it back after each change if a key is
 * bound.
 */
#include "state/values/GameStateFlags.h"

#include "state/store/GameStateController.h"

namespace {

constexpr int flagCount = 32;

std::int32_t maskOf(int flag) {
    // The unsigned 1 lets flag 31 reach the top bit.
    return flag >= 0 && flag < flagCount ? static_cast<std::int32_t>(1U << flag) : 0;
}

} // namespace

// The load reads `stateKey`, since `key` has been moved from; `stateKey` must stay declared before
// `flagInt`.
GameStateFlags::GameStateFlags(std::string key)
    : stateKey(std::move(key)), flagInt(GameStateController::playerIntForKey(*stateKey)) {}

bool GameStateFlags::flagIsSet(int flag) const {
    return (flagInt & maskOf(flag)) != 0;
}

void GameStateFlags::setFlag(int flag, bool isSet) {
    if (const std::int32_t mask = maskOf(flag)) {
        clear(isSet ? flagInt | mask : flagInt & ~mask);
    }
}

void GameStateFlags::clear(std::int32_t rawValue) {
    flagInt = rawValue;
    save();
}

void GameStateFlags::save() const {
    if (stateKey) {
        GameStateController::setPlayerIntForKey(*stateKey, flagInt);
    }
}

void GameStateFlags::removeFromState() const {
    if (stateKey) {
        GameStateController::removePlayerKey(*stateKey);
    }
}
