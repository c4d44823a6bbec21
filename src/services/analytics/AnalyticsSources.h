#pragma once

#include "engine/types/Value.h"

#include <cstdint>
#include <functional>

/// Everything that analytics reads from the wallet, the roster, the achievements and the reminders.
namespace analytics::sources {

struct Balances {
    std::int64_t crystals = 0;
    std::int64_t stars = 0;
    std::int64_t tickets = 0;
};

struct Achievement {
    /// In lower case.
    std::string id;
    std::string behaviourKey;
    int chainNumber = 0;
    std::string reward;
};

/// Nothing without a wallet.
std::optional<Balances> balances();

// These read a notification's payload, and answer nothing when it is of another kind.

std::optional<std::string> characterIdIn(const engine::Value& payload);
std::optional<Achievement> achievementIn(const engine::Value& payload);

/// Tells `listener` the id of the reminder that opened the game, if one did, and of each that arrives later.
void watchReminders(const std::function<void(int id)>& listener);

} // namespace analytics::sources
