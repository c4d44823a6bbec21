/*
 * Keeps a player's balances and items in the database and works out which day and cycle of the
 * daily level a time falls in. An account reads its balances once, when it is made, and from then
 * on writes each change to both its copy and the table, so a second account object for the same
 * player would not see the change. Items are not held: each read queries the table, and a changed
 * item reaches it only through a save. A player's row must exist before an account can be made for
 * it, which fixes the order of steps when a player is created.
 */
#include "server/calls/Account.h"

#include "platform/time/Clock.h"

#include <algorithm>
#include <charconv>

namespace server {

using platform::Json;

// Accepts the text only if all of it is one decimal number that fits 64 bits: "12" gives 12, while
// "12a", " 12", "+12" and an empty text give the fallback.
std::int64_t Item::number(std::string_view key, std::int64_t fallback) const {
    const std::string text = customData[key].stringOr();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

void Item::setNumber(std::string_view key, std::int64_t value) {
    customData.set(key, std::to_string(value));
}

Json Item::toJson() const& {
    return Item(*this).toJson();
}

Json Item::toJson() && {
    Json item = Json::object({{"itemId", std::move(id)}, {"itemClass", std::move(itemClass)}});
    // Set apart from the list above because the elements of an initializer list are const, so
    // custom data passed there would be copied despite the move.
    item.set("customData", std::move(customData));
    return item;
}

Account::Account(Database& database, std::string player) : database(database), player(std::move(player)) {
    Rows rows = database.query("SELECT cr, ws, ti, tk FROM players WHERE id = ?", this->player);
    if (!rows.next()) {
        throw Refusal{platform::BackendErrorCode::NotAuthenticated, "The account no longer exists"};
    }
    // The columns are selected in the order of the Currency values. That order must stay the same
    // here, in the statements of setBalance and in currencyCodes, since all of them are indexed
    // alike.
    for (int column = 0; column < 4; ++column) {
        balances[static_cast<std::size_t>(column)] = rows.integer(column);
    }
}

void Account::setBalance(Currency currency, std::int64_t value) {
    // A column name cannot be bound as a parameter, so each currency has its own statement.
    static constexpr std::array<std::string_view, 4> statements{
        "UPDATE players SET cr = ? WHERE id = ?", "UPDATE players SET ws = ? WHERE id = ?",
        "UPDATE players SET ti = ? WHERE id = ?", "UPDATE players SET tk = ? WHERE id = ?"};
    const auto index = static_cast<std::size_t>(currency);
    balances[index] = std::clamp<std::int64_t>(value, 0, largestBalance);
    database.run(statements[index], balances[index], player);
}

// A negative amount takes away; changeBalance relies on this to subtract.
void Account::add(Currency currency, std::int64_t amount) {
    setBalance(currency, balance(currency) + amount);
}

bool Account::charge(Currency currency, std::int64_t amount) {
    // Compared before the balance changes. With a balance of 30 and an amount of 50 this is false,
    // and the next line still brings the balance to 0, so a caller that wants to refuse must not
    // treat false as "nothing taken".
    const bool covered = balance(currency) >= amount;
    setBalance(currency, balance(currency) - amount);
    return covered;
}

Json Account::virtualCurrency() const {
    Json balancesByCode = Json::object();
    for (std::size_t index = 0; index < currencyCodes.size(); ++index) {
        balancesByCode.set(currencyCodes[index], balances[index]);
    }
    return balancesByCode;
}

namespace {

// Expects the columns item_id, item_class and custom_data in that order. Custom data that does not
// parse, or is not an object, becomes an empty object, so number() then gives its fallbacks.
Item itemOf(const Rows& rows) {
    const auto customData = Json::parse(rows.text(2));
    return {.id = rows.text(0),
            .itemClass = rows.text(1),
            .customData = customData && customData->asObject() ? *customData : Json::object()};
}

} // namespace

std::vector<Item> Account::items() const {
    std::vector<Item> all;
    Rows rows = database.query(
        "SELECT item_id, item_class, custom_data FROM items WHERE player = ? ORDER BY position", player);
    while (rows.next()) {
        all.push_back(itemOf(rows));
    }
    return all;
}

std::optional<Item> Account::item(std::string_view id) const {
    Rows rows = database.query(
        "SELECT item_id, item_class, custom_data FROM items WHERE player = ? AND item_id = ?", player, id);
    return rows.next() ? std::optional(itemOf(rows)) : std::nullopt;
}

// For an item the player already has, only the custom data is replaced; the stored class stays as
// it was first written.
void Account::save(const Item& item) {
    database.run("INSERT INTO items (player, item_id, item_class, custom_data) VALUES (?, ?, ?, ?) "
                 "ON CONFLICT (player, item_id) DO UPDATE SET custom_data = excluded.custom_data",
                 player, item.id, item.itemClass, item.customData.toText());
}

void Account::remove(std::string_view id) {
    database.run("DELETE FROM items WHERE player = ? AND item_id = ?", player, id);
}

Json Account::inventory() const {
    Json all = Json::array();
    for (Item& each : items()) {
        all.append(std::move(each).toJson());
    }
    return all;
}

// Needs at least one entry in the character's levels, because the lives come from the first.
Item freshCharacter(const CharacterTerms& character) {
    Item item{.id = "character_" + character.id, .itemClass = "character"};
    item.setNumber("XP", 0);
    item.setNumber("Level", 0);
    item.setNumber("Lives", character.levels.front().lives);
    item.setNumber("CooldownStart", -1);
    item.setNumber("CooldownLength", -1);
    return item;
}

Item freshLevel(const LevelTerms& level) {
    Item item{.id = "level_" + level.id, .itemClass = "level"};
    item.setNumber("AttemptCount", 0);
    item.setNumber("CompletedCount", 0);
    item.setNumber("HighScore", 0);
    return item;
}

Item freshNarrative(const NarrativeTerms& narrative) {
    return {.id = "narrative_" + narrative.id, .itemClass = "narrative"};
}

bool grantFreeItems(Account& account, const ServiceContent& content) {
    bool granted = false;
    const auto grant = [&](const Item& fresh) {
        // An item already owned is left alone, so granting again neither resets its progress nor
        // counts as a gift.
        if (!account.item(fresh.id)) {
            account.save(fresh);
            granted = true;
        }
    };
    for (const CharacterTerms& character : content.characters) {
        if (character.isFree()) {
            grant(freshCharacter(character));
        }
    }
    if (const LevelTerms* first = content.firstLevel()) {
        grant(freshLevel(*first));
    }
    return granted;
}

std::string createPlayer(Call& call) {
    const std::string id = call.playerIds.next(call.database);
    // The row must come before the Account, whose constructor refuses a player it cannot find.
    call.database.run("INSERT INTO players (id, created) VALUES (?, ?)", id, call.unixNow());
    Account account(call.database, id);
    grantFreeItems(account, call.content);
    return id;
}

// Plain division rounds towards zero, which would put the second before the first day into day 0.
// The negative branch gives -((1 + 86399) / 86400) = -1 instead, and exactly one day before gives
// -1 too.
DailyCycle DailyCycle::at(std::int64_t unixSeconds) {
    const std::int64_t since = unixSeconds - firstDay;
    // Whole days, rounded down also before the first day.
    return {.day = since >= 0 ? since / secondsPerDay : -((-since + secondsPerDay - 1) / secondsPerDay)};
}

// Rounds down in the same way: days 0 to 2 are cycle 0, days -3 to -1 are cycle -1, and day -4 is
// cycle -2.
std::int64_t DailyCycle::cycle() const {
    return day >= 0 ? day / length : -((-day + length - 1) / length);
}

} // namespace server
