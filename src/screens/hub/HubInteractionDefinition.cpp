/*
 * Turns one configuration row into a hub interaction, checking the kind before any other column is
 * read.
 */
#include "screens/hub/HubInteractionDefinition.h"

#include "core/config/Command.h"
#include "core/text/Text.h"
#include "engine/base/EnumNames.h"

std::optional<HubInteractionDefinition::HubInteractionType>
HubInteractionDefinition::parseType(std::string_view name) {
    // The enum's names are upper case while rows are lower case, so " reward" is trimmed and
    // raised to "REWARD" before the lookup.
    return engine::enumNamed<HubInteractionType>(text::toUpper(text::trim(name)));
}

std::optional<HubInteractionDefinition> HubInteractionDefinition::fromCommand(const Command& command,
                                                                              std::string& error) {
    const std::optional<HubInteractionType> type = parseType(command[2]);
    if (!type) {
        error = command[2];
        return std::nullopt;
    }
    HubInteractionDefinition definition;
    definition.hubID = command[1];
    definition.hubType = *type;
    definition.character = command[3];
    definition.animIdle = command[4];
    definition.narrativeID = command[5];
    definition.animActive = command[6];
    definition.reward = command[7];
    // Columns 1 to 7 have fixed meanings; whatever follows is kept in order, without surrounding
    // blanks.
    for (const std::string& arg : command.slicedArgList(8)) {
        definition.args.emplace_back(text::trim(arg));
    }
    return definition;
}
