#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace play {

struct ScriptLine {
    /// Empty for standard input.
    std::string file;
    int number = 0;
    std::string text;
    /// How many includes lie between the script and this line.
    int depth = 0;

    /// "walk.play:12: tap Play"
    std::string description() const;
    /// A path that this line names counts from the folder of its file.
    std::string resolve(const std::string& path) const;
};

/// What is left of a script. Standard input is read only as far as it is needed, so it can be typed.
struct Script {
    /// Puts the lines of a file before those that are waiting, with `$1` to `$9` in them replaced by the
    /// arguments. Throws a `Failure` when it cannot be read, or when a line names an argument not given.
    void include(const std::string& file, int depth = 0, const std::vector<std::string>& arguments = {});
    std::optional<ScriptLine> nextLine();

    std::deque<ScriptLine> waiting;
    bool readsStandardInput = false;
    int standardInputLines = 0;
};

} // namespace play
