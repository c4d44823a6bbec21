/*
 * Hands out a script line by line from a queue, turning to standard input only once the queue is
 * empty. Including a file puts its lines at the front, so they all come out before whatever was
 * waiting. Each line carries its file, number and depth, which serve for messages, for resolving
 * paths and for limiting nested includes.
 */
#include "driver/script/Script.h"

#include "driver/script/Arguments.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace play {
namespace {

constexpr int deepestInclude = 20;

/// Byte by byte, since what is read ahead would be lost to the process that goes on after a restart.
std::optional<std::string> readStandardInputLine() {
    std::string line;
    for (char byte = 0; ::read(STDIN_FILENO, &byte, 1) == 1; line += byte) {
        if (byte == '\n') {
            return line;
        }
    }
    // A last line without a newline still counts; only an end with nothing read gives no line.
    return line.empty() ? std::nullopt : std::optional(line);
}

/// `$N` replaced by the Nth argument; `$$` stands for one dollar sign.
std::string withArguments(const std::string& text, const std::vector<std::string>& arguments,
                          const std::string& where) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '$' || at + 1 == text.size()) {
            result += text[at];
            continue;
        }
        const char next = text[++at];
        if (next == '$') {
            result += '$';
        } else if (next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index >= arguments.size()) {
                throw Failure(fmt::format("{} names ${}, but the include gives {} argument(s)", where, next,
                                          arguments.size()));
            }
            // The argument lands in `result`, which is not scanned again, so a `$2` inside an
            // argument stays as it is.
            result += arguments[index];
        } else {
            result += '$';
            result += next;
        }
    }
    return result;
}

} // namespace

std::string ScriptLine::description() const {
    return fmt::format("{}:{}: {}", file.empty() ? "<stdin>" : file, number, engine::trimmed(text));
}

std::string ScriptLine::resolve(const std::string& path) const {
    // From `a/b.play`, the path `../c.play` becomes `c.play`. An absolute path replaces the
    // folder, and for standard input the folder is empty.
    return (std::filesystem::path(file).parent_path() / path).lexically_normal();
}

void Script::include(const std::string& file, int depth, const std::vector<std::string>& arguments) {
    if (depth > deepestInclude) {
        throw Failure("the includes are nested too deeply; does a file include itself?");
    }
    std::ifstream stream(file);
    // A directory may open as a stream without an error, so it is ruled out separately.
    if (!stream || std::filesystem::is_directory(file)) {
        throw Failure(fmt::format("cannot read {}", file));
    }
    auto place = waiting.begin();
    int number = 0;
    for (std::string text; std::getline(stream, text); ++place) {
        ++number;
        const std::string line = text.find('$') == std::string::npos
                                     ? text
                                     : withArguments(text, arguments, fmt::format("{}:{}", file, number));
        // Inserting invalidates a deque's iterators, so `place` is taken anew from the result. The
        // loop then steps past the new line, which keeps the file's lines in order.
        place = waiting.insert(place, {file, number, line, depth});
    }
}

std::optional<ScriptLine> Script::nextLine() {
    if (!waiting.empty()) {
        ScriptLine line = std::move(waiting.front());
        waiting.pop_front();
        return line;
    }
    if (const auto text = readsStandardInput ? readStandardInputLine() : std::nullopt) {
        return ScriptLine{.number = ++standardInputLines, .text = *text};
    }
    return std::nullopt;
}

} // namespace play
