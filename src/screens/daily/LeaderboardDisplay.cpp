/*
 * Fills one leaderboard row from a backend entry. `reset` first switches off each optional part,
 * then writes rank, score and name, and last looks up the reward for the rank. That lookup ends in
 * one of three ways: no reward, a chest picture, or the three currency amounts. The rank from the
 * entry drives both the label and the reward, so the two agree.
 */
#include "screens/daily/LeaderboardDisplay.h"

#include "backend/PlayFabDailyLevelData.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "terrain/catalogue/LevelSaveController.h"

#include <fmt/format.h>

void LeaderboardDisplay::describe(engine::Type<LeaderboardDisplay>& type) {
    type.field("rank", &LeaderboardDisplay::rank);
    type.field("playerName", &LeaderboardDisplay::playerName);
    type.field("score", &LeaderboardDisplay::score);
    type.field("starIcon", &LeaderboardDisplay::starIcon);
    type.field("crystalIcon", &LeaderboardDisplay::crystalIcon);
    type.field("ticketIcon", &LeaderboardDisplay::ticketIcon);
    type.field("starAmount", &LeaderboardDisplay::starAmount);
    type.field("crystalAmount", &LeaderboardDisplay::crystalAmount);
    type.field("ticketAmount", &LeaderboardDisplay::ticketAmount);
    type.field("bigChest", &LeaderboardDisplay::bigChest);
    type.field("smallChest", &LeaderboardDisplay::smallChest);
    type.field("currPlayer", &LeaderboardDisplay::currPlayer);
}

void LeaderboardDisplay::reset(const PlayFabLeaderboardEntry& entry) {
    // Everything optional goes dark first, so the early returns below leave nothing over from the
    // entry shown before.
    for (engine::Object* part : {&bigChest->object(), smallChest.get(), starIcon.get(), crystalIcon.get(),
                                 ticketIcon.get(), currPlayer.get()}) {
        part->setActive(false);
    }
    // The position counts from zero: position 0 shows as "#1" and asks for the reward of rank 1.
    const int place = entry.LeaderboardPosition + 1;
    rank->showText(fmt::format("#{}", place));
    score->showNumber(entry.Score);
    if (entry.IsCurrentPlayer) {
        currPlayer->setActive(true);
        playerName->setLocalizationKey("leaderboard_playername");
    } else {
        playerName->showText(entry.PlayerDisplayName);
    }

    const LevelSaveController& levels = *LevelSaveController::instance();
    const DailyLevelReward* reward = levels.GetRewardForRank(place);
    if (!reward) {
        return;
    }
    // The first reward argument selects the chest. Without arguments the art stays empty, and the
    // row falls through to the currencies.
    const engine::Art chest =
        reward->args.empty() ? engine::Art() : levels.GetRewardChestImage(reward->args.front());
    if (chest) {
        bigChest->setArt(chest);
        bigChest->object().setActive(true);
        return;
    }
    const struct {
        engine::Object* icon;
        LocalizedTextContainer* amount;
        int value;
    } parts[] = {{starIcon, starAmount, reward->starReward},
                 {crystalIcon, crystalAmount, reward->crystalReward},
                 {ticketIcon, ticketAmount, reward->ticketReward}};
    // A value of 3 shows the icon and "x3", while 0 keeps the icon hidden.
    for (const auto& [icon, amount, value] : parts) {
        icon->setActive(value > 0);
        amount->showText(fmt::format("x{}", value));
    }
}
