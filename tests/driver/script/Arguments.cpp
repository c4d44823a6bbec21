/*
 * Splits a script line into words once, then hands them out through a cursor, `next`, that only
 * moves forward. The typed readers stack: `count` narrows what `amount` returns, `amount` what
 * `number` returns, and `number` parses the text that `word` takes, so a missing word fails alike
 * in all of them. The word is taken before its value is judged, so the cursor has already passed a
 * word that proves unfit.
 */
#include "driver/script/Arguments.h"

#include "core/text/Text.h"
#include "engine/base/Strings.h"

#include <cmath>
#include <limits>

namespace play {
namespace {

char unescaped(char letter) {
    return letter == 'n' ? '\n' : letter == 't' ? '\t' : letter;
}

std::string takeQuoted(std::string_view& line) {
    std::string word;
    for (std::size_t index = 1; index < line.size(); ++index) {
        if (line[index] == '"') {
            line.remove_prefix(index + 1);
            return word;
        }
        // A backslash at the very end has nothing to escape and is kept, but the line then fails
        // anyway for want of a closing quote.
        word += line[index] == '\\' && index + 1 < line.size() ? unescaped(line[++index]) : line[index];
    }
    throw Failure("a quotation is not closed");
}

std::string takePlain(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line.remove_prefix(word.size());
    return std::string(word);
}

} // namespace

Arguments::Arguments(std::string_view line) {
    // A `#` counts only where a word begins: `a#b "#c" #d` gives `a#b` and `#c`.
    for (line = engine::trimmed(line); !line.empty() && line.front() != '#'; line = engine::trimmed(line)) {
        words.push_back(line.front() == '"' ? takeQuoted(line) : takePlain(line));
    }
}

void Arguments::expectEnd() const {
    if (!atEnd()) {
        throw Failure(fmt::format("{} is one word too many", inQuotes(words[next])));
    }
}

std::string Arguments::word(std::string_view what) {
    if (atEnd()) {
        throw Failure(fmt::format("expected {}", what));
    }
    return words[next++];
}

bool Arguments::accept(std::string_view keyword) {
    const bool found = !atEnd() && words[next] == keyword;
    next += found ? 1 : 0;
    return found;
}

double Arguments::number(std::string_view what) {
    const std::string written = word(what);
    try {
        // One leading plus is dropped, so `+5` reads as 5. Infinity and NaN fall through to the
        // throw below.
        if (const double value = engine::parseNumber(written.substr(written.starts_with('+') ? 1 : 0));
            std::isfinite(value)) {
            return value;
        }
    } catch (const std::invalid_argument&) {
        // The complaint below says what the number was for.
    }
    throw Failure(fmt::format("expected {}, not {}", what, inQuotes(written)));
}

double Arguments::amount(std::string_view what) {
    const double value = number(what);
    if (value < 0) {
        throw Failure(fmt::format("{} cannot be negative", what));
    }
    return value;
}

int Arguments::count(std::string_view what) {
    const double value = amount(what);
    // The range has to be checked before the cast, which is undefined for a double that no int can
    // hold.
    if (value != std::floor(value) || value > std::numeric_limits<int>::max()) {
        throw Failure(fmt::format("expected {}, not {}", what, value));
    }
    return static_cast<int>(value);
}

std::vector<std::string> Arguments::rest() {
    std::vector<std::string> taken;
    while (!atEnd()) {
        taken.push_back(words[next++]);
    }
    return taken;
}

std::string inQuotes(std::string_view text) {
    std::string escaped(text);
    // Backslashes go first; later they would double the ones added for quotes, newlines and tabs.
    for (const auto& [plain, written] :
         {std::pair{"\\", "\\\\"}, {"\"", "\\\""}, {"\n", "\\n"}, {"\t", "\\t"}}) {
        escaped = text::replace(escaped, plain, written);
    }
    return '"' + escaped + '"';
}

} // namespace play
