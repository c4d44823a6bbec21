#pragma once

#include "platform/backend/Json.h"
#include "run/roster/PlayerCharacter.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct LevelItem;
struct VisualNovelEvent;
struct AchievementDefinition;

/// The kinds of item whose unlocking and custom data the game writes to the backend. The names are sent.
enum class CatalogItemType { Character, Level, Narrative };

std::string_view nameOf(CatalogItemType type);
/// "character_", "level_" or "narrative_".
std::string_view prefixOf(CatalogItemType type);

/// Which classes of backend item a sync down applies.
struct SyncDownOptions {
    bool ShouldSyncCharacters = false;
    bool ShouldSyncLevels = false;
    bool ShouldSyncAchievements = false;
    bool ShouldSyncNarratives = false;

    static const SyncDownOptions Default;
    static const SyncDownOptions CharactersOnly;
    static const SyncDownOptions LevelsOnly;
    static const SyncDownOptions AchievementsOnly;
    static const SyncDownOptions NarrativesOnly;
    /// What a run report changes: the level's record and the team's experience.
    static const SyncDownOptions CharactersAndLevels;
};

using CustomDataMap = std::map<std::string, std::string, std::less<>>;

/// The player's copy of a character.
struct PlayFabCharacterInstanceCustomData {
    int XP = 0;
    int Level = 0;
    int Lives = 0;
    std::int64_t CooldownStart = -1;
    int CooldownLength = -1;

    static PlayFabCharacterInstanceCustomData DefaultData(int lives);
    static PlayFabCharacterInstanceCustomData FromJsonObject(const platform::Json& json, int fallbackLives);
    static PlayFabCharacterInstanceCustomData FromDictionary(const CustomDataMap& map, int fallbackLives);
    CustomDataMap ToDictionary() const;
};

/// The player's record of a level.
struct PlayFabLevelInstanceCustomData {
    int AttemptCount = 0;
    int CompletedCount = 0;
    int HighScore = 0;

    static PlayFabLevelInstanceCustomData DefaultData() { return {}; }
    static PlayFabLevelInstanceCustomData FromJsonObject(const platform::Json& json);
    static PlayFabLevelInstanceCustomData FromDictionary(const CustomDataMap& map);
    CustomDataMap ToDictionary() const;
};

struct PlayFabAchievementInstanceCustomData {
    float lastReportedProgress = 0;
    bool isCompleted = false;
    bool isCollected = false;
    bool isStarted = false;
    int basicCounter = 0;

    static PlayFabAchievementInstanceCustomData DefaultData() { return {}; }
    static PlayFabAchievementInstanceCustomData FromJsonObject(const platform::Json& json);
    static PlayFabAchievementInstanceCustomData FromDictionary(const CustomDataMap& map);
    CustomDataMap ToDictionary() const;
};

// What the catalogue holds of a definition, as opposed to the player's copy of it above.

/// A character's definition.
struct PlayFabCharacterCustomData {
    PlayFabCharacterCustomData() = default;
    explicit PlayFabCharacterCustomData(const PlayerCharacter& character);

    std::string unlockReq;
    std::vector<CharacterLevel> levels;
};

/// A level's definition. The score and the completion are left for the player's record to say.
struct PlayFabLevelCustomData {
    PlayFabLevelCustomData() = default;
    /// Without a requirement when the level's is empty or "none".
    explicit PlayFabLevelCustomData(const LevelItem& level);

    std::optional<std::string> unlockPreReqs;
    std::string highScore;
    bool isCompleted = false;
};

/// A story event's definition.
struct PlayFabNarrativeCustomData {
    PlayFabNarrativeCustomData() = default;
    explicit PlayFabNarrativeCustomData(const VisualNovelEvent& event);

    std::string unlockPreReq;
};

/// An achievement tier's definition.
struct PlayFabAchivementCustomData {
    PlayFabAchivementCustomData() = default;
    /// The arguments are copied: the definition owns its own.
    explicit PlayFabAchivementCustomData(const AchievementDefinition& definition);

    int goalCount = 0;
    float progress = 0;
    std::vector<std::string> args;
    bool hasCarryOverCount = false;
};

/// One backend inventory item: an id behind its class prefix ("character_fox"), a class and custom data.
struct PlayFabJsonItem {
    static constexpr std::string_view undefined = "UNDEFINED";
    static constexpr int fallbackLives = 3;

    PlayFabJsonItem() = default;
    /// From an element of a reply's "Inventory"; anything but an object gives an invalid item.
    explicit PlayFabJsonItem(const platform::Json& element);

    std::optional<std::string> ItemId = std::string(undefined);
    std::optional<std::string> ItemClass = std::string(undefined);
    std::optional<platform::Json> CustomData;

    bool Invalid() const;
    /// Ignores case.
    bool ClassEquals(std::string_view equalsThis) const;
    bool IsCharacterClass() const { return classIs("IsCharacterClass", "character"); }
    bool IsLevelClass() const { return classIs("IsLevelClass", "level"); }
    bool IsNarrativeClass() const { return classIs("IsNarrativeClass", "narrative"); }
    bool IsAchievementClass() const { return classIs("IsAchievementClass", "achievement"); }
    /// The id without the prefix of its class; only the prefix's length counts.
    std::string SubstringedItemId() const;

    // Each is empty unless the item is of that class.
    // These two share their names with the catalogue's records, but give the player's.
    std::optional<PlayFabCharacterInstanceCustomData> PlayFabCharacterCustomData() const;
    std::optional<PlayFabLevelInstanceCustomData> PlayFabLevelCustomData() const;
    std::optional<PlayFabAchievementInstanceCustomData> PlayFabAchievementCustomData() const;

private:
    bool classIs(std::string_view test, std::string_view itemClass) const;
};
