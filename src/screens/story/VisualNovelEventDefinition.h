#pragma once

#include <string>
#include <string_view>
#include <vector>

class Command;

/// A story event as the configuration defines it: the dialogue it plays, its title, the world it belongs to,
/// and the levels at whose start or end it plays.
///
/// The rows arrive lower-cased, so every text here is lower case; an empty text stands for one the row lacks.
struct VisualNovelEventDefinition {
    /// Reads a "defineVisualNovelEvent" row: dialogue, title key, level required, part key, world, level it
    /// opens, level it closes, and any further arguments.
    static VisualNovelEventDefinition fromCommand(const Command& command);

    /// Whether `args` holds the value exactly.
    bool vnHasArg(std::string_view value) const;

    /// The dialogue's id, which is also the event's.
    std::string narrativeID;
    std::string locTitle;
    std::string locPart;
    /// The level that must be unlocked before the event can be replayed; "none" or empty for none.
    std::string levelReq;
    /// The name of a world, in any case.
    std::string theme;
    std::string playAtStartLevel;
    std::string playAtEndLevel;
    std::vector<std::string> args;
};
