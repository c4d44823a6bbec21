#pragma once

#include "server/calls/Call.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace server {

inline constexpr std::int64_t largestBalance = 2'147'483'647;

/// One item of an inventory. Its custom data is an object of strings.
struct Item {
    std::string id;
    std::string itemClass;
    platform::Json customData = platform::Json::object();

    /// A custom value read as a whole number, or `fallback`.
    std::int64_t number(std::string_view key, std::int64_t fallback = 0) const;
    void setNumber(std::string_view key, std::int64_t value);
    platform::Json toJson() const&;
    /// Without copying the custom data.
    platform::Json toJson() &&;
};

/// A player's balances and inventory, read and written within the call's transaction.
class Account {
public:
    Account(Database& database, std::string player);

    std::int64_t balance(Currency currency) const { return balances[static_cast<std::size_t>(currency)]; }
    /// Stops at 0 and at the largest balance.
    void add(Currency currency, std::int64_t amount);
    /// Takes the amount, or all there is. False when that was less than the amount.
    bool charge(Currency currency, std::int64_t amount);
    void setBalance(Currency currency, std::int64_t value);

    /// All four codes and their balances.
    platform::Json virtualCurrency() const;

    std::vector<Item> items() const;
    std::optional<Item> item(std::string_view id) const;
    void save(const Item& item);
    void remove(std::string_view id);
    platform::Json inventory() const;

    const std::string& id() const { return player; }

private:
    Database& database;
    std::string player;
    std::array<std::int64_t, 4> balances{};
};

/// Items as a new owner gets them.
Item freshCharacter(const CharacterTerms& character);
Item freshLevel(const LevelTerms& level);
Item freshNarrative(const NarrativeTerms& narrative);

/// Gives the account what every player has for nothing: the free characters and the first level.
/// Answers whether it gave anything.
bool grantFreeItems(Account& account, const ServiceContent& content);

/// A new player with nothing but the free items, and that player's id.
std::string createPlayer(Call& call);

/// The days and cycles of the daily level, counted from 2022-04-01 00:00 UTC.
struct DailyCycle {
    static constexpr std::int64_t length = 3;
    static constexpr std::int64_t firstDay = 1'648'771'200;
    static constexpr std::int64_t secondsPerDay = 86'400;

    static DailyCycle at(std::int64_t unixSeconds);

    std::int64_t day = 0;
    std::int64_t cycle() const;
};

} // namespace server
