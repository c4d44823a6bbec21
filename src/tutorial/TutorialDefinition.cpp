#include "tutorial/TutorialDefinition.h"

#include "core/config/Command.h"

#include <algorithm>

TutorialDefinition TutorialDefinition::fromCommand(const Command& command) {
    TutorialDefinition definition;
    definition.tutorialID = command[1];
    definition.headingLoc = command[3];
    definition.iconName = command[4];
    definition.behaviourKey = command[5];
    definition.preReqTuteID = command[6];
    definition.tuteElements = command[7];
    definition.alignment = command[8];
    definition.postActionKey = command[9];
    definition.goalCount = command.intForArg(10);
    definition.timeDelay = command.floatForArg(11);
    definition.pauseGame = command.boolForArg(12);
    definition.levelID = command[13];
    definition.characterID = command[14];
    definition.args = command.slicedArgList(15);
    return definition;
}

bool TutorialDefinition::isInArgs(std::string_view value) const {
    return std::ranges::find(args, value) != args.end();
}

bool isUnsetTutorialField(std::string_view value) {
    return value.empty() || value == "none";
}
