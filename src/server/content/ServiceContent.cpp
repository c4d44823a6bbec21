/*
 * Turns layered JSON configuration files into the records and catalogue data that a ServiceContent
 * holds. Folders are merged block by block, the merged text is parsed, and a Runner walks the
 * "bootstrap" block, handing each row to the handler that its first field selects. The handlers
 * read fields by position and store records in the content, where a later definition usually
 * replaces an earlier one of the same id. Rows are lowered before they are handled, so command
 * names and ids are lower case throughout; the "remote" rows are copied out separately with their
 * case intact. Broken JSON throws ContentError, while a malformed row is dropped or read with
 * fallback values.
 */
#include "server/content/ServiceContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace server {
namespace {

using platform::Json;
using Row = std::vector<std::string>;

/// What the game's rows read for an integer that is not there.
constexpr int missingInt = -99999;
/// A block that runs blocks that run blocks this deep has surely run itself.
constexpr int deepestRun = 16;

// The index in this array is cast straight to Currency, so the order must follow the enum's
// values. Each name must end in a one-letter plural, because currencyNamed drops the last letter
// to get the singular.
constexpr std::array<std::string_view, 4> currencyNames{"crystals", "stars", "tickets", "tokens"};

// The lambda takes an unsigned char because std::tolower is undefined for the negative values a
// plain char may hold.
std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

// The result is a view into the caller's text and must not outlive it. Blank text needs the early
// return, since substr throws when it is given npos as its start.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty pieces are kept, so "a,,b" gives three parts and empty text gives one empty part. The
// result therefore has at least one element, which defineCharacter relies on when it takes the
// last entry.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The whole text must be a number that fits an int: " +5 " gives 5, while "12a", an empty text and
// an overflowing number give nothing. The plus sign is removed by hand because std::from_chars
// does not accept one.
std::optional<int> plainInt(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

// The fallback string is static so that a reference can be returned for a position past the end.
// Otherwise the reference points into the row and lives only as long as the row does.
const std::string& field(const Row& row, std::size_t index) {
    static const std::string none;
    return index < row.size() ? row[index] : none;
}

// Two kinds of bad input stay distinct: a position past the end of the row gives missingInt, while
// a field that is present but is not a number gives 0.
int intField(const Row& row, std::size_t index) {
    return index < row.size() ? plainInt(row[index]).value_or(0) : missingInt;
}

// Unlike plainInt this accepts a number followed by other text, so "1.5x" gives 1.5. A missing or
// unreadable field leaves the initial 0.
double floatField(const Row& row, std::size_t index) {
    const std::string_view text = trimmed(field(row, index));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The match is exact and the field is not trimmed. Capitals in the configuration still work
// because rowOf has already lowered the row.
bool boolField(const Row& row, std::size_t index) {
    const std::string& text = field(row, index);
    return text == "true" || text == "yes" || text == "1" || text == "y" || text == "on";
}

/// The fields from `start` on, trimmed.
std::vector<std::string> fieldsFrom(const Row& row, std::size_t start) {
    std::vector<std::string> fields;
    for (std::size_t index = start; index < row.size(); ++index) {
        fields.emplace_back(trimmed(row[index]));
    }
    return fields;
}

bool holds(const std::vector<std::string>& fields, std::string_view flag) {
    return std::ranges::find(fields, flag) != fields.end();
}

/// A record that is defined again keeps its place and takes the new terms.
template <class Record>
void replaceOrAppend(std::vector<Record>& records, Record record) {
    // Keeping the place matters for levels, since firstLevel picks by position in the list.
    const auto found = std::ranges::find(records, record.id, &Record::id);
    if (found == records.end()) {
        records.push_back(std::move(record));
    } else {
        *found = std::move(record);
    }
}

// Reads a pair such as "stars:50", with blanks allowed around either half. An unknown currency, a
// negative amount or any other number of colons gives nothing; an amount of 0 is accepted.
std::optional<std::pair<Currency, int>> currencyAmount(std::string_view text) {
    const std::vector<std::string> parts = split(text, ':');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto currency = currencyNamed(trimmed(parts[0]));
    const auto amount = plainInt(parts[1]);
    if (!currency || !amount || *amount < 0) {
        return std::nullopt;
    }
    return std::pair(*currency, *amount);
}

// The definitions, as the game's own handlers read their rows. Position 0 is the command's name.

constexpr std::size_t characterLevelCount = 7;
// Seven lists starting here fill positions 8 to 14, so the flags of a character's row begin at
// position 15.
constexpr std::size_t characterFirstList = 8;
constexpr std::size_t characterListCount = 7;
/// The lists of a character's row in their order, and the names under which the catalogue gives them.
constexpr std::array<std::string_view, characterListCount> characterListNames{
    "xpCost", "levelUpCost", "lives", "restoreCost", "cooldown", "abilityLevel", "lifeCost"};

// Every list is read before anything is stored, so one unreadable number drops the whole row and
// leaves an earlier definition of the character as it was. With 4 levels, the list "10,20" is read
// as 10, 20, 20, 20.
void defineCharacter(ServiceContent& content, const Row& row) {
    const int levelCount = intField(row, characterLevelCount);
    if (levelCount < 1) {
        return;
    }
    // Indexed by level first and by list second, which turns the row's one-list-per-field layout
    // into one record per level.
    std::vector<std::array<int, characterListCount>> lists(static_cast<std::size_t>(levelCount));
    for (std::size_t list = 0; list < characterListCount; ++list) {
        const std::vector<std::string> entries = split(field(row, characterFirstList + list), ',');
        for (std::size_t level = 0; level < lists.size(); ++level) {
            // The last entry of a short list serves the remaining levels.
            const auto value = plainInt(entries[std::min(level, entries.size() - 1)]);
            if (!value) {
                return;
            }
            lists[level][list] = *value;
        }
    }
    // A hidden row adds nothing, but it does not remove a character that an earlier row defined.
    if (holds(fieldsFrom(row, characterFirstList + characterListCount), "hide")) {
        return;
    }
    CharacterTerms character{.id = field(row, 1), .unlockCost = intField(row, 2), .unlockReq = field(row, 3)};
    Json levels = Json::array();
    for (const auto& values : lists) {
        // The indices 0 and 2 are the places of "xpCost" and "lives" in characterListNames, so
        // reordering those names means changing these too.
        character.levels.push_back({.xpCost = values[0], .lives = values[2]});
        Json level = Json::object();
        for (std::size_t list = 0; list < characterListCount; ++list) {
            level.set(characterListNames[list], values[list]);
        }
        levels.append(std::move(level));
    }
    // The catalogue entry is built before the character is moved into the content, because it
    // still reads unlockReq from it.
    character.catalogData = Json::object({{"unlockReq", character.unlockReq}, {"levels", std::move(levels)}});
    replaceOrAppend(content.characters, std::move(character));
}

constexpr std::size_t levelFirstFlag = 15;

// The id comes from position 2, not 1. Flags may stand in any order from position 15 on, and a
// repeated id replaces all of the earlier terms, including the daily flag.
void defineLevel(ServiceContent& content, const Row& row) {
    const std::vector<std::string> flags = fieldsFrom(row, levelFirstFlag);
    if (holds(flags, "hide")) {
        return;
    }
    replaceOrAppend(content.levels, LevelTerms{.id = field(row, 2),
                                               .unlockCost = intField(row, 6),
                                               .unlockReq = field(row, 7),
                                               .daily = holds(flags, "daily")});
}

// Adds a daily level only when no level has that name yet, so an existing level keeps its costs
// and its own daily flag. A level row that comes later can still replace the entry made here.
void defineDailyLevel(ServiceContent& content, const Row& row) {
    if (holds(fieldsFrom(row, 6), "hide")) {
        return;
    }
    // The daily level's own name is what its run reports.
    const std::string& name = field(row, 2);
    if (!content.level(name)) {
        content.levels.push_back(LevelTerms{.id = name, .daily = true});
    }
}

// Reads a list such as "stars:50,tickets:2" into separate amounts. Empty parts, as after a
// trailing comma, are skipped, but any other part without exactly one colon drops the row. An
// unreadable amount counts as 0, and when a type is repeated its last amount stands.
void defineRankReward(ServiceContent& content, const Row& row) {
    RankReward reward{
        .rewardIndex = intField(row, 1), .lowRank = intField(row, 3), .rewardRaw = field(row, 4)};
    for (const std::string& part : split(reward.rewardRaw, ',')) {
        const std::vector<std::string> pieces = split(part, ':');
        if (pieces.size() != 2) {
            if (!part.empty()) {
                return;
            }
            continue;
        }
        const int amount = plainInt(pieces[1]).value_or(0);
        const std::string& type = pieces[0];
        if (type == "star" || type == "stars") {
            reward.stars = amount;
        } else if (type == "ticket" || type == "tickets") {
            reward.tickets = amount;
        } else {
            // Every type other than stars and tickets is counted as crystals.
            reward.crystals = amount;
        }
    }
    reward.args = fieldsFrom(row, 5);
    // Only the empty fields at the end go; an empty field between others stays so that the later
    // ones keep their positions.
    while (!reward.args.empty() && reward.args.back().empty()) {
        reward.args.pop_back();
    }
    // Records here are matched by rewardIndex instead of an id, so replaceOrAppend does not fit.
    const auto found = std::ranges::find(content.rankRewards, reward.rewardIndex, &RankReward::rewardIndex);
    if (found == content.rankRewards.end()) {
        content.rankRewards.push_back(std::move(reward));
    } else {
        *found = std::move(reward);
    }
    // Sorting after every row keeps the list ascending by index, whatever order the rows come in.
    std::ranges::sort(content.rankRewards, {}, &RankReward::rewardIndex);
}

// Both sides must be readable currency amounts and the id must not be empty, or the row is
// dropped.
void defineExchange(ServiceContent& content, const Row& row) {
    const auto cost = currencyAmount(field(row, 2));
    const auto gain = currencyAmount(field(row, 3));
    if (!cost || !gain || field(row, 1).empty()) {
        return;
    }
    replaceOrAppend(content.exchanges, ExchangeTerms{.id = field(row, 1),
                                                     .cost = cost->first,
                                                     .costAmount = cost->second,
                                                     .gain = gain->first,
                                                     .gainAmount = gain->second});
}

void defineNarrative(ServiceContent& content, const Row& row) {
    if (!field(row, 1).empty()) {
        replaceOrAppend(content.narratives, NarrativeTerms{.id = field(row, 1)});
    }
}

/// "na" stands for nothing in the shop's rows.
std::string unlessNa(std::string_view text) {
    // Rows arrive lowered, so "NA" in the configuration matches here as well.
    text = trimmed(text);
    return text == "na" ? std::string() : std::string(text);
}

// The raw text is set in every case, and the list only when there is a semicolon. "a;b" gives the
// text "a;b" plus a list of "a" and "b"; "a" gives the text alone.
void addTextAndList(Json& item, const Row& row, std::size_t position, std::string_view textKey,
                    std::string_view listKey) {
    const std::string& text = field(row, position);
    item.set(textKey, text);
    if (text.find(';') != std::string::npos) {
        item.set(listKey, Json::arrayOf(split(text, ';')));
    }
}

// The purchase type comes from the command that was used, not from the row. Number fields past the
// end of a short row enter the item as missingInt, while missing texts are empty.
void defineShopItem(ServiceContent& content, const Row& row, std::string_view purchaseType) {
    if (field(row, 1).empty()) {
        return;
    }
    Json item = Json::object({
        {"itemID", field(row, 1)},
        {"itemIDint", intField(row, 2)},
        {"crystalCount", intField(row, 3)},
        {"starCount", intField(row, 4)},
        {"ticketCount", intField(row, 5)},
        {"tokenCount", intField(row, 6)},
        {"nonCurrencyRewards", unlessNa(field(row, 7))},
        {"localizationID", field(row, 8)},
        {"visibleInShop", boolField(row, 15)},
        {"isPromotedItem", boolField(row, 16)},
        {"availableInSpecials", boolField(row, 17)},
        {"maxPurchaseCount", intField(row, 18)},
        {"svgIconIdSuffix", field(row, 19)},
        {"calloutLocId", unlessNa(field(row, 20))},
        {"shopSortOrder", intField(row, 21)},
        {"dealRank", intField(row, 22)},
        {"discountCalc", floatField(row, 23)},
        {"discountHC", floatField(row, 24)},
    });
    addTextAndList(item, row, 25, "characterUnlock", "charactersUnlock");
    addTextAndList(item, row, 26, "characterUnlockLevelPreReq", "characterUnlockLevelPreReqs");
    item.set("purchaseType", purchaseType);
    replaceOrAppend(content.shopItems, ShopItem{.id = field(row, 1), .customData = std::move(item)});
}

using Definition = std::function<void(ServiceContent&, const Row&)>;

// The table is built on the first call and shared afterwards. Keys must be lower case, because
// rowOf lowers the command before the lookup, and std::less<> allows lookups without building a
// std::string.
const std::map<std::string, Definition, std::less<>>& definitions() {
    static const std::map<std::string, Definition, std::less<>> table{
        {"definecharacteritem", defineCharacter},
        {"definelevelitem", defineLevel},
        {"definedailylevelitem", defineDailyLevel},
        {"definedailylevelreward", defineRankReward},
        {"defineexchangeitem", defineExchange},
        {"definevisualnovelevent", defineNarrative},
        {"defineconsumableitem",
         [](ServiceContent& content, const Row& row) { defineShopItem(content, row, "consumable"); }},
        {"definedurableitem",
         [](ServiceContent& content, const Row& row) { defineShopItem(content, row, "non-consumable"); }},
    };
    return table;
}

// Lowers every field, not just the command, so stored ids are lower case and the exact lookups in
// ServiceContent need lower-case ids.
Row rowOf(const Json& row) {
    Row fields;
    for (const Json& element : row.elements()) {
        fields.push_back(lowerCase(element.stringOr()));
    }
    return fields;
}

/// Runs a block's rows as the game's dispatcher does, following "run" into other blocks.
class Runner {
public:
    // Both arguments are kept as references and must outlive the Runner.
    Runner(const Json& blocks, ServiceContent& content) : blocks(blocks), content(content) {}

    // An unknown block name is ignored. Depth starts at 0 and blocks run up to depth 16, so a
    // block that runs itself is entered 17 times on one chain and then stops without an error.
    void run(std::string_view blockName, int depth = 0) {
        const Json* block = blocks.find(blockName);
        if (!block || depth > deepestRun) {
            return;
        }
        for (const Json& element : block->elements()) {
            const Row row = rowOf(element);
            if (row.empty()) {
                continue;
            }
            if (row[0] == "run") {
                // The named block runs to its end before the next row here is handled, so rows
                // after a "run" can replace what that block defined.
                run(field(row, 1), depth + 1);
            } else if (const auto found = definitions().find(row[0]); found != definitions().end()) {
                // Commands that are not in the table fall through and are skipped.
                found->second(content, row);
            }
        }
    }

private:
    const Json& blocks;
    ServiceContent& content;
};

/// The remote rows keep their case: the game lowers them as it runs them.
std::vector<std::string> remoteRowsOf(const Json& blocks) {
    std::vector<std::string> rows;
    for (const Json& element : blocks["remote"].elements()) {
        std::string line;
        for (const Json& fieldValue : element.elements()) {
            // The first field is recognised by its address, which leaves the separator out in
            // front of it. The separator is a backslash followed by the letter t, two characters,
            // not a tab.
            if (&fieldValue != &element.elements().front()) {
                line += "\\t";
            }
            line += fieldValue.stringOr();
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// Searches from the last folder back to the first, so the last folder that has the file wins.
// Nothing is returned when no folder has it.
std::optional<std::string> readFile(const std::vector<std::string>& folders, const std::string& name) {
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        const std::filesystem::path path = std::filesystem::path(*folder) / "Config" / name;
        std::ifstream file(path, std::ios::binary);
        if (file) {
            std::ostringstream text;
            text << file.rdbuf();
            return text.str();
        }
    }
    return std::nullopt;
}

/// As the game reads it: each folder's blocks replace those of the same name in the folders below.
std::string layeredConfiguration(const std::vector<std::string>& folders) {
    // Stays empty until a first layer is found, which tells a missing file apart from one that
    // holds an empty object.
    std::optional<Json> merged;
    for (const std::string& folder : folders) {
        const std::optional<std::string> layer = readFile({folder}, "config.json");
        if (!layer) {
            continue;
        }
        const auto blocks = Json::parse(*layer);
        if (!blocks || !blocks->asObject()) {
            throw ContentError(
                fmt::format("{}/Config/config.json is not a JSON object of command blocks", folder));
        }
        if (!merged) {
            merged = *blocks;
            continue;
        }
        // Blocks are replaced whole; their rows are not merged. If the first folder has
        // "bootstrap" and "remote" and the second only "remote", the result has the first's
        // "bootstrap" and the second's "remote".
        for (const auto& [name, block] : blocks->members()) {
            merged->set(name, block);
        }
    }
    if (!merged) {
        throw ContentError("there is no Config/config.json in the content");
    }
    return merged->toText();
}

} // namespace

// The position in currencyCodes is taken as the enum value, so that array must follow the enum's
// order too.
std::optional<Currency> currencyWithCode(std::string_view code) {
    for (std::size_t index = 0; index < currencyCodes.size(); ++index) {
        if (currencyCodes[index] == code) {
            return static_cast<Currency>(index);
        }
    }
    return std::nullopt;
}

// Accepts the plural or the singular, so "stars" and "star" both match. The comparison is
// case-sensitive.
std::optional<Currency> currencyNamed(std::string_view name) {
    for (std::size_t index = 0; index < currencyNames.size(); ++index) {
        const std::string_view plural = currencyNames[index];
        if (name == plural || name == plural.substr(0, plural.size() - 1)) {
            return static_cast<Currency>(index);
        }
    }
    return std::nullopt;
}

// A value outside the array makes at() throw std::out_of_range.
std::string_view codeOf(Currency currency) {
    return currencyCodes.at(static_cast<std::size_t>(currency));
}

// Throws ContentError unless the text is a JSON object. Definitions take effect only if
// "bootstrap" reaches them, directly or through "run"; the "remote" rows are copied out whether or
// not they were run.
ServiceContent ServiceContent::parse(std::string_view configuration) {
    const auto blocks = Json::parse(configuration);
    if (!blocks || !blocks->asObject()) {
        throw ContentError("Config/config.json is not a JSON object of command blocks");
    }
    ServiceContent content;
    Runner(*blocks, content).run("bootstrap");
    content.remoteRows = remoteRowsOf(*blocks);
    return content;
}

// Folders go from lowest to highest priority. The configuration is merged across all of them,
// while each of the other two files is taken whole from the last folder that has it, and may be
// absent.
ServiceContent ServiceContent::load(const std::vector<std::string>& folders) {
    ServiceContent content = parse(layeredConfiguration(folders));
    if (const auto stamp = readFile(folders, "configDownloadTime.txt")) {
        const std::string_view text = trimmed(*stamp);
        std::int64_t time = 0;
        // A stamp that is unreadable, zero or negative leaves economyUpdateTime at its default.
        // Text after the digits is tolerated.
        if (std::from_chars(text.data(), text.data() + text.size(), time).ec == std::errc() && time > 0) {
            content.economyUpdateTime = time;
        }
    }
    if (const auto times = readFile(folders, "remoteUpdateTimes.json")) {
        const auto parsed = Json::parse(*times);
        if (!parsed || !parsed->asObject()) {
            throw ContentError("Config/remoteUpdateTimes.json is not a JSON object");
        }
        content.remoteUpdateTimes = parsed->toText();
    }
    return content;
}

// The pointer leads into the vector itself, so adding records or destroying the content can leave
// it dangling. Ids are compared exactly, and an unknown one gives null.
template <class Record>
const Record* findById(const std::vector<Record>& records, std::string_view id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

const CharacterTerms* ServiceContent::character(std::string_view id) const {
    return findById(characters, id);
}

const LevelTerms* ServiceContent::level(std::string_view id) const {
    return findById(levels, id);
}

const NarrativeTerms* ServiceContent::narrative(std::string_view id) const {
    return findById(narratives, id);
}

const ExchangeTerms* ServiceContent::exchange(std::string_view id) const {
    return findById(exchanges, id);
}

// Returns the earliest level in definition order that is not daily, or null when there is none.
// The order of level rows in the configuration therefore decides the result.
const LevelTerms* ServiceContent::firstLevel() const {
    const auto found = std::ranges::find(levels, false, &LevelTerms::daily);
    return found == levels.end() ? nullptr : &*found;
}

} // namespace server
