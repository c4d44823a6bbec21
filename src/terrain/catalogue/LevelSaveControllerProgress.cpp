/*
 * Reads and changes the saved progress of levels, one record per level, and remembers the last
 * level played in a record of its own. Queries build the level's record from its key; the setters
 * change such a record and then save it, since a change counts only once it is saved. The
 * navigation methods at the end work from the order and the unlock requirements in
 * `levelsInOrder`, and fall back on the saved records.
 */
#include "backend/PlayFabController.h"
#include "state/store/GameStateController.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <algorithm>

namespace {

namespace LevelSaveKeys {
constexpr std::string_view unlocked = "unlocked";
constexpr std::string_view highscore = "highscore";
constexpr std::string_view completed = "completed";
} // namespace LevelSaveKeys

using namespace LevelSaveKeys;

constexpr const char* lastLevelKey = "last_level";
constexpr std::string_view lastLevelField = "levelid";

// Progress is found again only through this text, so a changed format would lose what is already
// saved.
std::string stateKeyOf(std::string_view levelId) {
    return fmt::format("level_{}", levelId);
}

// The match is exact: "None" would be looked up as a level.
bool isNoLevel(std::string_view levelId) {
    return levelId.empty() || levelId == "none";
}

void setAll(GameStateHash& record, bool isUnlocked, int score, bool isCompleted) {
    record.setValueForKey(unlocked, isUnlocked);
    record.setValueForKey(highscore, score);
    record.setValueForKey(completed, isCompleted);
}

std::string storedLastLevel() {
    return GameStateHash(lastLevelKey).stringForKey(lastLevelField);
}

} // namespace

GameStateHash LevelSaveController::recordOf(std::string_view levelId) {
    return GameStateHash(stateKeyOf(levelId));
}

void LevelSaveController::store(const GameStateHash& record) {
    record.save();
    GameStateController::save();
}

bool LevelSaveController::IsLevelUnlocked(std::string_view levelId) const {
    return isNoLevel(levelId) || GetLevelBool(levelId, unlocked);
}

bool LevelSaveController::IsLevelCompleted(std::string_view levelId) const {
    return isNoLevel(levelId) || GetLevelBool(levelId, completed);
}

int LevelSaveController::GetLevelInt(std::string_view levelId, std::string_view key) const {
    return recordOf(levelId).intForKey(key);
}

bool LevelSaveController::GetLevelBool(std::string_view levelId, std::string_view key) const {
    return recordOf(levelId).boolForKey(key);
}

std::string LevelSaveController::GetLevelString(std::string_view levelId, std::string_view key) const {
    return recordOf(levelId).stringForKey(key);
}

GameStateHash LevelSaveController::GetLevelSaveState(std::string_view levelId) {
    // A record that exists is returned as it stands, even if it says locked.
    if (!GameStateController::playerKeyExists(stateKeyOf(levelId))) {
        UnlockLockNewLevel(levelId);
    }
    // Read afresh, because the unlocking above works on a record of its own.
    return recordOf(levelId);
}

void LevelSaveController::UnlockLockNewLevel(std::string_view levelId) {
    GameStateHash record = recordOf(levelId);
    // The score and the completion are written back as they were, so unlocking a level again loses
    // no progress.
    setAll(record, true, record.intForKey(highscore), record.boolForKey(completed));
    store(record);
}

void LevelSaveController::trySetHighScore(std::string_view levelId, int score) {
    if (score > GetLevelInt(levelId, highscore)) {
        SetLevelValue(levelId, highscore, score);
    }
}

std::string LevelSaveController::FinishLevelAndGetRewards(std::string_view levelId, int score) {
    GameStateHash record = recordOf(levelId);
    record.setValueForKey(completed, true);
    // With 120 saved, a score of 90 leaves 120. `unlocked` is not touched here.
    record.setValueForKey(highscore, std::max(score, record.intForKey(highscore)));
    store(record);
    return GetLevelReward(levelId);
}

void LevelSaveController::UpdateLevelData(std::string_view levelId, int cloudHighScore, bool cloudCompleted) {
    GameStateHash record = recordOf(levelId);
    const int localScore = record.intForKey(highscore);
    const bool localCompleted = record.boolForKey(completed);

    const bool sendCompletion = localCompleted && !cloudCompleted;
    const bool sendScore = localScore > cloudHighScore;
    // The backend hears only of what it lacks, and "-1" stands for a part with nothing to send. A
    // completed local 300 against a completed 200 sends "-1" for both counts and "300" as the
    // score.
    if (sendCompletion || sendScore) {
        const std::string completion = sendCompletion ? "1" : "-1";
        PlayFabController::SyncUpward(CatalogItemType::Level, levelId,
                                      {{"attemptCount", completion},
                                       {"completedCount", completion},
                                       {"highscore", sendScore ? std::to_string(localScore) : "-1"}});
    }
    // The level ends up unlocked, whatever was saved before.
    setAll(record, true, std::max(localScore, cloudHighScore), localCompleted || cloudCompleted);
    store(record);
}

void LevelSaveController::ResetAllSavedLevels() {
    // Daily levels and the last level played keep their records.
    for (const LevelItem& level : levelsInOrder) {
        GameStateHash record = recordOf(level.levelId);
        setAll(record, false, 0, false);
        record.save();
    }
    // Once after the loop, where `store` would do it for every level.
    GameStateController::save();
}

void LevelSaveController::UpdateLastLevelPlayed(std::string_view levelId) {
    ZDebug::Log("SAVE LEVEL:{}", levelId);
    GameStateHash record(lastLevelKey);
    record.setValueForKey(lastLevelField, levelId);
    store(record);
}

std::string LevelSaveController::GetLastLevelPlayed() const {
    if (std::string stored = storedLastLevel(); !stored.empty()) {
        return stored;
    }
    const auto locked = std::ranges::find_if(
        levelsInOrder, [this](const LevelItem& level) { return !IsLevelUnlocked(level.levelId); });
    // Every level is unlocked, or none is defined.
    if (locked == levelsInOrder.end()) {
        return {};
    }
    // With A and B unlocked and C locked this is B. If the very first level is locked there is
    // none before it, so it is answered itself.
    return (locked == levelsInOrder.begin() ? locked : std::prev(locked))->levelId;
}

bool LevelSaveController::EndsTheCampaign(std::string_view levelId) const {
    // The check for emptiness must come first, as `back` needs an element.
    return !levelsInOrder.empty() && levelsInOrder.back().levelId == levelId &&
           std::ranges::find(levelsInOrder, levelId, &LevelItem::unlockReq) == levelsInOrder.end();
}

std::string LevelSaveController::GetNextLevelPlayed(std::string_view prevLevelID) const {
    const auto opened = std::ranges::find(levelsInOrder, prevLevelID, &LevelItem::unlockReq);
    // An empty id would match the first level that has no requirement, so it must not count as a
    // find.
    if (!prevLevelID.empty() && opened != levelsInOrder.end()) {
        return opened->levelId;
    }
    // An unknown id has index -1, so the level at place 0 is answered. After the last level the
    // lookup gives null, and the result may then be empty if no level was ever stored.
    const LevelItem* following = GetLevelItem(GetLevelIndex(prevLevelID) + 1);
    return following ? following->levelId : storedLastLevel();
}
