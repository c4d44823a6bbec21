// The server functions: everything that pays, charges, or changes what a player owns.
#include "platform/encoding/Base64.h"
#include "server/calls/Account.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <span>

namespace server {
namespace {

using platform::Json;

// Both the id that a caller must send and the value kept in `scores` and `board_rewards`; with
// another value the rows already written would no longer be found.
constexpr std::string_view dailyBoard = "DailyLevel";
// The caller's own entry may come on top of these.
constexpr std::size_t leaderboardLength = 100;
// Counted in characters, not bytes, since `textArgument` checks it.
constexpr std::size_t longestReport = 32'768;
constexpr std::size_t longestId = 200;
// Bounds what a caller may set directly. Restoring a character or adding a life goes by the limit
// of the character's level instead.
constexpr std::int64_t mostLives = 1000;

// The attribute tells the compiler that control ends here, so the checks below need no return
// after a refusal. A refusal undoes what the function has written, so it may also come after a
// write.
[[noreturn]] void refuse(std::string text) {
    throw FunctionRefusal{std::move(text)};
}

/// Every reply of a server function has the time of the economy's last change.
Json economyReply(const Call& call) {
    return Json::object({{"LastEconomyUpdateTime", call.content.economyUpdateTime}});
}

/// The balances go out only when the service had all that the wallet spent. Otherwise they would lack what
/// the player earned offline, which the wallet has yet to push up, and the wallet would adopt them.
void addBalances(Call& call, Json& reply, const Account& account, bool covered = true) {
    // The key is there in either case; an empty object stands for balances held back.
    reply.set("VirtualCurrency", covered ? account.virtualCurrency() : Json::object());
    call.shape.balances = true;
    // Assigned anew at each call, so that the shape describes the last balances put into the
    // reply. `tryRedeemLeaderboardReward` sets them twice.
    call.shape.emptyBalances = !covered;
}

void addInventory(Call& call, Json& reply, const Account& account) {
    // Takes the items as they are now, so a handler has to save its changes before it builds the
    // reply.
    reply.set("Inventory", account.inventory());
    call.shape.inventory = true;
}

Json balancesReply(Call& call, const Account& account, bool covered = true) {
    Json reply = economyReply(call);
    addBalances(call, reply, account, covered);
    return reply;
}

Json itemsReply(Call& call, const Account& account) {
    Json reply = economyReply(call);
    addInventory(call, reply, account);
    return reply;
}

Json balancesAndItemsReply(Call& call, const Account& account, bool covered = true) {
    Json reply = balancesReply(call, account, covered);
    addInventory(call, reply, account);
    return reply;
}

struct Price {
    Currency currency;
    int amount;
};

Price priceArgument(const Json& arguments) {
    // A code of more than two characters ends in `BadArgument` here, before the currency is looked
    // up.
    const std::string& code = textArgument(arguments, "currencyCode", 2);
    const auto currency = currencyWithCode(code);
    if (!currency) {
        refuse(fmt::format("'{}' is not a currency; the currencies are CR, WS, TI and TK", code));
    }
    // Zero is a valid price; a negative one is refused by `amountArgument`.
    return {*currency, amountArgument(arguments, "currencyAmount")};
}

/// Charges what the wallet has already spent. Answers whether the balance covered it.
bool charge(Account& account, const Price& price) {
    // A shortfall comes back as false, not as a refusal, because the purchase has already happened
    // on the wallet's side. Callers hand the answer on to `addBalances`.
    return account.charge(price.currency, price.amount);
}

/// The local id behind `prefix`, which the content must know.
std::string localId(const Json& arguments, std::string_view key, std::string_view prefix) {
    const std::string& id = textArgument(arguments, key, longestId);
    // The prefix alone is refused too, so the result has at least one character: "character_fox"
    // gives "fox", "character_" gives a refusal.
    if (!id.starts_with(prefix) || id.size() == prefix.size()) {
        refuse(fmt::format("'{}' must begin with '{}'", key, prefix));
    }
    return id.substr(prefix.size());
}

// The reference points into the content, not into the player's data; it says what a character can
// be, not whether the player has it.
const CharacterTerms& characterArgument(const Call& call, const Json& arguments) {
    const std::string id = localId(arguments, "characterId", "character_");
    const CharacterTerms* character = call.content.character(id);
    if (!character) {
        refuse(fmt::format("There is no character '{}'", id));
    }
    return *character;
}

/// A character that the player owns.
std::pair<const CharacterTerms*, Item> ownedCharacter(const Call& call, const Account& account,
                                                      const Json& arguments) {
    const CharacterTerms& character = characterArgument(call, arguments);
    // Items are kept under the full id, so the prefix that `localId` took off is put back.
    std::optional<Item> item = account.item("character_" + character.id);
    if (!item) {
        refuse(fmt::format("The player has no character '{}'", character.id));
    }
    // The item is handed over by value. Changes to it reach the account only through
    // `account.save`.
    return {&character, *std::move(item)};
}

const CharacterLevelTerms& levelOf(const CharacterTerms& character, const Item& item) {
    // A stored level outside the table reads as the nearest one: with 5 levels, 7 reads entry 4
    // and -1 reads entry 0. The character must have at least one level, or the bounds of the clamp
    // would cross.
    const auto last = static_cast<std::int64_t>(character.levels.size()) - 1;
    return character
        .levels[static_cast<std::size_t>(std::clamp<std::int64_t>(item.number("Level"), 0, last))];
}

bool tutorialComplete(const Call& call) {
    // The flag is a text in the player's user data. No row, or a text other than the three below
    // in any case of letters, means that the tutorial is still going on. Repeat rewards, the
    // renewal of a bought character and the restart of the tutorial depend on this answer.
    std::string flag =
        call.database
            .text("SELECT value FROM user_data WHERE player = ? AND key = 'TutorialRailroadComplete'",
                  call.player)
            .value_or("");
    std::ranges::transform(flag, flag.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return flag == "true" || flag == "yes" || flag == "1";
}

// The run report.

struct Report {
    std::string level;
    std::vector<std::string> charactersUsed;
    std::vector<std::string> characterDeaths;
    // Holds the fields of kind Count and Time under their keys in the report.
    std::map<std::string, std::int64_t, std::less<>> numbers;
    bool daily = false;
    bool won = false;
    bool firstDailyToday = false;
    std::string checksum;

    // Looks up without a check, so `key` must be a Count or Time field of `reportFields`.
    // `readReport` fills in each of those or refuses the report.
    std::int64_t number(std::string_view key) const { return numbers.find(key)->second; }
};

/// The report's fields in their order. Lists, flags and texts are read apart.
enum class Kind { Text, List, Count, Flag, Time };
// The order is that of the check text, so moving, adding or removing an entry changes the checksum
// that a sender must give. A further Text field would overwrite `level`, and a further Flag would
// land in `firstDailyToday`, unless `readReport` learns of it.
constexpr std::pair<std::string_view, Kind> reportFields[] = {
    {"LevelName", Kind::Text},
    {"CharactersUsed", Kind::List},
    {"CharacterDeaths", Kind::List},
    {"Score", Kind::Count},
    {"Hops", Kind::Count},
    {"CrystalsCollected", Kind::Count},
    {"StarsCollected", Kind::Count},
    {"Deaths", Kind::Count},
    {"IsDailyLevel", Kind::Flag},
    {"DidWin", Kind::Flag},
    {"LevelStartTimestamp", Kind::Time},
    {"LevelEndTimestamp", Kind::Time},
    {"DeathsBySpike", Kind::Count},
    {"TilesCrumbled", Kind::Count},
    {"FirstDailyLevelToday", Kind::Flag},
    {"DeathsByWater", Kind::Count},
    {"WaterSlicesCrossed", Kind::Count},
    {"EnemiesDestroyed", Kind::Count},
    {"AbilitiesActivated", Kind::Count},
};

std::vector<std::string> listField(const Json& value, std::string_view key) {
    // An empty list passes. A single element that is not a text refuses the whole report.
    if (!value.asArray()) {
        refuse(fmt::format("The report's '{}' must be a list of texts", key));
    }
    std::vector<std::string> texts;
    for (const Json& element : value.elements()) {
        if (!element.asString()) {
            refuse(fmt::format("The report's '{}' must be a list of texts", key));
        }
        texts.push_back(*element.asString());
    }
    return texts;
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string line;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        // The separator goes before each text but the first: "a" and "b" with "|" give "a|b". An
        // empty list gives an empty line, which still takes its place between the commas of the
        // check text.
        line += index == 0 ? texts[index] : std::string(separator) + texts[index];
    }
    return line;
}

/// Reads every field, and keeps the check text of the first nineteen.
Report readReport(const Json& data, std::string& checkText) {
    Report report;
    std::vector<std::string> texts;
    for (const auto& [key, kind] : reportFields) {
        // A field that is missing fails the test of its kind below, so each entry of the table is
        // required.
        const Json& value = data[key];
        switch (kind) {
        case Kind::Text:
            if (!value.asString()) {
                refuse(fmt::format("The report's '{}' must be a text", key));
            }
            report.level = *value.asString();
            texts.push_back(report.level);
            break;
        case Kind::List: {
            std::vector<std::string> list = listField(value, key);
            // The list takes one place in the check text, with bars inside it. It must be joined
            // before the next statement moves it away.
            texts.push_back(joined(list, "|"));
            (key == "CharactersUsed" ? report.charactersUsed : report.characterDeaths) = std::move(list);
            break;
        }
        case Kind::Flag: {
            if (!value.asBool()) {
                refuse(fmt::format("The report's '{}' must be true or false", key));
            }
            const bool flag = *value.asBool();
            // The check text has flags as 1 and 0, not as the JSON words.
            texts.emplace_back(flag ? "1" : "0");
            (key == "IsDailyLevel" ? report.daily
             : key == "DidWin"     ? report.won
                                   : report.firstDailyToday) = flag;
            break;
        }
        case Kind::Count:
        case Kind::Time: {
            // Counts must fit in 32 bits, while timestamps may use the full 64.
            const bool fits =
                kind == Kind::Count ? value.asInt32().has_value() : value.asInteger() != nullptr;
            if (!fits || *value.asInteger() < 0) {
                refuse(fmt::format("The report's '{}' must be a whole number of at least 0", key));
            }
            report.numbers.emplace(std::string(key), *value.asInteger());
            texts.push_back(std::to_string(*value.asInteger()));
            break;
        }
        }
    }
    // Read outside the table, since the checksum is not part of the text that it covers.
    // `levelCompleted` compares the two.
    report.checksum = data["Checksum"].stringOr();
    checkText = joined(texts, ",");
    return report;
}

/// What the tutorial sends when it is skipped: nothing was played.
bool playedNothing(const Report& report) {
    // Timestamps are left out of the test, because they are set even when nothing was played. A
    // report with no characters, all counts 0 and an end time of 1700000000 counts as nothing
    // played; the flags and the level's name play no part.
    return report.charactersUsed.empty() && std::ranges::all_of(report.numbers, [](const auto& entry) {
               return entry.first.ends_with("Timestamp") || entry.second == 0;
           });
}

void recordAttempt(Account& account, const LevelTerms& level, const Report& report) {
    // A level that the player has no item for starts from a fresh one, and the save below adds it
    // to the inventory.
    Item item = account.item("level_" + level.id).value_or(freshLevel(level));
    item.setNumber("AttemptCount", item.number("AttemptCount") + 1);
    if (report.won) {
        item.setNumber("CompletedCount", item.number("CompletedCount") + 1);
    }
    // The score counts for a lost run as well; a lower one leaves the record as it is.
    item.setNumber("HighScore", std::max(item.number("HighScore"), report.number("Score")));
    account.save(item);
}

void recordDailyScore(Call& call, const Report& report) {
    // The cycle comes from the service's clock when the report arrives, not from the report's
    // timestamps. A run that ends just before a new cycle but is reported after it counts for the
    // new one.
    const std::int64_t cycle = DailyCycle::at(call.unixNow()).cycle();
    // One row for each player and cycle, replaced only by a higher score. After 500, a 400 changes
    // nothing, and a second 500 keeps the earlier `reached`, which decides the order among equal
    // scores in `getLeaderboard`.
    call.database.run("INSERT INTO scores (player, board, cycle, score, reached) VALUES (?, ?, ?, ?, ?) "
                      "ON CONFLICT (player, board, cycle) DO UPDATE SET score = excluded.score, "
                      "reached = excluded.reached WHERE excluded.score > scores.score",
                      call.player, dailyBoard, cycle, report.number("Score"), call.unixNow());
}

/// A third of the score to each owned member of the team, up to what its level holds.
void grantExperience(const Call& call, Account& account, const Report& report) {
    // Whole division: a score of 100 gives 33.
    const std::int64_t gain = report.number("Score") / 3;
    // A member that is listed twice gains once.
    std::set<std::string> granted;
    for (const std::string& member : report.charactersUsed) {
        // 10 is the length of "character_". Members that are unknown or not owned are passed over
        // rather than refused, so that the rest of the run still counts.
        const CharacterTerms* character =
            member.starts_with("character_") ? call.content.character(member.substr(10)) : nullptr;
        std::optional<Item> item = character ? account.item(member) : std::nullopt;
        // The order matters: a member is entered in `granted` only once its item is known to
        // exist.
        if (!item || !granted.insert(member).second) {
            continue;
        }
        const std::int64_t xp = item->number("XP");
        const std::int64_t cap = levelOf(*character, *item).xpCost;
        // The gain stops at the cap but never takes experience away. With a gain of 33 and a cap
        // of 100, 90 becomes 100 and 120 stays 120. A negative cap means that the level takes no
        // experience.
        item->setNumber("XP", std::max(xp, std::min(xp + gain, cap < 0 ? xp : cap)));
        account.save(*item);
    }
}

Json levelCompleted(Call& call, const Json& arguments) {
    // The report is a JSON text inside the arguments, so it is parsed separately. A missing or
    // overlong text ends in `BadArgument`, one that does not parse in a refusal.
    const auto data = Json::parse(textArgument(arguments, "data", longestReport));
    if (!data || !data->asObject()) {
        refuse("The report is not a JSON object");
    }
    std::string checkText;
    const Report report = readReport(*data, checkText);
    Account account(call.database, call.player);
    // Comes before the checksum and the level are looked at, so a skipped tutorial needs neither.
    // It pays and records nothing but still gets the full reply.
    if (playedNothing(report)) {
        return balancesAndItemsReply(call, account);
    }
    // The sender must have built the same text from the same values: the order of `reportFields`,
    // lists with bars, flags as 1 or 0, all joined by commas and then encoded in Base64.
    if (report.checksum != platform::toBase64(checkText)) {
        refuse("The report's check does not match its values");
    }
    const LevelTerms* level = call.content.level(report.level);
    if (!level) {
        refuse(fmt::format("There is no level '{}'", report.level));
    }
    // A lost ordinary run pays no currency, while a daily run pays whether won or lost. Experience
    // is granted below in either case.
    if (report.won || report.daily) {
        account.add(Currency::Crystals, report.number("CrystalsCollected"));
        account.add(Currency::Stars, report.number("StarsCollected"));
    }
    // A daily run goes to the leaderboard and leaves the level's item alone, so its attempt and
    // high score do not show there.
    if (report.daily) {
        recordDailyScore(call, report);
    } else {
        recordAttempt(account, *level, report);
    }
    grantExperience(call, account, report);
    return balancesAndItemsReply(call, account);
}

// Ads and rewards.

Json doubleLevelRewardFromAd(Call& call, const Json& arguments) {
    const int crystals = amountArgument(arguments, "crystalCount");
    const int stars = amountArgument(arguments, "starCount");
    // Either count may be 0, but a reward of nothing at all is refused.
    if (crystals == 0 && stars == 0) {
        refuse("At least one of 'crystalCount' and 'starCount' must be above 0");
    }
    Account account(call.database, call.player);
    account.add(Currency::Crystals, crystals);
    account.add(Currency::Stars, stars);
    return balancesReply(call, account);
}

Json addTicketsFromAd(Call& call, const Json& arguments) {
    const int tickets = amountArgument(arguments, "ticketCount");
    if (tickets == 0) {
        refuse("'ticketCount' must be above 0");
    }
    Account account(call.database, call.player);
    account.add(Currency::Tickets, tickets);
    return balancesReply(call, account);
}

/// The currencies of an award text: "crystals:50 stars:5", or with commas. Other kinds of award are left out.
std::array<std::int64_t, 4> awardedCurrencies(std::string_view text) {
    // One total for each currency, at the index of its `Currency` value; `tryRedeemGenericReward`
    // turns the index back into the currency.
    std::array<std::int64_t, 4> amounts{};
    std::string piece;
    const auto take = [&] {
        // Without a colon the whole piece is taken as the name, and the test below drops it. That
        // covers the empty piece between a comma and a space.
        const std::size_t colon = piece.find(':');
        const auto currency = currencyNamed(piece.substr(0, colon));
        if (currency && colon != std::string::npos) {
            // A text that does not parse becomes a null value and fails the next test. So
            // "crystals:x" and "crystals:-5" refuse the whole award, while an unknown name is
            // passed over with whatever amount it has.
            const Json amount = Json::parse(piece.substr(colon + 1)).value_or(Json());
            if (!amount.asInt32() || *amount.asInt32() < 0) {
                refuse(fmt::format("'{}' is no award", piece));
            }
            auto& total = amounts[static_cast<std::size_t>(*currency)];
            // A currency that is named twice adds up, "crystals:50 crystals:20" to 70, and stops
            // at the largest balance.
            total = std::min(total + *amount.asInt32(), largestBalance);
        }
        piece.clear();
    };
    for (const char letter : text) {
        if (letter == ' ' || letter == ',') {
            take();
        } else {
            // Lower case throughout, so that "Crystals:50" and "crystals:50" are the same award.
            piece += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    // The last piece has no separator after it to set this off.
    take();
    return amounts;
}

Json tryRedeemGenericReward(Call& call, const Json& arguments) {
    const std::string& source = textArgument(arguments, "rewardSource", 32);
    if (source != "Achievement" && source != "DailyMission" && source != "HubInteraction" &&
        source != "LevelFirstComplete" && source != "WheelSpin") {
        refuse(fmt::format("'{}' is no source of rewards", source));
    }
    const std::string& id = textArgument(arguments, "rewardId", longestId);
    // Parsed before anything is written, so a malformed award is refused before the reward is
    // marked as paid.
    const auto amounts = awardedCurrencies(textArgument(arguments, "rewardContents", 1000));
    // Missions, hub visits and the prize wheel come round again; a first completion and an achievement do
    // not, except for a player who is still in the first-time tutorial, which starts over at every launch.
    if (source == "LevelFirstComplete" || source == "Achievement") {
        // The row marks the reward as paid. If it is there already the insert is ignored and
        // `changes` is 0, which has to be read before another statement writes.
        call.database.run("INSERT OR IGNORE INTO rewards (player, source, reward_id) VALUES (?, ?, ?)",
                          call.player, source, id);
        if (call.database.changes() == 0 && tutorialComplete(call)) {
            // Thrown only past the tutorial; before that, the same reward is paid again although
            // its row exists. `doneAlready` lets the caller tell a repeat from a failure.
            throw FunctionRefusal{.text = fmt::format("The reward '{}' has been paid already", id),
                                  .doneAlready = true};
        }
    }
    Account account(call.database, call.player);
    // Runs over all the currencies; those that the award did not name add 0.
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        account.add(static_cast<Currency>(index), amounts[index]);
    }
    // The wallet would push the run's pickups up just before the run report pays them.
    return source == "LevelFirstComplete" ? economyReply(call) : balancesReply(call, account);
}

// Payments and unlocks.

Json payForSomething(Call& call, const Json& arguments) {
    // Serves both "PayForDailyLevel" and "PayForProgressiveContinue": it takes the price and
    // grants no item, as the run itself goes on in the client.
    const Price price = priceArgument(arguments);
    Account account(call.database, call.player);
    const bool covered = charge(account, price);
    return balancesReply(call, account, covered);
}

/// Charges for an item and grants it; owning it already is no reason not to charge.
Json unlockItem(Call& call, const Json& arguments, const Item& fresh, bool renew) {
    const Price price = priceArgument(arguments);
    Account account(call.database, call.player);
    const bool covered = charge(account, price);
    // An item that is owned keeps its numbers, such as its level or high score, unless `renew`
    // sets it back to fresh. A shortfall in `covered` does not stop the grant; it only holds the
    // balances back from the reply.
    if (renew || !account.item(fresh.id)) {
        account.save(fresh);
    }
    return balancesAndItemsReply(call, account, covered);
}

Json unlockLevel(Call& call, const Json& arguments) {
    const std::string id = localId(arguments, "levelId", "level_");
    const LevelTerms* level = call.content.level(id);
    if (!level) {
        refuse(fmt::format("There is no level '{}'", id));
    }
    // False for `renew`: unlocking a level again must not wipe its counts and high score.
    return unlockItem(call, arguments, freshLevel(*level), false);
}

Json unlockNarrative(Call& call, const Json& arguments) {
    const std::string id = localId(arguments, "narrativeId", "narrative_");
    const NarrativeTerms* narrative = call.content.narrative(id);
    if (!narrative) {
        refuse(fmt::format("There is no story event '{}'", id));
    }
    return unlockItem(call, arguments, freshNarrative(*narrative), false);
}

Json unlockCharacter(Call& call, const Json& arguments) {
    const CharacterTerms& character = characterArgument(call, arguments);
    // The tutorial buys its character afresh at every launch.
    return unlockItem(call, arguments, freshCharacter(character), !tutorialComplete(call));
}

/// Changes an owned character after charging for it.
template <class Change>
Json changeCharacterFor(Call& call, const Json& arguments, const Change& change) {
    Account account(call.database, call.player);
    // Ownership is checked before the price is read, so a character that is not owned is refused
    // whatever the price.
    auto [character, item] = ownedCharacter(call, account, arguments);
    const Price price = priceArgument(arguments);
    // Works on the local `item` and may refuse, as the change of `levelUpCharacter` does at the
    // top level. Nothing has been charged by then, and nothing shows in the account until the
    // save.
    change(*character, item);
    const bool covered = charge(account, price);
    account.save(item);
    return balancesAndItemsReply(call, account, covered);
}

void endCooldown(Item& item) {
    // -1 in both fields means that no cooldown is running. They are set together, so that no start
    // is left without its length.
    item.setNumber("CooldownStart", -1);
    item.setNumber("CooldownLength", -1);
}

Json restoreCharacter(Call& call, const Json& arguments) {
    return changeCharacterFor(call, arguments, [](const CharacterTerms& character, Item& item) {
        // Raises the lives to what the level holds and never lowers them: with a limit of 3, 1
        // becomes 3 and 5 stays 5.
        item.setNumber("Lives", std::max(item.number("Lives"), std::int64_t{levelOf(character, item).lives}));
        endCooldown(item);
    });
}

Json addLifeCharacter(Call& call, const Json& arguments) {
    return changeCharacterFor(call, arguments, [](const CharacterTerms& character, Item& item) {
        // One more life up to the level's limit, and never fewer than before: with a limit of 3, 2
        // becomes 3, while 3 and 5 stay. The cooldown ends and the price is charged even if no
        // life was added.
        const std::int64_t lives = item.number("Lives");
        item.setNumber("Lives",
                       std::max(lives, std::min(lives + 1, std::int64_t{levelOf(character, item).lives})));
        endCooldown(item);
    });
}

Json levelUpCharacter(Call& call, const Json& arguments) {
    return changeCharacterFor(call, arguments, [](const CharacterTerms& character, Item& item) {
        const std::int64_t level = item.number("Level");
        // Levels count from 0, so with 5 of them the top is 4, and 4 + 1 >= 5 refuses.
        if (level + 1 >= static_cast<std::int64_t>(character.levels.size())) {
            refuse(fmt::format("The character '{}' is at its top level", character.id));
        }
        item.setNumber("Level", level + 1);
        // The wallet's merge keeps the higher experience, so it must hear of none to keep.
        item.setNumber("XP", 0);
    });
}

Json setCharacterNumber(Call& call, const Json& arguments, std::string_view argument, std::string_view key,
                        std::int64_t largest) {
    Account account(call.database, call.player);
    auto [character, item] = ownedCharacter(call, account, arguments);
    // The value replaces the stored one outright, so it may lower it; 0 is allowed.
    const int value = amountArgument(arguments, argument);
    if (value > largest) {
        refuse(fmt::format("'{}' must be at most {}", argument, largest));
    }
    item.setNumber(key, value);
    account.save(item);
    // No currency moved, so the reply leaves the balances out.
    return itemsReply(call, account);
}

Json setCharacterLives(Call& call, const Json& arguments) {
    // The limit is the general one, not that of the character's level, so more lives than the
    // level holds can be set here.
    return setCharacterNumber(call, arguments, "lifeCount", "Lives", mostLives);
}

Json setCharacterXP(Call& call, const Json& arguments) {
    return setCharacterNumber(call, arguments, "xp", "XP", largestBalance);
}

// The client's copies of items.

enum class Merge { Rise, Store };

// `sent` is the key in lower case, as `setCustomData` compares it; `stored` is the item's own name
// for the number. Under `Rise` the higher of the stored and the sent number stays, under `Store`
// the sent one replaces the other.
struct CustomKey {
    std::string_view sent;
    std::string_view stored;
    Merge merge;
};

// An older copy from the client cannot lower experience or level. Lives and cooldown go up and
// down in play, so the copy sent last wins.
constexpr CustomKey characterKeys[] = {{"xp", "XP", Merge::Rise},
                                       {"level", "Level", Merge::Rise},
                                       {"lives", "Lives", Merge::Store},
                                       {"cooldownstart", "CooldownStart", Merge::Store},
                                       {"cooldownlength", "CooldownLength", Merge::Store}};
// All three only ever grow, so the higher number is the later one.
constexpr CustomKey levelKeys[] = {{"attemptcount", "AttemptCount", Merge::Rise},
                                   {"completedcount", "CompletedCount", Merge::Rise},
                                   {"highscore", "HighScore", Merge::Rise}};

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    // The numbers arrive as texts: "12" gives 12, while "abc" gives nothing.
    const auto value = Json::parse(text);
    return value && value->asInteger() ? std::optional(*value->asInteger()) : std::nullopt;
}

Json setCustomData(Call& call, const Json& arguments) {
    const std::string& itemId = textArgument(arguments, "itemId", longestId);
    const std::string& type = textArgument(arguments, "type", 16);
    // The type and the prefix of the id must agree; the choice between the two tables of keys
    // below depends on it.
    const bool isCharacter = type == "Character" && itemId.starts_with("character_");
    if (!isCharacter && !(type == "Level" && itemId.starts_with("level_"))) {
        refuse("'type' must be 'Character' for a character's item or 'Level' for a level's");
    }
    const Json& values = objectArgument(arguments, "passedValues");
    Account account(call.database, call.player);
    std::optional<Item> item = account.item(itemId);
    if (!item) {
        refuse(fmt::format("The player has no item '{}'", itemId));
    }
    // Null for a level, and for a character that the content does not list. In the second case the
    // numbers are still merged, but the level has no table to be capped by.
    const CharacterTerms* character = isCharacter ? call.content.character(itemId.substr(10)) : nullptr;
    for (const auto& [sent, value] : values.members()) {
        std::string key = sent;
        // Keys match in any case of letters, so "HighScore" finds "highscore".
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const std::span<const CustomKey> keys =
            isCharacter ? std::span<const CustomKey>(characterKeys) : std::span<const CustomKey>(levelKeys);
        const auto known = std::ranges::find(keys, key, &CustomKey::sent);
        const auto number = value.asString() ? wholeNumber(*value.asString()) : std::nullopt;
        // Tested before the key is looked at, so a value that is no number refuses the call even
        // under an unknown key.
        if (!number || *number < -1) {
            refuse(fmt::format("The value of '{}' must be a whole number as a text", sent));
        }
        // -1 leaves the stored number as it is, and unknown keys are passed over, so a client may
        // send more than is kept here.
        if (known == keys.end() || *number == -1) {
            continue;
        }
        // With 40 stored, an experience of 25 leaves 40 and one of 60 gives 60. With 3 lives
        // stored, a 1 gives 1.
        std::int64_t stored =
            known->merge == Merge::Rise ? std::max(item->number(known->stored), *number) : *number;
        if (known->stored == "Level" && character) {
            // Keeps the level inside the character's table: with 5 levels, a 9 is stored as 4.
            stored = std::min<std::int64_t>(stored, static_cast<std::int64_t>(character->levels.size()) - 1);
        } else if (known->stored == "Lives") {
            stored = std::min(stored, mostLives);
        }
        item->setNumber(known->stored, stored);
    }
    // Saved once, after all the values have passed; a refusal in the loop leaves the item
    // untouched.
    account.save(*item);
    return itemsReply(call, account);
}

Json unlockCatalogItemForced(Call& call, const Json& arguments) {
    const std::string& itemId = textArgument(arguments, "itemId", longestId);
    // Stays empty both for an unknown prefix and for an id that the content does not know, so that
    // one refusal below serves them all.
    std::optional<Item> fresh;
    if (itemId.starts_with("character_")) {
        if (const CharacterTerms* character = call.content.character(itemId.substr(10))) {
            fresh = freshCharacter(*character);
        }
    } else if (itemId.starts_with("level_")) {
        if (const LevelTerms* level = call.content.level(itemId.substr(6))) {
            fresh = freshLevel(*level);
        }
    } else if (itemId.starts_with("narrative_")) {
        if (const NarrativeTerms* narrative = call.content.narrative(itemId.substr(10))) {
            fresh = freshNarrative(*narrative);
        }
    }
    if (!fresh) {
        refuse(fmt::format("There is no item '{}'", itemId));
    }
    Account account(call.database, call.player);
    // Nothing is charged here, and an item that is owned already keeps its numbers.
    if (!account.item(fresh->id)) {
        account.save(*fresh);
    }
    return itemsReply(call, account);
}

Json checkPlayerInventoryForUpdates(Call& call, const Json&) {
    Account account(call.database, call.player);
    // Must come before the reply, so that newly granted items are in it.
    grantFreeItems(account, call.content);
    return itemsReply(call, account);
}

Json exchangeCurrency(Call& call, const Json& arguments) {
    const std::string& id = textArgument(arguments, "exchangeItemId", longestId);
    const ExchangeTerms* exchange = call.content.exchange(id);
    if (!exchange) {
        refuse(fmt::format("There is no exchange '{}'", id));
    }
    Account account(call.database, call.player);
    // Unlike the purchases above, which the wallet has already made, an exchange takes place here.
    // The terms come from the content, not from the arguments, and a balance that is too low
    // refuses it.
    if (account.balance(exchange->cost) < exchange->costAmount) {
        refuse(fmt::format("The exchange '{}' costs {} {}, which the player does not have", id,
                           exchange->costAmount, codeOf(exchange->cost)));
    }
    account.add(exchange->cost, -static_cast<std::int64_t>(exchange->costAmount));
    account.add(exchange->gain, exchange->gainAmount);
    return balancesReply(call, account);
}

// The daily leaderboard.

void checkBoard(const Json& arguments) {
    const std::string& id = textArgument(arguments, "leaderboardId", 64);
    if (id != dailyBoard) {
        refuse(fmt::format("There is no leaderboard '{}'", id));
    }
}

Json scoreEntry(const Rows& rows) {
    // Expects the columns id, display name and score in this order, as both queries of
    // `getLeaderboard` select them, and a current row, so `next` must have answered true.
    return Json::object({{"PlayerPlayFabMasterId", rows.text(0)},
                         {"PlayerDisplayName", rows.text(1)},
                         {"Score", rows.integer(2)}});
}

Json getLeaderboard(Call& call, const Json& arguments) {
    checkBoard(arguments);
    const std::int64_t cycle = DailyCycle::at(call.unixNow()).cycle();
    Json entries = Json::array();
    // Noted while the rows are read, which decides whether a second query is needed.
    bool callerListed = false;
    {
        // Among equal scores the one reached first comes higher, and the player id settles what is
        // still equal, so that the order is the same each time. The braces end this query before
        // the next one starts.
        Rows rows = call.database.query(
            "SELECT s.player, p.display_name, s.score FROM scores s JOIN players p ON p.id = s.player "
            "WHERE s.board = ? AND s.cycle = ? ORDER BY s.score DESC, s.reached, s.player LIMIT ?",
            dailyBoard, cycle, static_cast<std::int64_t>(leaderboardLength));
        while (rows.next()) {
            callerListed = callerListed || rows.text(0) == call.player;
            entries.append(scoreEntry(rows));
        }
    }
    // A caller below the first 100 is added at the end, which makes 101 entries. One without a
    // score in this cycle is not listed.
    if (!callerListed) {
        Rows rows = call.database.query(
            "SELECT s.player, p.display_name, s.score FROM scores s JOIN players p ON p.id = s.player "
            "WHERE s.board = ? AND s.cycle = ? AND s.player = ?",
            dailyBoard, cycle, call.player);
        if (rows.next()) {
            entries.append(scoreEntry(rows));
        }
    }
    Json reply = economyReply(call);
    reply.set("Leaderboard", std::move(entries));
    reply.set("LeaderboardGroup", Json::object({{"LeaderboardId", dailyBoard}, {"Version", cycle}}));
    return reply;
}

const RankReward* rewardForRank(const ServiceContent& content, std::int64_t rank) {
    // `lowRank` is the last rank that a reward covers, so `rankRewards` must be sorted by it in
    // rising order. With 1, 10 and 100, rank 7 gets the second reward and rank 101 none.
    const auto found = std::ranges::find_if(content.rankRewards,
                                            [&](const RankReward& reward) { return reward.lowRank >= rank; });
    return found == content.rankRewards.end() ? nullptr : &*found;
}

Json rewardDataOf(const RankReward& reward) {
    return Json::object({{"rewardIndex", reward.rewardIndex},
                         {"lowRank", reward.lowRank},
                         {"rewardRaw", reward.rewardRaw},
                         {"starReward", reward.stars},
                         {"crystalReward", reward.crystals},
                         {"ticketReward", reward.tickets},
                         {"args", Json::arrayOf(reward.args)}});
}

Json tryRedeemLeaderboardReward(Call& call, const Json& arguments) {
    checkBoard(arguments);
    // The running cycle is left out of the query below, as its ranks can still change.
    const std::int64_t current = DailyCycle::at(call.unixNow()).cycle();
    Account account(call.database, call.player);
    // Already complete for the two cases in which nothing is paid.
    Json reply = balancesReply(call, account);
    std::optional<std::pair<std::int64_t, std::int64_t>> finished;
    {
        // Picks the latest finished cycle that the player has a score in and has not been settled
        // for; at most one cycle is paid by a call.
        Rows rows = call.database.query(
            "SELECT cycle, score FROM scores WHERE player = ? AND board = ? AND cycle < ? AND cycle NOT IN "
            "(SELECT cycle FROM board_rewards WHERE player = ? AND board = ?) ORDER BY cycle DESC LIMIT 1",
            call.player, dailyBoard, current, call.player, dailyBoard);
        if (rows.next()) {
            // The values are copied out so that the query is closed before the writes below.
            finished.emplace(rows.integer(0), rows.integer(1));
        }
    }
    if (!finished) {
        reply.set("LeaderboardReward", Json());
        return reply;
    }
    const auto [cycle, score] = *finished;
    // One more than the number of higher scores, so equal scores share a rank: 900, 900 and 700
    // rank 1, 1 and 3. The time a score was reached does not count here, though it orders the
    // leaderboard.
    const std::int64_t rank =
        1 + call.database
                .integer("SELECT count(*) FROM scores WHERE board = ? AND cycle = ? AND score > ?",
                         dailyBoard, cycle, score)
                .value_or(0);
    // Older cycles that went unclaimed are past paying.
    call.database.run("INSERT OR IGNORE INTO board_rewards (player, board, cycle) "
                      "SELECT player, board, cycle FROM scores WHERE player = ? AND board = ? AND cycle <= ?",
                      call.player, dailyBoard, cycle);
    // The cycle is marked as settled by now, so a rank that earns nothing is not looked at again
    // by the next call.
    const RankReward* reward = rewardForRank(call.content, rank);
    if (!reward) {
        reply.set("LeaderboardReward", Json());
        return reply;
    }
    account.add(Currency::Crystals, reward->crystals);
    account.add(Currency::Stars, reward->stars);
    account.add(Currency::Tickets, reward->tickets);
    // Replaces the balances that were put in before the payment.
    addBalances(call, reply, account);
    reply.set("LeaderboardReward", Json::object({{"LeaderboardId", dailyBoard},
                                                 {"LeaderboardVersion", cycle},
                                                 {"FinalScore", score},
                                                 {"FinalRank", rank},
                                                 {"RewardData", rewardDataOf(*reward)}}));
    return reply;
}

// The configuration and the account as a whole.

Json getRemoteConfig(Call& call, const Json& arguments) {
    // Called for its check alone; the answer is the same for each version.
    textArgument(arguments, "gameVersion", 64);
    Json reply = economyReply(call);
    reply.set("RemoteConfig", Json::arrayOf(call.content.remoteRows));
    return reply;
}

void checkOwnId(const Call& call, const Json& arguments, std::string_view key) {
    if (textArgument(arguments, key, 64) != call.player) {
        // A `Refusal`, not a `FunctionRefusal`: the call itself fails as not authorized. Clearing
        // and deleting both pass through here, so a caller has to name the very account it is
        // logged in to.
        throw Refusal{platform::BackendErrorCode::NotAuthorized,
                      fmt::format("'{}' names another player", key)};
    }
}

/// Empties the player's rows of `tables` and every balance, and grants the free items again, as a new
/// account has them.
Json startAccountOver(Call& call, std::initializer_list<const char*> tables) {
    for (const char* table : tables) {
        // A table's name cannot be bound as a parameter, so it is put into the statement as text.
        // `tables` must therefore hold only names written in the code, each of a table with a
        // `player` column.
        call.database.run(fmt::format("DELETE FROM {} WHERE player = ?", table), call.player);
    }
    Account account(call.database, call.player);
    for (std::size_t index = 0; index < currencyCodes.size(); ++index) {
        // Relies on `currencyCodes` having one entry for each `Currency`, in the same order.
        account.setBalance(static_cast<Currency>(index), 0);
    }
    // Comes after the deletes, which would otherwise take the free items away again.
    grantFreeItems(account, call.content);
    return balancesAndItemsReply(call, account);
}

Json clearSave(Call& call, const Json& arguments) {
    checkOwnId(call, arguments, "playfabIdToClear");
    // The tutorial's flag goes with `user_data`, so the player counts as being in the tutorial
    // again. The `players` table is not among these, so the account itself remains.
    return startAccountOver(call, {"items", "user_data", "rewards", "scores", "board_rewards"});
}

/// A first-time tutorial that starts over on the device starts over here too, so that it is paid once and
/// sells its character once. An account past the tutorial keeps everything.
Json restartTutorial(Call& call, const Json& /*arguments*/) {
    if (tutorialComplete(call)) {
        refuse("The first-time tutorial is over for this account");
    }
    // Scores, leaderboard claims and user data stay. Emptying `rewards` lets the first completions
    // be recorded anew.
    return startAccountOver(call, {"items", "rewards"});
}

Json deleteAccount(Call& call, const Json& arguments) {
    checkOwnId(call, arguments, "playfabIdToDelete");
    // The links, tickets, items and scores go with it.
    call.database.run("DELETE FROM players WHERE id = ?", call.player);
    // Has neither balances nor items, as there is no account left to read them from.
    Json reply = economyReply(call);
    reply.set("AccountDeleted", true);
    return reply;
}

struct Function {
    FunctionHandler handler;
    // False unless stated, so a new function has its request id kept. Set it only for a handler
    // that writes nothing: a repeat of the request may then simply run again.
    bool onlyReads = false;
};

const std::map<std::string, Function, std::less<>>& functions() {
    // Built at the first use and shared from then on. The keys are the names that callers send,
    // letter for letter, and the transparent `std::less<>` lets a `string_view` be looked up
    // without a copy.
    static const std::map<std::string, Function, std::less<>> table{
        {"LevelCompleted", {levelCompleted}},
        {"DoubleLevelRewardFromAd", {doubleLevelRewardFromAd}},
        {"AddTicketsFromAd", {addTicketsFromAd}},
        {"TryRedeemGenericReward", {tryRedeemGenericReward}},
        {"PayForDailyLevel", {payForSomething}},
        {"PayForProgressiveContinue", {payForSomething}},
        {"UnlockLevel", {unlockLevel}},
        {"UnlockNarrative", {unlockNarrative}},
        {"UnlockCharacter", {unlockCharacter}},
        {"RestoreCharacter", {restoreCharacter}},
        {"AddLifeCharacter", {addLifeCharacter}},
        {"LevelUpCharacter", {levelUpCharacter}},
        {"SetCharacterLives", {setCharacterLives}},
        {"SetCharacterXP", {setCharacterXP}},
        {"SetCustomData", {setCustomData}},
        {"UnlockCatalogItem_Forced", {unlockCatalogItemForced}},
        {"CheckPlayerInventoryForUpdates", {checkPlayerInventoryForUpdates}},
        {"ExchangeCurrency", {exchangeCurrency}},
        {"GetLeaderboard", {getLeaderboard, true}},
        {"TryRedeemLeaderboardReward", {tryRedeemLeaderboardReward}},
        {"GetRemoteConfig", {getRemoteConfig, true}},
        {"ClearSave", {clearSave}},
        {"RestartTutorial", {restartTutorial}},
        {"DeleteAccount", {deleteAccount}},
    };
    return table;
}

} // namespace

FunctionHandler serverFunction(std::string_view name) {
    const auto found = functions().find(name);
    // The caller must test for null before it calls the handler.
    return found == functions().end() ? nullptr : found->second.handler;
}

bool functionOnlyReads(std::string_view name) {
    const auto found = functions().find(name);
    // An unknown name answers false, the same as a function that changes something.
    return found != functions().end() && found->second.onlyReads;
}

} // namespace server
