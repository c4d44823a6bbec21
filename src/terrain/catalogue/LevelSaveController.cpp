// The catalogue. The saved progress is in LevelSaveControllerProgress.cpp.
#include "terrain/catalogue/LevelSaveController.h"

#include "core/config/CommandDispatch.h"
#include "engine/base/EnumNames.h"
#include "state/pause/ApplicationPauseController.h"

#include <algorithm>

namespace {

/// The first record whose `field` is `value`, or null.
template <class Records, class Field, class Value>
auto* findBy(Records& records, Field field, const Value& value) {
    const auto found = std::ranges::find(records, value, field);
    // The pointer leads into `records`, so it must not be kept across an append or a sort.
    return found == records.end() ? nullptr : &*found;
}

/// A record that is defined again keeps its place.
template <class Records, class Field>
void replaceOrAppend(Records& records, Field id, const typename Records::value_type& record) {
    // Replacing in place keeps positions stable. `GetLevelItem(int)`, `GetLevelIndex` and
    // `GetCurrDailyLevel` all work by position, so a row that is sent again must not move its
    // level to the end.
    if (auto* existing = findBy(records, id, record.*id)) {
        *existing = record;
    } else {
        records.push_back(record);
    }
}

} // namespace

void ThemeData::describe(engine::Type<ThemeData>& type) {
    type.field("world", &ThemeData::world);
    type.field("abilityIcon", &ThemeData::abilityIcon);
    type.field("worldImage", &ThemeData::worldImage);
    type.field("worldIcon", &ThemeData::worldIcon);
}

void LevelSaveController::describe(engine::Type<LevelSaveController>& type) {
    type.field("themeData", &LevelSaveController::themeData);
    type.field("rewardChests", &LevelSaveController::rewardChests);
    type.field("TESTDailyLevels", &LevelSaveController::TESTDailyLevels);
    type.field("TESTDailyLevelID", &LevelSaveController::TESTDailyLevelID);
}

// Ties each configuration command to its handler; a row can reach the catalogue only after this
// has run.
void LevelSaveController::bootstrap() {
    CommandDispatch& commands = CommandDispatch::dispatcher();
    commands.registerFunction("defineDailyLevelItem", *this, &LevelSaveController::defineDailyLevelItem);
    commands.registerFunction("defineLevelItem", *this, &LevelSaveController::defineLevelItem);
    commands.registerFunction("defineDailyLevelReward", *this, &LevelSaveController::defineDailyLevelReward);
    ApplicationPauseController::registerForPauses(*this);
}

void LevelSaveController::defineLevelItem(Command& row) {
    const LevelItem level(row);
    // The row is dropped before anything is stored, so it neither adds a level nor replaces one.
    if (level.levelHasArg("hide")) {
        return;
    }
    if (level.levelHasArg("daily")) {
        addDailyLevelData(level);
    } else {
        replaceOrAppend(levelsInOrder, &LevelItem::levelId, level);
    }
}

void LevelSaveController::addDailyLevelData(const LevelItem& level) {
    // The level is kept here as well as copied into the daily levels, because a daily row that is
    // defined again looks up its level in this list.
    replaceOrAppend(dailyLevelData, &LevelItem::levelId, level);
    bool isPlayed = false;
    for (DailyLevelItem& daily : dailyLevelsInOrder) {
        // `|=` still calls `TrySetLevelData` after a match, so two daily levels with the same
        // `levelSrc` both get the data.
        isPlayed |= daily.TrySetLevelData(level);
    }
    // This makes the order of rows matter: the "defineDailyLevelItem" row must come before the
    // level it plays. The level stays in `dailyLevelData` even when the error is logged.
    if (!isPlayed) {
        ZDebug::LogError("ERROR! defineLevelItem with id '{}' marked as a Daily Level but there is no "
                         "corresponding defineDailyLevelItem. Check the Config",
                         level.levelId);
    }
}

void LevelSaveController::defineDailyLevelItem(Command& row) {
    DailyLevelItem daily(row);
    if (std::ranges::find(daily.args, "hide") != daily.args.end()) {
        return;
    }
    // A new daily level stays without level data until a later "defineLevelItem" row brings it.
    if (const DailyLevelItem* earlier = GetDailyLevelItem(daily.levelName)) {
        // A row that redefines a daily level arrives without level data, so the data is found
        // again by the new `levelSrc`, which may differ from the earlier one.
        if (const LevelItem* level = findBy(dailyLevelData, &LevelItem::levelId, daily.levelSrc)) {
            daily.levelData = *level;
        } else {
            ZDebug::LogError(
                "Error: Remote Confige update for dailyLevelItem: {} references an incorrect level. "
                "Reverting to old LevelItemData",
                daily.levelName);
            // Only the level data is carried over; the other fields, `levelSrc` among them, are
            // those of the new row. The copy has to be made before `replaceOrAppend` overwrites
            // the record that `earlier` points to.
            daily.levelData = earlier->levelData;
        }
    }
    replaceOrAppend(dailyLevelsInOrder, &DailyLevelItem::levelName, daily);
}

void LevelSaveController::defineDailyLevelReward(Command& row) {
    replaceOrAppend(dailyLevelRewards, &DailyLevelReward::rewardIndex, DailyLevelReward(row));
    // `GetRewardForRank` takes the first band that fits, so the bands are put in order again after
    // each row, whatever order the rows come in.
    std::ranges::sort(dailyLevelRewards, {}, &DailyLevelReward::rewardIndex);
}

// Compares the id as given. Stored ids are in lower case, so text in mixed case must be lowered
// first, as `GetLevelItem` does.
const LevelItem* LevelSaveController::worldLevel(std::string_view levelId) const {
    return findBy(levelsInOrder, &LevelItem::levelId, levelId);
}

const LevelItem* LevelSaveController::GetLevelItem(std::string_view levelId) const {
    const std::string id = text::toLower(levelId);
    const LevelItem* level = worldLevel(id);
    // A level on the map takes precedence over a daily one with the same id.
    return level ? level : findBy(dailyLevelData, &LevelItem::levelId, id);
}

const LevelItem* LevelSaveController::GetLevelItem(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < std::ssize(levelsInOrder) ? &levelsInOrder[levelIndex] : nullptr;
}

int LevelSaveController::GetLevelIndex(std::string_view levelId) const {
    const auto found = std::ranges::find(levelsInOrder, levelId, &LevelItem::levelId);
    // Gives -1 for an unknown id, which `GetLevelItem(int)` in turn answers with null.
    return found == levelsInOrder.end() ? -1 : static_cast<int>(found - levelsInOrder.begin());
}

int LevelSaveController::GetNumLevelsFromTheme(WorldType world, bool unlocked) const {
    return static_cast<int>(std::ranges::count_if(levelsInOrder, [&](const LevelItem& level) {
        // Case is ignored because themes are stored in lower case while the names of `WorldType`
        // are in capitals. With `unlocked` false, locked levels count too.
        return text::equalsIgnoringCase(level.theme, engine::enumName(world)) &&
               (!unlocked || IsLevelUnlocked(level.levelId));
    }));
}

bool LevelSaveController::IsLevelHidden(std::string_view levelId) const {
    const LevelItem* level = worldLevel(levelId);
    return level && level->levelHasArg("hide");
}

std::string LevelSaveController::GetLevelRecommendedAbility(std::string_view levelId) const {
    // Counted from zero, so this is the fourth argument, and a level needs at least four for the
    // check below to pass.
    constexpr std::size_t abilityArg = 3;
    const LevelItem* level = worldLevel(levelId);
    if (level && level->args.size() > abilityArg) {
        return level->args[abilityArg];
    }
    ZDebug::Log("{}Level does not contain a Recommended Ability",
                level ? std::to_string(level->levelNum) : "");
    return {};
}

std::string LevelSaveController::GetLevelReward(std::string_view levelId) const {
    const LevelItem* level = worldLevel(text::toLower(levelId));
    return level ? level->completeRewardRaw : "";
}

std::optional<OrderedMap<std::string>>
LevelSaveController::GetLevelRewardsAsTypeAndValue(std::string_view levelId) const {
    const std::string award = GetLevelReward(levelId);
    // A blank award gives no map at all, while an award with text but no usable entry gives an
    // empty map.
    if (text::isBlank(award)) {
        ZDebug::Log("No award exists, awardString invalid");
        return std::nullopt;
    }
    OrderedMap<std::string> amounts;
    for (const std::string_view entry : text::split(award, ",")) {
        const std::size_t colon = entry.find(':');
        // "crystals: 50, stars" yields only crystals with "50". Without a colon the whole entry
        // becomes the type, but its amount is empty and the entry is skipped. Unlike the parsing
        // in `DailyLevelReward`, one bad entry does not end the reading.
        const std::string_view type = text::trim(entry.substr(0, colon));
        const std::string_view amount = colon == entry.npos ? "" : text::trim(entry.substr(colon + 1));
        if (!type.empty() && !amount.empty()) {
            amounts.set(type, std::string(amount));
        }
    }
    return amounts;
}

const DailyLevelItem* LevelSaveController::GetDailyLevelItem(std::string_view dailyId) const {
    return findBy(dailyLevelsInOrder, &DailyLevelItem::levelName, dailyId);
}

const DailyLevelItem* LevelSaveController::GetCurrDailyLevel(int dayNumber) const {
    const auto count = std::ssize(dailyLevelsInOrder);
    // A clock set to before the first day gives a negative number.
    return count == 0 ? nullptr : &dailyLevelsInOrder[(dayNumber % count + count) % count];
}

const DailyLevelReward* LevelSaveController::GetRewardForRank(int rank) const {
    for (const DailyLevelReward& reward : dailyLevelRewards) {
        // With last ranks of 1, 10 and 100, rank 7 gets the second band. This needs `lowRank` to
        // rise along with `rewardIndex`. A rank beyond every band, such as 500, gets the last one.
        if (reward.lowRank >= rank) {
            return &reward;
        }
    }
    return dailyLevelRewards.empty() ? nullptr : &dailyLevelRewards.back();
}

engine::Art LevelSaveController::GetRewardChestImage(std::string_view chestString) const {
    ZDebug::Log("Target Chest:{}", chestString);
    for (const engine::Art& chest : rewardChests) {
        ZDebug::Log("Chest: {}", chest.name());
        // Only the chest's own name is lowered, so `chestString` must already be in lower case to
        // match.
        if (text::toLower(chest.name()) == chestString) {
            return chest;
        }
    }
    return {};
}

engine::Art LevelSaveController::GetRewardChestImage(int index) const {
    // `index` is a position in the sorted rewards and not a `rewardIndex`; the two differ when the
    // numbering has gaps or does not start at 0.
    if (index < 0 || index >= std::ssize(dailyLevelRewards) || dailyLevelRewards[index].args.empty()) {
        return {};
    }
    return GetRewardChestImage(dailyLevelRewards[index].args.front());
}

ThemeData LevelSaveController::themeOf(WorldType world) const {
    const ThemeData* theme = findBy(themeData, &ThemeData::world, world);
    // Gives a copy, with default values for a world that has no entry.
    return theme ? *theme : ThemeData();
}

void LevelSaveBooter::bootstrap(engine::Action completion) {
    const auto catalogue = LevelSaveController::instance();
    if (!catalogue) {
        ZDebug::LogError("[LevelSaveController] Cannot find LevelSaveController to boot it.");
        return;
    }
    // Set before `completion` runs, because `bootstrapDidComplete` clears the flag; setting it
    // afterwards could undo that if the callback leads there directly.
    needsCompletion = true;
    catalogue->bootstrap();
    completion();
}

void LevelSaveBooter::bootstrapDidComplete(engine::Action completion) {
    needsCompletion = false;
    completion();
}
