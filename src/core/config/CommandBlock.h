#pragma once

#include "core/config/Command.h"

/// A named list of rows, run in order.
struct CommandBlock {
    std::string blockKey;
    std::vector<Command> commandList;

    void addCommand(std::string_view line) { commandList.push_back(Command::fromLine(line)); }

    /// The name, then one row a line.
    std::string ToString() const {
        std::string result = blockKey + '\n';
        for (const Command& command : commandList) {
            result += command.ToString() + '\n';
        }
        return result;
    }
};
