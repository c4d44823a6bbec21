#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Command;

/// A level of the catalogue, from a "defineLevelItem" row. Its texts are in lower case.
struct LevelItem {
    LevelItem() = default;
    explicit LevelItem(const Command& row);

    bool levelHasArg(std::string_view arg) const;

    int levelNum = 0;
    /// Also names the level's file and the text key of its title.
    std::string levelId;
    /// The name of a `WorldType`.
    std::string theme;
    std::string difficulty;
    int goal = 0;
    /// The stars that unlock the level early; at 0 or less it cannot be bought.
    int unlockCost = 0;
    /// The level to complete first; "none" or empty without one.
    std::string unlockReq;
    /// The award for the first completion: "crystals:50,stars:5".
    std::string completeRewardRaw;
    std::string chestImage;
    int maxStarDrop = 0;
    std::string starDropWeightRaw;
    int maxCrystalDrop = 0;
    std::string crystalDropWeightRaw;
    /// The points of one drop on a row, of two and of none: "10,5,100".
    std::string dropRatesRaw;
    /// Flags such as "nodeathwall". The fourth is the text key of the recommended ability.
    std::vector<std::string> args;
};

/// One daily level, from a "defineDailyLevelItem" row.
struct DailyLevelItem {
    DailyLevelItem() = default;
    explicit DailyLevelItem(const Command& row);

    /// Takes a copy of `level` if that is the one named by `levelSrc`.
    bool TrySetLevelData(const LevelItem& level);

    int levelNum = 0;
    std::string levelName;
    /// The id of the level, flagged "daily", that is played.
    std::string levelSrc;
    int ticketCost = 0;
    std::vector<std::string> teamCharacters;
    std::optional<LevelItem> levelData;
    std::vector<std::string> args;
};

/// What a band of ranks on the daily leaderboard wins, from a "defineDailyLevelReward" row.
struct DailyLevelReward {
    DailyLevelReward() = default;
    explicit DailyLevelReward(const Command& row);

    int rewardIndex = 0;
    /// The last rank of the band.
    int lowRank = 0;
    std::string rewardRaw;
    int starReward = 0;
    int crystalReward = 0;
    int ticketReward = 0;
    /// The first names the chest image.
    std::vector<std::string> args;
};
