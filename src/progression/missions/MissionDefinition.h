#pragma once

#include "terrain/WorldType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Command;

/// One daily mission as the configuration defines it, with the progress that its handler has reached.
///
/// A "defineMission" row reads: id, English title, description key, English description, weight, kind, goal,
/// award text ("crystals:50 stars:5"), the level that must be open ("none" for any), and any further
/// arguments. The rows arrive lower-cased, so every text here is lower case.
struct MissionDefinition {
    static MissionDefinition fromCommand(const Command& command);

    /// Whether the mission counts in that world. Only a world named in capitals restricts it, which a
    /// lower-cased row never does.
    bool IsCurrThemeValid(WorldType world) const;
    /// Whether `args` holds the value exactly.
    bool isInArgs(std::string_view value) const;

    /// Also the key of the title, of the handler's saved row and of its achievement.
    std::string missionID;
    std::string englishLoc;
    /// The description, with "<1>" for the number.
    std::string flavorLocKey;
    std::string englishFlavor;
    std::string behaviourKey;
    int weight = 0;
    /// Award pieces of the form name:amount, separated by single blanks.
    std::string reward;
    int goalCount = 0;
    /// The level that must be open, "none" or empty for none. A row that lacks the argument altogether is
    /// never drawn.
    std::optional<std::string> unlockReq;
    /// A fraction of the goal below it, and 100 once the mission is complete.
    float progress = 0;
    std::vector<std::string> args;
    std::vector<std::string> _themeLocked;
};

/// The handler and the controller share one record, since progress lives on it.
using MissionDefinitionPtr = std::shared_ptr<MissionDefinition>;
