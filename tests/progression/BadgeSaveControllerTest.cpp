/*
 * Checks how a badge's count rises with and without a limit, and how an achievement's id leads to
 * its badge's saved count.
 */
#include "progression/badges/BadgeSaveController.h"

#include "support/GameStateTest.h"

namespace {

using BadgeTest = GameStateTest;

TEST_F(BadgeTest, ATierRaisesItsBadgeOneStepAtATimeUpToItsNumber) {
    auto& badges = make<BadgeSaveController>();
    EXPECT_FALSE(badges.IsBadgeUnlocked("hopper"));
    // An empty name stands for no badge, which counts as unlocked.
    EXPECT_TRUE(badges.IsBadgeUnlocked(""));

    // The second argument is a ceiling: the three calls give 1, 2 and again 2.
    badges.AddBadge("hopper", 2);
    badges.AddBadge("hopper", 2);
    badges.AddBadge("hopper", 2);
    EXPECT_EQ(badges.GetBadgeCount("hopper"), 2);
    EXPECT_TRUE(badges.IsBadgeUnlocked("hopper"));

    // An award that names the badge raises it without a limit.
    badges.AddBadge("hopper");
    reloadState();
    EXPECT_EQ(badges.GetBadgeCount("hopper"), 3);
}

TEST_F(BadgeTest, TheAchievementRowsFindTheirBadgeByTheChainsIdWithCase) {
    auto& badges = *spawn(R"(<Object>
      <BadgeSaveController>
        <badgeList><Badge badgeID="hopper" achievementID="ach_hops"/></badgeList>
      </BadgeSaveController>
    </Object>)")
                        .get<BadgeSaveController>();
    GameStateController::setPlayerStringForKey("badge_hopper", "count,4,unlocked,True");

    // The tier's "_3" does not hinder the match with "ach_hops", and the 4 comes from the saved
    // text. Capitals find no badge, which gives 0.
    EXPECT_EQ(badges.GetBadgeCountFromAchievement("ach_hops_3"), 4);
    EXPECT_EQ(badges.GetBadgeCountFromAchievement("ACH_HOPS_3"), 0);
}

} // namespace
