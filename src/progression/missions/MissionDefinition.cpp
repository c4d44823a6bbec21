/*
 * Turns a configuration row into a mission record by argument position, and answers questions
 * about the row's trailing arguments.
 */
#include "progression/missions/MissionDefinition.h"

#include "core/config/Command.h"
#include "core/text/Text.h"

#include <algorithm>
#include <array>

namespace {

// IsCurrThemeValid uses a WorldType's numeric value as an index here, so the order must follow
// that enum.
constexpr std::array<std::string_view, 8> worldNames{"NONE", "FUTURE", "DESERT",   "SEA",
                                                     "CAVE", "SNOW",   "MOUNTAIN", "JUNGLE"};

bool namesWorld(std::string_view text) {
    return std::ranges::find(worldNames, text) != worldNames.end();
}

} // namespace

MissionDefinition MissionDefinition::fromCommand(const Command& command) {
    MissionDefinition definition;
    definition.missionID = command[1];
    definition.englishLoc = command[2];
    definition.flavorLocKey = command[3];
    definition.englishFlavor = command[4];
    definition.weight = command.intForArg(5);
    definition.behaviourKey = command[6];
    definition.goalCount = command.intForArg(7);
    definition.reward = command[8];
    // An absent argument leaves unlockReq unset, which fillDropTable treats differently from an
    // empty text: unset is never drawn, empty needs no level.
    if (command.hasArg(9)) {
        definition.unlockReq = command[9];
    }
    for (const std::string& arg : command.slicedArgList(10)) {
        definition.args.push_back(std::string(text::trim(arg)));
    }
    // World names are copied, not moved, so isInArgs still finds them.
    std::ranges::copy_if(definition.args, std::back_inserter(definition._themeLocked), namesWorld);
    return definition;
}

bool MissionDefinition::IsCurrThemeValid(WorldType world) const {
    return _themeLocked.empty() ||
           std::ranges::find(_themeLocked, worldNames[static_cast<std::size_t>(world)]) != _themeLocked.end();
}

bool MissionDefinition::isInArgs(std::string_view value) const {
    return std::ranges::find(args, value) != args.end();
}
