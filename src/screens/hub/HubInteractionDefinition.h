#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Command;

/// One interaction that a figure of the hub may offer, as a "dailyHubInteraction" row defines it: its id, its
/// kind, the character who offers it, the figure's idle and active animations, the dialogue it plays and
/// what it pays.
///
/// The rows arrive lower-cased, so every text here is lower case; an empty text stands for one the row lacks.
struct HubInteractionDefinition {
    enum class HubInteractionType { DEFAULT, NARRATIVE, TUTORIAL, REWARD, STORYMENU, TICKET, TELEVISION };

    /// Reads a row: id, kind, character, idle animation, dialogue, active animation, award text, and any
    /// further arguments. Nothing when the kind is none of the seven, whose name `error` then holds.
    static std::optional<HubInteractionDefinition> fromCommand(const Command& command, std::string& error);
    /// The kind of that name in any case; nothing for another name.
    static std::optional<HubInteractionType> parseType(std::string_view name);

    std::string hubID;
    HubInteractionType hubType = HubInteractionType::DEFAULT;
    /// The roster id of the figure that offers it.
    std::string character;
    /// Fragments of the names of the figure's animation children.
    std::string animIdle;
    std::string animActive;
    std::string narrativeID;
    /// Items of "type:amount" joined by ",", for a reward, a ticket and a television.
    std::string reward;
    int goalCount = 0;
    float progress = 0;
    std::vector<std::string> args;
};
