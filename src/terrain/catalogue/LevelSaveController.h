#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/collections/OrderedMap.h"
#include "core/objects/SingletonBehaviour.h"
#include "engine/render/Art.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateHash.h"
#include "terrain/WorldType.h"
#include "terrain/catalogue/LevelItem.h"

#include <deque>

/// The pictures that stand for one world on the screens.
struct ThemeData {
    static void describe(engine::Type<ThemeData>& type);

    WorldType world = WorldType::NONE;
    engine::Art abilityIcon;
    engine::Art worldImage;
    engine::Art worldIcon;
};

/// Knows every level of the game, from the configuration, and keeps the player's progress in each.
///
/// A lookup that finds nothing answers null or an empty text. A level keeps its address when it is defined
/// again. Every change of progress is saved at once, so a pause has nothing left to settle.
class LevelSaveController : public SingletonBehaviour<LevelSaveController>, public IPauseable {
public:
    static void describe(engine::Type<LevelSaveController>& type);

    /// Registers the configuration commands, and the controller for pauses.
    void bootstrap();

    void prepareForPause() override {}
    void appDidReturnFromPause() override {}

    /// A world level, or else the level that a daily one plays. Ignores case, unlike most lookups.
    const LevelItem* GetLevelItem(std::string_view levelId) const;
    const LevelItem* GetLevelItem(int levelIndex) const;
    /// The place in `levelsInOrder`, or -1.
    int GetLevelIndex(std::string_view levelId) const;
    int GetNumLevelsFromTheme(WorldType world, bool unlocked) const;
    bool IsLevelHidden(std::string_view levelId) const;
    std::string GetLevelRecommendedAbility(std::string_view levelId) const;
    std::string GetLevelReward(std::string_view levelId) const;
    /// The same award as amounts by type, in the order written.
    std::optional<OrderedMap<std::string>> GetLevelRewardsAsTypeAndValue(std::string_view levelId) const;

    const DailyLevelItem* GetDailyLevelItem(std::string_view dailyId) const;
    const DailyLevelItem* GetCurrDailyLevel(int dayNumber) const;
    /// Valid until the next reward is defined.
    const DailyLevelReward* GetRewardForRank(int rank) const;

    engine::Art GetRewardChestImage(std::string_view chestString) const;
    /// The chest of the row at that place in `dailyLevelRewards`.
    engine::Art GetRewardChestImage(int index) const;
    engine::Art GetAbilityIconForWorld(WorldType world) const { return themeOf(world).abilityIcon; }
    engine::Art GetWorldIconForWorld(WorldType world) const { return themeOf(world).worldIcon; }
    engine::Art GetWorldImageForWorld(WorldType world) const { return themeOf(world).worldImage; }

    /// Both are true for "none" and for no id, so that a level without a requirement is open.
    bool IsLevelUnlocked(std::string_view levelId) const;
    bool IsLevelCompleted(std::string_view levelId) const;

    /// The keys are "unlocked", "highscore" and "completed".
    int GetLevelInt(std::string_view levelId, std::string_view key) const;
    bool GetLevelBool(std::string_view levelId, std::string_view key) const;
    std::string GetLevelString(std::string_view levelId, std::string_view key) const;
    void SetLevelValue(std::string_view levelId, std::string_view key, const auto& value) {
        GameStateHash record = recordOf(levelId);
        record.setValueForKey(key, value);
        store(record);
    }
    /// Unlocks a level of which nothing is saved yet.
    GameStateHash GetLevelSaveState(std::string_view levelId);

    void UnlockLockNewLevel(std::string_view levelId);
    void trySetHighScore(std::string_view levelId, int score);
    /// Completes the level, keeps the better score and answers the award of its first completion.
    std::string FinishLevelAndGetRewards(std::string_view levelId, int score);
    /// Merges the backend's copy into the saved one: the higher score, and completed if either is.
    void UpdateLevelData(std::string_view levelId, int cloudHighScore, bool cloudCompleted);
    void ResetAllSavedLevels();

    void UpdateLastLevelPlayed(std::string_view levelId);
    /// Before any was played, the one before the first locked level.
    std::string GetLastLevelPlayed() const;
    /// The level that `prevLevelID` opens, else the one after it, else the last one played.
    std::string GetNextLevelPlayed(std::string_view prevLevelID) const;
    /// Whether the level is the campaign's last: no level comes after it, and none waits for it.
    bool EndsTheCampaign(std::string_view levelId) const;

    std::vector<ThemeData> themeData;
    std::vector<engine::Art> rewardChests;
    /// The world levels, in the order they were first defined.
    std::deque<LevelItem> levelsInOrder;
    std::deque<DailyLevelItem> dailyLevelsInOrder;
    /// Sorted by `rewardIndex`.
    std::vector<DailyLevelReward> dailyLevelRewards;
    /// Makes the daily screens play the daily level named `TESTDailyLevelID`.
    bool TESTDailyLevels = false;
    std::string TESTDailyLevelID;

private:
    static GameStateHash recordOf(std::string_view levelId);
    static void store(const GameStateHash& record);

    void defineLevelItem(Command& row);
    void defineDailyLevelItem(Command& row);
    void defineDailyLevelReward(Command& row);
    void addDailyLevelData(const LevelItem& level);

    const LevelItem* worldLevel(std::string_view levelId) const;
    ThemeData themeOf(WorldType world) const;

    /// The levels flagged "daily".
    std::deque<LevelItem> dailyLevelData;
};

/// The boot step of the level catalogue. It goes before the configuration.
class LevelSaveBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
};
