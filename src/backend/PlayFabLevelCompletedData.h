#pragma once

#include "platform/time/DateTime.h"
#include "run/roster/PlayerCharacter.h"

#include <string>
#include <vector>

/// The report of a finished run that "LevelCompleted" receives. Its `Checksum` is the Base64 of the other
/// values joined by commas, so that the backend can tell a report that was tampered with on its way.
class PlayFabLevelCompletedData {
public:
    PlayFabLevelCompletedData(std::string levelName, const std::vector<CharacterPtr>& charactersUsed,
                              const std::vector<CharacterPtr>& characterDeaths, int score, int hops,
                              int crystalsCollected, int starsCollected, int deaths, bool isDailyLevel,
                              bool didWin, platform::DateTime levelStartUTC, platform::DateTime levelEndUTC,
                              int deathsBySpike, int tilesCrumbled, bool firstDailyLevelToday,
                              int deathsByWater, int waterSlicesCrossed, int enemiesDestroyed,
                              int abilitiesActivated);

    /// The report as one JSON text, with its fields in their order.
    std::string toJson() const;
    /// The text whose Base64 is the checksum.
    std::string checkText() const;

    std::string LevelName;
    std::vector<std::string> CharactersUsed;
    /// Always empty for a daily level.
    std::vector<std::string> CharacterDeaths;
    int Score = 0;
    int Hops = 0;
    int CrystalsCollected = 0;
    int StarsCollected = 0;
    int Deaths = 0;
    bool IsDailyLevel = false;
    bool DidWin = false;
    std::int64_t LevelStartTimestamp = 0;
    std::int64_t LevelEndTimestamp = 0;
    int DeathsBySpike = 0;
    int TilesCrumbled = 0;
    bool FirstDailyLevelToday = false;
    int DeathsByWater = 0;
    int WaterSlicesCrossed = 0;
    int EnemiesDestroyed = 0;
    int AbilitiesActivated = 0;
    std::string Checksum;
};
