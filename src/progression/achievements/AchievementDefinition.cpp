/*
 * Turns one configuration row into a definition by position, with the achievement's id as argument
 * 1.
 */
#include "progression/achievements/AchievementDefinition.h"

#include "core/config/Command.h"

#include <algorithm>

AchievementDefinition AchievementDefinition::fromCommand(Command& command) {
    AchievementDefinition definition;
    definition.achievementID = command[1];
    definition.englishLoc = command[2];
    definition.flavorLocKey = command[3];
    definition.englishFlavor = command[4];
    definition.iconName = command[5];
    definition.behaviourKey = command[6];
    definition.goalCount = command.intForArg(7);
    definition.reward = command[8];
    definition.nextAchievementInChain = command[9];
    definition.chainNumber = command.intForArg(10);
    definition.chainTotal = command.intForArg(11);
    // The two platform ids must keep the case they were written in, so the row is recapitalized
    // just for them and lowered again before the remaining arguments are taken.
    command.recapitalize();
    definition.gpgsID = command[12];
    definition.steamID = command[13];
    command.reToLowerInvariant();
    definition.args = command.slicedArgList(14);
    // This is an exact match, so it relies on the arguments being lower case by now.
    definition.hasCarryOverCount =
        std::ranges::find(definition.args, "carryovercount") != definition.args.end();
    return definition;
}
