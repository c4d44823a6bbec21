/*
 * Writes wallet balances, owned characters and completed levels as one line of `key=value` words,
 * once from the game's controllers and once from a backend reply. Both lines go through
 * `balancesOf` and `forEachOwned`, which fix the order, so they can be compared as plain text. The
 * game's side decides which items appear, and an item that the backend lacks shows as `none`.
 */
#include "driver/Holdings.h"

#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <fmt/format.h>

#include <functional>

namespace play {
namespace {

constexpr WealthController::Currency currencies[] = {WealthController::Crystals, WealthController::Stars,
                                                     WealthController::Tickets, WealthController::Tokens};

std::string balancesOf(const std::function<std::int64_t(WealthController::Currency)>& balance) {
    std::string words;
    for (const auto currency : currencies) {
        words += fmt::format("{}{}={}", words.empty() ? "" : " ", WealthController::codeOf(currency),
                             balance(currency));
    }
    return words;
}

/// Calls `each` with the item id and the game's value of every character owned and every level completed.
void forEachOwned(const std::function<void(const std::string&, const std::string&)>& each) {
    // A controller that does not exist adds no items, which reads the same as owning none.
    if (const auto roster = CharacterSaveController::instance()) {
        for (const CharacterPtr& character : roster->charactersInOrder()) {
            if (roster->IsCharacterUnlocked(character)) {
                each("character_" + character->id, fmt::format("{}/{}", roster->GetCharacterLevel(character),
                                                               roster->GetCharacterXP(character)));
            }
        }
    }
    if (const auto levels = LevelSaveController::instance()) {
        for (const LevelItem& level : levels->levelsInOrder) {
            if (levels->IsLevelCompleted(level.levelId)) {
                each("level_" + level.levelId,
                     fmt::format("{}", levels->GetLevelInt(level.levelId, "highscore")));
            }
        }
    }
}

// Gives a pointer into `account`, to be used only while that lives, or null when no inventory
// entry has the id; the first match wins.
const platform::Json* customDataOf(const platform::Json& account, std::string_view itemId) {
    for (const platform::Json& item : account["inventory"].elements()) {
        if (item["itemId"].stringOr() == itemId) {
            return &item["customData"];
        }
    }
    return nullptr;
}

/// The backend's value of an item in the form of the game's, or "none".
std::string backendValue(const platform::Json& account, const std::string& itemId) {
    const platform::Json* data = customDataOf(account, itemId);
    if (!data) {
        return "none";
    }
    // Level "2" and XP "15" give `2/15`, the form that `forEachOwned` builds. A level with
    // CompletedCount "3" and HighScore "1200" gives `1200`, and one with a count of "0" or none at
    // all gives `none`.
    if (itemId.starts_with("character_")) {
        return fmt::format("{}/{}", (*data)["Level"].stringOr("0"), (*data)["XP"].stringOr("0"));
    }
    // A level that the backend knows of but holds no completion of keeps no record there.
    return (*data)["CompletedCount"].stringOr("0") == "0" ? "none" : (*data)["HighScore"].stringOr("0");
}

} // namespace

std::string shownHoldings() {
    const auto wallet = WealthController::instance();
    if (!wallet) {
        return "none";
    }
    std::string words = balancesOf([&wallet](auto currency) { return wallet->balanceOf(currency); });
    forEachOwned([&words](const std::string& item, const std::string& value) {
        words += fmt::format(" {}={}", item, value);
    });
    return words;
}

// Before the wallet exists `here` is `none` while `there` still lists the four balances, so the
// two differ.
Holdings bothHoldings(const platform::Json& account) {
    Holdings both{.here = shownHoldings()};
    const platform::Json& balances = account["virtualCurrency"];
    both.there = balancesOf(
        [&balances](auto currency) { return balances[WealthController::codeOf(currency)].integerOr(0); });
    // The game's own value is ignored, as `shownHoldings` has already written it; only the id is
    // needed here.
    forEachOwned([&](const std::string& item, const std::string&) {
        both.there += fmt::format(" {}={}", item, backendValue(account, item));
    });
    return both;
}

} // namespace play
