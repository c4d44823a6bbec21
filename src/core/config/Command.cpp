/*
 * Keeps a configuration row as two parallel lists of fields, one for reading and one with the
 * other case, and answers questions about positions in the list in use. Positions outside the row
 * give defaults, so handlers can read optional arguments without checking first. Separately,
 * lexToken fills "${name}" marks in a text from the environment; rows do not pass through it by
 * themselves.
 */
#include "core/config/Command.h"

#include "core/config/EnvironmentController.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"

#include <algorithm>
#include <utility>

namespace {

// Takes the text between any braces, with or without a "$" before them. Empty braces give no name,
// and a name that is never closed is dropped.
std::vector<std::string> namesInBraces(std::string_view source) {
    std::vector<std::string> names;
    std::string name;
    bool collecting = false;
    for (const char character : source) {
        if (character == '{' || character == '}') {
            collecting = character == '{';
            if (!collecting && !name.empty()) {
                names.push_back(std::exchange(name, {}));
            }
        } else if (collecting) {
            name += character;
        }
    }
    return names;
}

} // namespace

// `fields` is declared before `argListToggle`, so it is copied from `written` before that is moved
// away.
Command::Command(std::vector<std::string> written, bool lowerCase)
    : fields(written), argListToggle(std::move(written)) {
    if (lowerCase) {
        std::ranges::transform(fields, fields.begin(), text::toLower);
    }
}

Command Command::fromLine(std::string_view line, bool lowerCase, std::string_view delimiter) {
    Command command(text::split(line, delimiter), lowerCase);
    command.commandDelimiter = delimiter;
    return command;
}

std::string_view Command::commandName() const {
    return fields.empty() ? std::string_view("NOP") : fields.front();
}

const std::string& Command::operator[](int index) const {
    static const std::string missing;
    return hasArg(index) ? fields[index] : missing;
}

int Command::intForArg(int index) const {
    return hasArg(index) ? MathfExtensions::parseInt(fields[index], 0) : missingInt;
}

float Command::floatForArg(int index) const {
    return MathfExtensions::parseFloat((*this)[index], 0);
}

bool Command::boolForArg(int index) const {
    return MathfExtensions::parseBool((*this)[index], false);
}

// A flag in the last field leads to a position past the end, which reads as empty. A missing flag
// keeps its -1, because adding 1 would give position 0, the command name.
const std::string& Command::argForFlag(std::string_view flag) const {
    const int index = indexForArg(flag, fields);
    return (*this)[index < 0 ? index : index + 1];
}

int Command::indexForArg(std::string_view value, std::span<const std::string> list) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::vector<std::string> Command::slicedArgList(int start) const {
    std::vector<std::string> slice;
    for (int index = std::max(start, 0); index < argCount(); ++index) {
        slice.emplace_back(text::trim(fields[index]));
    }
    return slice;
}

std::string Command::subCommand(int start) const {
    return text::join(slicedArgList(start), commandDelimiter);
}

// Swaps only when the other case is in use, so a second call does nothing. References to fields
// taken earlier then show the other list's place, so read them again.
void Command::recapitalize() {
    if (!std::exchange(isOriginal, true)) {
        fields.swap(argListToggle);
    }
}

void Command::reToLowerInvariant() {
    if (std::exchange(isOriginal, false)) {
        fields.swap(argListToggle);
    }
}

void Command::setError(std::string_view message) {
    errorText = fmt::format("{} :: {}", message, commandName());
}

std::string Command::lexToken(std::string_view source) {
    std::string result(source);
    if (!text::contains(source, "${")) {
        return result;
    }
    // The names come from the source, not from the growing result, so a value that contains marks
    // of its own cannot make this loop endless.
    for (const std::string& name : namesInBraces(source)) {
        result = text::replace(result, "${" + name + "}", replacementFor(name));
    }
    return std::string(text::trim(result));
}

// An unknown name puts a readable message into the text instead of leaving a gap.
std::string Command::replacementFor(std::string_view name) {
    if (name == "br") {
        return "\n";
    }
    return EnvironmentController::stringForKey(name, fmt::format("cannot find value for {}", name));
}

std::string Command::ToString() const {
    return text::bracketed(fields);
}
