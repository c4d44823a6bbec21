/*
 * Turns the backend's inventory items into typed records, and the records back into the text pairs
 * of a custom data map. A PlayFabJsonItem takes its id, class and custom data from one JSON
 * element; the class then decides which record the custom data may be read as and how long a
 * prefix is cut from the id. The records share one reader, Source, so a JSON object and a map of
 * texts follow the same rules. The constructors near the top copy the catalogue's side from the
 * game's own definitions.
 */
#include "backend/PlayFabJsonItem.h"

#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "progression/achievements/AchievementDefinition.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/VisualNovelEvent.h"

// The four values follow the order of the struct's fields. The constants below name only the
// switches they turn on; the others keep their default of false.
const SyncDownOptions SyncDownOptions::Default{true, true, true, true};
const SyncDownOptions SyncDownOptions::CharactersOnly{.ShouldSyncCharacters = true};
const SyncDownOptions SyncDownOptions::LevelsOnly{.ShouldSyncLevels = true};
const SyncDownOptions SyncDownOptions::AchievementsOnly{.ShouldSyncAchievements = true};
const SyncDownOptions SyncDownOptions::NarrativesOnly{.ShouldSyncNarratives = true};
const SyncDownOptions SyncDownOptions::CharactersAndLevels{.ShouldSyncCharacters = true,
                                                           .ShouldSyncLevels = true};

PlayFabCharacterCustomData::PlayFabCharacterCustomData(const PlayerCharacter& character)
    : unlockReq(character.unlockReq), levels(character.levels) {}

PlayFabLevelCustomData::PlayFabLevelCustomData(const LevelItem& level) {
    // Case is ignored, so "None" counts as no requirement too, and unlockPreReqs then stays
    // without a value instead of holding an empty text.
    if (!level.unlockReq.empty() && !text::equalsIgnoringCase(level.unlockReq, "none")) {
        unlockPreReqs = level.unlockReq;
    }
}

PlayFabNarrativeCustomData::PlayFabNarrativeCustomData(const VisualNovelEvent& event)
    : unlockPreReq(event.unlockPreReq) {}

PlayFabAchivementCustomData::PlayFabAchivementCustomData(const AchievementDefinition& definition)
    : goalCount(definition.goalCount),
      progress(definition.progress),
      args(definition.args),
      hasCarryOverCount(definition.hasCarryOverCount) {}

std::string_view nameOf(CatalogItemType type) {
    switch (type) {
    case CatalogItemType::Character:
        return "Character";
    case CatalogItemType::Level:
        return "Level";
    case CatalogItemType::Narrative:
        return "Narrative";
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler that
    // warns about unhandled enumerators can point here when a kind is added.
    return {};
}

// The lengths of these prefixes, 10, 6 and 10 characters, are written out again in
// SubstringedItemId, so the two have to change together.
std::string_view prefixOf(CatalogItemType type) {
    switch (type) {
    case CatalogItemType::Character:
        return "character_";
    case CatalogItemType::Level:
        return "level_";
    case CatalogItemType::Narrative:
        return "narrative_";
    }
    return {};
}

namespace {

using platform::Json;

/// Custom data that reads the same from a reply's object and from a map of texts.
struct Source {
    // Exactly one of the two pointers has to be set: text() tries json first and otherwise uses
    // map without a check. Neither is owned, so a Source must not outlive the data it reads.
    const Json* json = nullptr;
    const CustomDataMap* map = nullptr;

    /// Nothing when absent; an empty text when present but no string.
    std::optional<std::string> text(std::string_view key) const {
        if (json) {
            const Json* value = json->find(key);
            if (!value) {
                return std::nullopt;
            }
            return value->asString() ? *value->asString() : std::string();
        }
        const auto found = map->find(key);
        return found == map->end() ? std::nullopt : std::optional(found->second);
    }

    void read(std::string_view key, int& field) const {
        // An absent key leaves the field as it was, which is how the records keep their defaults.
        // A value that is present but no string reaches the parser as empty text.
        if (const auto value = text(key)) {
            field = MathfExtensions::parseInt(text::trim(*value), 0);
        }
    }
    void read(std::string_view key, std::int64_t& field) const {
        if (const auto value = text(key)) {
            field = MathfExtensions::parseLong(text::trim(*value), 0);
        }
    }
    void read(std::string_view key, float& field) const {
        if (const auto value = text(key)) {
            field = MathfExtensions::parseFloat(text::trim(*value), 0);
        }
    }
    void read(std::string_view key, bool& field) const {
        if (const auto value = text(key)) {
            // Any text that is present but is not "true", in whatever case, gives false; "1" does
            // too.
            field = text::equalsIgnoringCase(text::trim(*value), "true");
        }
    }
};

template <class Record>
Record readCharacter(const Source& source, int fallbackLives) {
    // Starting from the defaults means that an item without "Lives" gets fallbackLives, and one
    // without "CooldownStart" keeps -1.
    Record record = Record::DefaultData(fallbackLives);
    source.read("XP", record.XP);
    source.read("Level", record.Level);
    source.read("Lives", record.Lives);
    source.read("CooldownStart", record.CooldownStart);
    source.read("CooldownLength", record.CooldownLength);
    return record;
}

PlayFabLevelInstanceCustomData readLevel(const Source& source) {
    PlayFabLevelInstanceCustomData record;
    source.read("AttemptCount", record.AttemptCount);
    source.read("CompletedCount", record.CompletedCount);
    source.read("HighScore", record.HighScore);
    return record;
}

PlayFabAchievementInstanceCustomData readAchievement(const Source& source) {
    PlayFabAchievementInstanceCustomData record;
    source.read("lastReportedProgress", record.lastReportedProgress);
    source.read("isCompleted", record.isCompleted);
    source.read("isCollected", record.isCollected);
    source.read("isStarted", record.isStarted);
    source.read("basicCounter", record.basicCounter);
    return record;
}

std::string_view flagText(bool flag) {
    // The capitalised form reads back as it should because Source ignores case when it compares
    // with "true".
    return flag ? "True" : "False";
}

bool isUndefined(const std::optional<std::string>& text) {
    return !text || text->empty() || *text == PlayFabJsonItem::undefined;
}

} // namespace

PlayFabCharacterInstanceCustomData PlayFabCharacterInstanceCustomData::DefaultData(int lives) {
    return {.Lives = lives};
}

PlayFabCharacterInstanceCustomData PlayFabCharacterInstanceCustomData::FromJsonObject(const Json& json,
                                                                                      int fallbackLives) {
    return readCharacter<PlayFabCharacterInstanceCustomData>({.json = &json}, fallbackLives);
}

PlayFabCharacterInstanceCustomData
PlayFabCharacterInstanceCustomData::FromDictionary(const CustomDataMap& map, int fallbackLives) {
    return readCharacter<PlayFabCharacterInstanceCustomData>({.map = &map}, fallbackLives);
}

CustomDataMap PlayFabCharacterInstanceCustomData::ToDictionary() const {
    // The keys must match those in readCharacter, which would otherwise use its defaults for what
    // was written here. Numbers go out as text because Source takes its values from strings.
    return {{"XP", std::to_string(XP)},
            {"Level", std::to_string(Level)},
            {"Lives", std::to_string(Lives)},
            {"CooldownStart", std::to_string(CooldownStart)},
            {"CooldownLength", std::to_string(CooldownLength)}};
}

PlayFabLevelInstanceCustomData PlayFabLevelInstanceCustomData::FromJsonObject(const Json& json) {
    return readLevel({.json = &json});
}

PlayFabLevelInstanceCustomData PlayFabLevelInstanceCustomData::FromDictionary(const CustomDataMap& map) {
    return readLevel({.map = &map});
}

CustomDataMap PlayFabLevelInstanceCustomData::ToDictionary() const {
    return {{"AttemptCount", std::to_string(AttemptCount)},
            {"CompletedCount", std::to_string(CompletedCount)},
            {"HighScore", std::to_string(HighScore)}};
}

PlayFabAchievementInstanceCustomData PlayFabAchievementInstanceCustomData::FromJsonObject(const Json& json) {
    return readAchievement({.json = &json});
}

PlayFabAchievementInstanceCustomData
PlayFabAchievementInstanceCustomData::FromDictionary(const CustomDataMap& map) {
    return readAchievement({.map = &map});
}

CustomDataMap PlayFabAchievementInstanceCustomData::ToDictionary() const {
    // fmt writes the shortest text that parses back to the same float: 0.5 becomes "0.5", where
    // std::to_string would give "0.500000".
    return {{"lastReportedProgress", fmt::format("{}", lastReportedProgress)},
            {"isCompleted", std::string(flagText(isCompleted))},
            {"isCollected", std::string(flagText(isCollected))},
            {"isStarted", std::string(flagText(isStarted))},
            {"basicCounter", std::to_string(basicCounter)}};
}

PlayFabJsonItem::PlayFabJsonItem(const Json& element) {
    if (!element.asObject()) {
        ZDebug::LogError("[PlayFabJsonItem] The passed in JSON object was null");
        return;
    }
    // An absent key leaves "UNDEFINED" in place, while a value that is no string clears the field;
    // isUndefined treats both alike.
    const auto textOf = [&element](std::string_view key, std::optional<std::string>& field) {
        if (const Json* value = element.find(key)) {
            field = value->asString() ? std::optional(*value->asString()) : std::nullopt;
        }
    };
    textOf("itemId", ItemId);
    textOf("itemClass", ItemClass);
    if (const Json* data = element.find("customData"); data && data->asObject()) {
        CustomData = *data;
    }
}

bool PlayFabJsonItem::Invalid() const {
    // All three have to be missing: an item with nothing but an id is still valid.
    return isUndefined(ItemId) && isUndefined(ItemClass) && !CustomData;
}

bool PlayFabJsonItem::ClassEquals(std::string_view equalsThis) const {
    if (equalsThis.empty()) {
        ZDebug::LogWarning(
            "[PlayFabController] ClassEquals check failed - equalsThis parameter is null or empty");
        return false;
    }
    if (!ItemClass || ItemClass->empty()) {
        ZDebug::LogWarning(
            "[PlayFabController] ClassEquals check failed - ItemClass is null or empty for ItemId: {}",
            ItemId.value_or(""));
        return false;
    }
    return text::equalsIgnoringCase(*ItemClass, equalsThis);
}

bool PlayFabJsonItem::classIs(std::string_view test, std::string_view itemClass) const {
    // Tested here as well as in ClassEquals so that the warning can name the check that was asked
    // for.
    if (!ItemClass || ItemClass->empty()) {
        ZDebug::LogWarning("[PlayFabController] {} check failed - ItemClass is null or empty for ItemId: {}",
                           test, ItemId.value_or(""));
        return false;
    }
    return ClassEquals(itemClass);
}

std::string PlayFabJsonItem::SubstringedItemId() const {
    std::string id = ItemId.value_or("");
    // An id shorter than its prefix gives an empty text, since substr throws when it starts past
    // the end. "level_12" loses 6 characters and leaves "12".
    const auto cut = [&id](std::size_t prefixLength) {
        return id.size() < prefixLength ? std::string() : id.substr(prefixLength);
    };
    // At most one of these classes can match, so their order does not matter. An item of another
    // class, "UNDEFINED" included, keeps its whole id; one without a class does too, but each of
    // the four checks logs a warning on the way.
    if (IsCharacterClass()) {
        return cut(10);
    }
    if (IsLevelClass()) {
        return cut(6);
    }
    if (IsNarrativeClass()) {
        return cut(10);
    }
    if (IsAchievementClass()) {
        return cut(12);
    }
    return id;
}

std::optional<PlayFabCharacterInstanceCustomData> PlayFabJsonItem::PlayFabCharacterCustomData() const {
    if (!IsCharacterClass()) {
        return std::nullopt;
    }
    // Without custom data an empty object is read, so the character still gets a record, with 3
    // lives and the other defaults. The temporary object lasts until the call has returned, which
    // is long enough because the record holds copies.
    return PlayFabCharacterInstanceCustomData::FromJsonObject(CustomData.value_or(Json::object()),
                                                              fallbackLives);
}

std::optional<PlayFabLevelInstanceCustomData> PlayFabJsonItem::PlayFabLevelCustomData() const {
    if (!IsLevelClass()) {
        return std::nullopt;
    }
    // A level without custom data gives a record of zeros; an empty optional is kept for items of
    // another class.
    return PlayFabLevelInstanceCustomData::FromJsonObject(CustomData.value_or(Json::object()));
}

std::optional<PlayFabAchievementInstanceCustomData> PlayFabJsonItem::PlayFabAchievementCustomData() const {
    if (!IsAchievementClass()) {
        return std::nullopt;
    }
    return PlayFabAchievementInstanceCustomData::FromJsonObject(CustomData.value_or(Json::object()));
}
