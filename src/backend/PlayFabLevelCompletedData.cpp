/*
 * Builds the report of a finished run and writes it out as JSON. The constructor copies the run's
 * values, turns the characters into backend ids and computes the checksum last, over the text from
 * checkText(). toJson() only reads the stored fields, so the checksum fits them as long as no
 * public field is changed after construction.
 */
#include "backend/PlayFabLevelCompletedData.h"

#include "core/text/Text.h"
#include "platform/backend/Json.h"
#include "platform/encoding/Base64.h"

namespace {

std::vector<std::string> backendIds(const std::vector<CharacterPtr>& characters) {
    std::vector<std::string> ids;
    for (const CharacterPtr& character : characters) {
        // Null pointers are skipped, so the list can be shorter than the input, while repeated
        // characters stay repeated. The id "fox" becomes "character_fox".
        if (character) {
            ids.push_back("character_" + character->id);
        }
    }
    return ids;
}

std::string_view digit(bool flag) {
    return flag ? "1" : "0";
}

} // namespace

// Members are initialised in the order of their declaration, and Checksum has to be declared last
// because checkText() reads all the others. Moved up, it would be computed from members that are
// not yet initialised.
PlayFabLevelCompletedData::PlayFabLevelCompletedData(
    std::string levelName, const std::vector<CharacterPtr>& charactersUsed,
    const std::vector<CharacterPtr>& characterDeaths, int score, int hops, int crystalsCollected,
    int starsCollected, int deaths, bool isDailyLevel, bool didWin, platform::DateTime levelStartUTC,
    platform::DateTime levelEndUTC, int deathsBySpike, int tilesCrumbled, bool firstDailyLevelToday,
    int deathsByWater, int waterSlicesCrossed, int enemiesDestroyed, int abilitiesActivated)
    : LevelName(std::move(levelName)),
      CharactersUsed(backendIds(charactersUsed)),
      CharacterDeaths(isDailyLevel ? std::vector<std::string>{} : backendIds(characterDeaths)),
      Score(score),
      Hops(hops),
      CrystalsCollected(crystalsCollected),
      StarsCollected(starsCollected),
      Deaths(deaths),
      IsDailyLevel(isDailyLevel),
      DidWin(didWin),
      LevelStartTimestamp(levelStartUTC.wholeUnixSeconds()),
      LevelEndTimestamp(levelEndUTC.wholeUnixSeconds()),
      DeathsBySpike(deathsBySpike),
      TilesCrumbled(tilesCrumbled),
      FirstDailyLevelToday(firstDailyLevelToday),
      DeathsByWater(deathsByWater),
      WaterSlicesCrossed(waterSlicesCrossed),
      EnemiesDestroyed(enemiesDestroyed),
      AbilitiesActivated(abilitiesActivated),
      Checksum(platform::toBase64(checkText())) {}

// Joins 19 values in a fixed order, with "|" inside the lists and 1 or 0 for the flags. A run of
// "L1" with fox and owl, nobody lost and a score of 120 begins
// "L1,character_fox|character_owl,,120,": the empty list still takes its place between two commas.
// Another order or format gives another checksum.
std::string PlayFabLevelCompletedData::checkText() const {
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", LevelName,
                       text::join(CharactersUsed, "|"), text::join(CharacterDeaths, "|"), Score, Hops,
                       CrystalsCollected, StarsCollected, Deaths, digit(IsDailyLevel), digit(DidWin),
                       LevelStartTimestamp, LevelEndTimestamp, DeathsBySpike, TilesCrumbled,
                       digit(FirstDailyLevelToday), DeathsByWater, WaterSlicesCrossed, EnemiesDestroyed,
                       AbilitiesActivated);
}

std::string PlayFabLevelCompletedData::toJson() const {
    using platform::Json;
    // Flags go out as JSON booleans here, not as the digits of checkText(), and Checksum is sent
    // beside the values it was made from.
    return Json::object({{"LevelName", LevelName},
                         {"CharactersUsed", Json::arrayOf(CharactersUsed)},
                         {"CharacterDeaths", Json::arrayOf(CharacterDeaths)},
                         {"Score", Score},
                         {"Hops", Hops},
                         {"CrystalsCollected", CrystalsCollected},
                         {"StarsCollected", StarsCollected},
                         {"Deaths", Deaths},
                         {"IsDailyLevel", IsDailyLevel},
                         {"DidWin", DidWin},
                         {"LevelStartTimestamp", LevelStartTimestamp},
                         {"LevelEndTimestamp", LevelEndTimestamp},
                         {"DeathsBySpike", DeathsBySpike},
                         {"TilesCrumbled", TilesCrumbled},
                         {"FirstDailyLevelToday", FirstDailyLevelToday},
                         {"DeathsByWater", DeathsByWater},
                         {"WaterSlicesCrossed", WaterSlicesCrossed},
                         {"EnemiesDestroyed", EnemiesDestroyed},
                         {"AbilitiesActivated", AbilitiesActivated},
                         {"Checksum", Checksum}})
        .toText();
}
