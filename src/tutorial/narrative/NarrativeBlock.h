#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Command;

/// One spoken line of a dialogue.
///
/// The rows arrive lower-cased, so every text here is lower case; an empty text stands for one the row lacks.
struct NarrativeLine {
    /// Reads a "defineNarrative" row: dialogue, order, line's text key, speaker's picture, speaker's name
    /// key, "left", "right" or "center", and the emote.
    static NarrativeLine fromCommand(const Command& command);

    std::string narrativeID;
    /// The line's key within its dialogue; a missing one reads as -99999, and one that is no number as 0.
    std::int32_t order = 0;
    std::string locID;
    /// The name of the speaker's picture under the dialogue panel.
    std::string characterID;
    std::string characterLocID;
    std::string align = "center";
    std::string emote;
};

/// A dialogue, and how far it has been played.
struct NarrativeBlock {
    /// Replaces the line of the same order where it stands, or appends it. Lines play in the order in which
    /// their orders were first defined, not sorted.
    void addLine(NarrativeLine line);

    void reset() { blockIndex = 0; }
    void step() { ++blockIndex; }
    /// None past the last line.
    std::optional<NarrativeLine> nextLine() const;

    std::string narrativeID;
    std::vector<NarrativeLine> lines;
    /// The line on screen.
    std::int32_t blockIndex = 0;
};
