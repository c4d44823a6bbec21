#pragma once

#include "engine/types/Value.h"

#include <array>
#include <cstdint>
#include <span>

/// The kinds of row in the `EventCatalogue`. A row is called like a function, with one argument for each of
/// its keys.
namespace analytics {

using Text = std::string_view;

enum class ResourceCurrency { Crystals, Stars, Tickets, Tokens };

/// The key under which an argument is sent. One with an order is important: it is folded into the event's id.
struct Key {
    constexpr Key(const char* name, std::optional<int> order = std::nullopt) : name(name), order(order) {}

    std::string_view name;
    std::optional<int> order;
};

/// Fields that an event carries after those of its arguments.
enum class With { Nothing, Balances, OpenCount };

void sendRow(Text name, std::span<const Key> keys, std::span<const engine::Value> values, With extra);

/// A custom event.
template <class... Args>
struct Custom {
    Text name;
    std::array<Key, sizeof...(Args)> keys{};
    With extra = With::Nothing;

    void operator()(Args... args) const {
        sendRow(name, keys, std::array<engine::Value, sizeof...(Args)>{args...}, extra);
    }
};

/// An event about something with an id, whose value is how often it has happened in this save.
struct Counted {
    enum class Per { Save, Id };

    Text name;
    Text idKey;
    /// The key in the game state; counting per id appends that.
    Text counter;
    Per per;

    void operator()(Text id) const;
};

/// Currency won in play.
struct Gain {
    Text fallbackName;
    ResourceCurrency currency;
    Text totalKey;

    void operator()(int amount, std::int64_t newTotal) const;
};

} // namespace analytics
