#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/render/Art.h"
#include "state/values/GameStateHash.h"

#include <optional>

/// One badge: the emblem of an achievement chain, which grows a piece for each tier collected.
struct BadgeData {
    static void describe(engine::Type<BadgeData>& type);

    /// Names the saved state, "badge_" + id.
    std::string badgeID;
    /// Piece 0 first.
    std::vector<engine::Art> badgePieces;
    /// Shared by the ids of the chain's achievements.
    std::string achievementID;
};

/// The badges, in display order, and each one's saved level: the pieces earned after the first ("count") and
/// whether it was ever raised ("unlocked"). Every raise saves the whole game state at once.
class BadgeSaveController : public SingletonBehaviour<BadgeSaveController> {
public:
    static void describe(engine::Type<BadgeSaveController>& type);

    /// True for an empty id.
    bool IsBadgeUnlocked(std::string_view badgeId);
    int GetBadgeCount(std::string_view badgeId);
    /// The count of the first badge whose `achievementID` the id contains, with case; else that of "badge_".
    int GetBadgeCountFromAchievement(std::string_view achievementID);
    /// Raises the badge by one while its count is below `chainCount`; a negative `chainCount` sets no limit.
    void AddBadge(std::string_view badgeId, int chainCount);
    void AddBadge(std::string_view badgeId) { AddBadge(badgeId, -1); }
    /// Whether the level's saved record says that it is unlocked.
    bool IsLevelUnlocked(std::string_view levelId) const;
    GameStateHash GetBadgeSaveState(std::string_view badgeId);

    const std::vector<BadgeData>& badges() const { return badgeList; }
    const BadgeData* badgeWithID(std::string_view badgeId) const;

private:
    GameStateHash& open(std::string_view badgeId);

    std::optional<GameStateHash> stateHash;
    std::vector<BadgeData> badgeList;
};
