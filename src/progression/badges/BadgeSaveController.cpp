/*
 * Keeps each badge's count and unlocked flag in a saved record of its own. The queries and the
 * raise open that record through one shared slot, so opening a badge replaces the record opened
 * before it.
 */
#include "progression/badges/BadgeSaveController.h"

#include "state/store/GameStateController.h"

namespace {

constexpr std::string_view countKey = "count";
constexpr std::string_view unlockedKey = "unlocked";

std::string stateKeyOf(std::string_view badgeId) {
    return "badge_" + std::string(badgeId);
}

} // namespace

void BadgeData::describe(engine::Type<BadgeData>& type) {
    type.field("badgeID", &BadgeData::badgeID);
    type.field("badgePieces", &BadgeData::badgePieces);
    type.field("achievementID", &BadgeData::achievementID);
}

void BadgeSaveController::describe(engine::Type<BadgeSaveController>& type) {
    type.field("badgeList", &BadgeSaveController::badgeList);
}

// The reference holds only until the next call, which builds another record in the same place.
// Finish with one badge before opening the next.
GameStateHash& BadgeSaveController::open(std::string_view badgeId) {
    stateHash.emplace(stateKeyOf(badgeId));
    return *stateHash;
}

bool BadgeSaveController::IsBadgeUnlocked(std::string_view badgeId) {
    return badgeId.empty() || open(badgeId).boolForKey(unlockedKey);
}

int BadgeSaveController::GetBadgeCount(std::string_view badgeId) {
    return open(badgeId).intForKey(countKey);
}

int BadgeSaveController::GetBadgeCountFromAchievement(std::string_view achievementID) {
    for (const BadgeData& badge : badgeList) {
        if (achievementID.find(badge.achievementID) != std::string_view::npos) {
            return GetBadgeCount(badge.badgeID);
        }
    }
    return GetBadgeCount({});
}

void BadgeSaveController::AddBadge(std::string_view badgeId, int chainCount) {
    GameStateHash& state = open(badgeId);
    const int count = state.intForKey(countKey);
    // With a limit of 3, a count of 2 rises to 3 and a further call returns here without saving. A
    // negative limit skips the check.
    if (chainCount >= 0 && count >= chainCount) {
        return;
    }
    state.setValueForKey(countKey, count + 1);
    state.setValueForKey(unlockedKey, true);
    // The badge's record is saved before the whole game state.
    state.save();
    GameStateController::save();
}

bool BadgeSaveController::IsLevelUnlocked(std::string_view levelId) const {
    return GameStateHash("level_" + std::string(levelId)).boolForKey(unlockedKey);
}

GameStateHash BadgeSaveController::GetBadgeSaveState(std::string_view badgeId) {
    return open(badgeId);
}

// Matches with case. The pointer leads into the badge list, and is null for an unknown id.
const BadgeData* BadgeSaveController::badgeWithID(std::string_view badgeId) const {
    const auto found = std::ranges::find(badgeList, badgeId, &BadgeData::badgeID);
    return found == badgeList.end() ? nullptr : &*found;
}
