/*
 * Turns configuration rows into catalogue records by the position of their arguments. Numbers,
 * texts and lists are read in the constructors, with the trailing arguments kept as `args`. A
 * daily level gets its level data afterwards through `TrySetLevelData`, and a reward splits its
 * raw text into amounts at once.
 */
#include "terrain/catalogue/LevelItem.h"

#include "core/config/Command.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"

#include <algorithm>

namespace {

int& amountOf(DailyLevelReward& reward, std::string_view type) {
    // Singular and plural both count; a type that is neither star nor ticket goes to crystals.
    if (type == "star" || type == "stars") {
        return reward.starReward;
    }
    return type == "ticket" || type == "tickets" ? reward.ticketReward : reward.crystalReward;
}

/// False at the first part that is not "type:amount".
bool readAmounts(DailyLevelReward& reward) {
    const std::vector<std::string> parts = text::split(reward.rewardRaw, ",");
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::vector<std::string> pieces = text::split(parts[index], ":");
        if (pieces.size() == 2) {
            // The amount is assigned, not added: "star:5,stars:7" gives 7 stars.
            amountOf(reward, pieces[0]) = MathfExtensions::parseInt(pieces[1], 0);
        } else if (!parts[index].empty()) {
            // Empty parts are passed over, so a trailing comma does no harm.
            ZDebug::LogError("DailyLevelReward of index: {}/{} has an invalid reward format.",
                             reward.rewardIndex, index);
            return false;
        }
    }
    return true;
}

} // namespace

// Argument positions are the row's format: moving one here changes how every row is read.
LevelItem::LevelItem(const Command& row)
    : levelNum(row.intForArg(1)),
      levelId(row[2]),
      theme(row[3]),
      difficulty(row[4]),
      goal(row.intForArg(5)),
      unlockCost(row.intForArg(6)),
      unlockReq(row[7]),
      completeRewardRaw(row[8]),
      chestImage(row[9]),
      maxStarDrop(row.intForArg(10)),
      starDropWeightRaw(row[11]),
      maxCrystalDrop(row.intForArg(12)),
      crystalDropWeightRaw(row[13]),
      dropRatesRaw(row[14]),
      args(row.slicedArgList(15)) {}

bool LevelItem::levelHasArg(std::string_view arg) const {
    return std::ranges::find(args, arg) != args.end();
}

DailyLevelItem::DailyLevelItem(const Command& row)
    : levelNum(row.intForArg(1)),
      levelName(row[2]),
      levelSrc(row[3]),
      ticketCost(row.intForArg(4)),
      teamCharacters(text::split(row[5], ",")),
      args(row.slicedArgList(6)) {}

bool DailyLevelItem::TrySetLevelData(const LevelItem& level) {
    if (level.levelId != levelSrc) {
        return false;
    }
    // This is a copy, so a later change to the level needs another call.
    levelData = level;
    return true;
}

DailyLevelReward::DailyLevelReward(const Command& row)
    : rewardIndex(row.intForArg(1)), lowRank(row.intForArg(3)), rewardRaw(row[4]) {
    // After a malformed part, the amounts read before it stay and `args` remains empty.
    if (!readAmounts(*this)) {
        return;
    }
    args = row.slicedArgList(5);
    // Dropping empty arguments from the end lets `args.empty()` mean that no chest is named.
    while (!args.empty() && args.back().empty()) {
        args.pop_back();
    }
}
