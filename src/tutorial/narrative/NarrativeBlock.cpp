/*
 * Turns configuration rows into dialogue lines and keeps them with a play position.
 */
#include "tutorial/narrative/NarrativeBlock.h"

#include "core/config/Command.h"

#include <algorithm>

NarrativeLine NarrativeLine::fromCommand(const Command& command) {
    NarrativeLine line;
    line.narrativeID = command[1];
    line.order = command.intForArg(2);
    line.locID = command[3];
    line.characterID = command[4];
    line.characterLocID = command[5];
    // An empty argument leaves the default "center" in place.
    if (!command[6].empty()) {
        line.align = command[6];
    }
    line.emote = command[7];
    return line;
}

void NarrativeBlock::addLine(NarrativeLine line) {
    // Orders 10, 20 and then 10 again give two lines, with the new 10 still first; a later 5 would
    // play third.
    const auto same = std::ranges::find(lines, line.order, &NarrativeLine::order);
    if (same != lines.end()) {
        *same = std::move(line);
    } else {
        lines.push_back(std::move(line));
    }
}

// Returns a copy and does not advance; step does that.
std::optional<NarrativeLine> NarrativeBlock::nextLine() const {
    if (blockIndex < 0 || blockIndex >= static_cast<std::int32_t>(lines.size())) {
        return std::nullopt;
    }
    return lines[static_cast<std::size_t>(blockIndex)];
}
