/*
 * Turns a configuration row into a story event by copying its fields by position.
 */
#include "screens/story/VisualNovelEventDefinition.h"

#include "core/config/Command.h"

#include <algorithm>

VisualNovelEventDefinition VisualNovelEventDefinition::fromCommand(const Command& command) {
    VisualNovelEventDefinition event;
    // Index 0 is never read; the named fields take indexes 1 to 7, and args starts at 8.
    event.narrativeID = command[1];
    event.locTitle = command[2];
    event.levelReq = command[3];
    event.locPart = command[4];
    event.theme = command[5];
    event.playAtStartLevel = command[6];
    event.playAtEndLevel = command[7];
    event.args = command.slicedArgList(8);
    return event;
}

bool VisualNovelEventDefinition::vnHasArg(std::string_view value) const {
    return std::ranges::find(args, value) != args.end();
}
