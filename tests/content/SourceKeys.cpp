/*
 * Finds the sound and text keys in source files by searching their text, without parsing C++. The
 * game's sources are loaded with their comment lines blanked, so that a position still gives the
 * right line number. Sounds are recognised by their prefix, texts by where a literal stands: in a
 * call that takes a TextKey, or as the value of a TextKey. The functions that take one are
 * gathered from all the given files first, so a header and its callers have to be passed together.
 */
#include "content/SourceKeys.h"

#include "core/text/Text.h"
#include "support/SourceFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// Also serves as a start position: a scan that begins here ends at once.
constexpr std::size_t none = std::string_view::npos;
// No prefix is the beginning of another, so one place in a text cannot be counted under two of
// them.
constexpr std::string_view soundPrefixes[] = {"UI_", "CHR_", "OBJ_", "ENM_", "pp_", "AMBIENT_", "MUSIC_"};

bool isWordCharacter(char character) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // may hold.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

std::string_view wordAt(std::string_view code, std::size_t start) {
    // Empty if the character at the start is not part of a word. The start must not lie beyond the
    // end of the code.
    return {code.begin() + start, std::find_if_not(code.begin() + start, code.end(), isWordCharacter)};
}

std::string_view lastWord(std::string_view code) {
    // The reverse search stops at the last character outside a word, and base() turns that into
    // the position just after it. 'void warn' gives 'warn'; code that ends in a space or a bracket
    // gives an empty word.
    return {std::find_if_not(code.rbegin(), code.rend(), isWordCharacter).base(), code.end()};
}

std::vector<std::size_t> placesOf(std::string_view part, std::string_view code) {
    std::vector<std::size_t> places;
    for (std::size_t at = code.find(part); at != none; at = code.find(part, at + 1)) {
        // Checks the left side alone, so 'warn(' is not found in 'forewarn('. What follows the
        // part is left to the caller.
        if (at == 0 || !isWordCharacter(code[at - 1])) {
            places.push_back(at);
        }
    }
    return places;
}

KeyUse useAt(const SourceFile& file, std::size_t at, std::string_view key) {
    // Counts the line breaks before the place, so the first line is 1.
    const auto line = 1 + std::count(file.text.begin(), file.text.begin() + at, '\n');
    return {std::string(key), fmt::format("{}:{}", file.name, line)};
}

/// Whether the literal between the quotes at `open` and `close` is a whole value, as in `won ? "a" : "b"`.
bool standsAlone(std::string_view code, std::size_t open, std::size_t close) {
    const std::string_view before = text::trimEnd(code.substr(0, open));
    const std::string_view after = text::trimStart(code.substr(close + 1));
    // A '+' on either side means that the key is pieced together, and a literal after a comparison
    // is tested rather than used. Empty literals are dropped too.
    return close > open + 1 && !before.ends_with('+') && !before.ends_with("==") && !before.ends_with("!=") &&
           !after.starts_with('+');
}

/// Adds the literals from `start` to the end of the expression there, but none inside a call of its own.
void addLiterals(const SourceFile& file, std::size_t start, std::vector<KeyUse>& uses) {
    const std::string_view code = file.text;
    // Counts brackets opened since the start, which lies just inside a call or behind a '='. In
    // 'localString(nameOf("inner"))' the literal is at depth 1 and is skipped. This also keeps the
    // key in 'warn(TextKey("a"))' from being counted twice, as the search for TextKey finds it.
    int depth = 0;
    for (std::size_t at = start; at < code.size(); ++at) {
        if (code[at] == '"') {
            // Without a closing quote, find gives npos, and the end of the code is taken instead.
            const std::size_t close = std::min(code.find('"', at + 1), code.size() - 1);
            if (depth == 0 && standsAlone(code, at, close)) {
                uses.push_back(useAt(file, at, code.substr(at + 1, close - at - 1)));
            }
            // Jumps over the literal, so that brackets, commas and semicolons in its text do not
            // count.
            at = close;
        }
        depth += (code[at] == '(' || code[at] == '[' || code[at] == '{') ? 1 : 0;
        depth -= (code[at] == ')' || code[at] == ']' || code[at] == '}') ? 1 : 0;
        // A depth below 0 means that the call itself was closed. A comma at depth 0 ends the first
        // argument, and later ones are not read.
        if (depth < 0 || code[at] == ';' || (depth == 0 && code[at] == ',')) {
            return;
        }
    }
}

/// Some values on the radio are named like sounds.
bool namesRadioValue(std::string_view code, std::size_t at) {
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const std::size_t lineStart = code.rfind('\n', at) + 1;
    const std::string_view before = code.substr(lineStart, at - lineStart);
    return before.find("GetValue<") != none || before.ends_with("responderName=\"");
}

std::set<std::string> functionsTakingTextKeys(const std::vector<SourceFile>& files) {
    std::set<std::string> names{"localString", "localStringInLanguage", "setLocalizationKey"};
    for (const SourceFile& file : files) {
        for (const std::string_view parameter : {"(TextKey ", "(const TextKey& "}) {
            for (std::size_t at = file.text.find(parameter); at != none;
                 at = file.text.find(parameter, at + 1)) {
                // In 'void warn(const TextKey& key)' the match begins at the bracket, so the word
                // before it is 'warn'. Only a TextKey that is the first parameter is found, which
                // fits addLiterals, as that reads the first argument.
                names.emplace(lastWord(std::string_view(file.text).substr(0, at)));
            }
        }
    }
    // A lambda or an 'if (' leaves no word before the bracket. An empty name would make a bare '('
    // the search pattern and take literals from unrelated places.
    names.erase("");
    return names;
}

/// Where the value begins in `TextKey("a")`, `TextKey name{"a"}` or `TextKey name = "a"`.
std::size_t valueAfterType(std::string_view code, std::size_t typeEnd) {
    std::size_t at = code.find_first_not_of(' ', typeEnd);
    const std::string_view name = wordAt(code, at);
    at = code.find_first_not_of(' ', at + name.size());
    // For a parameter such as 'TextKey& key' the search stops at the '&', and there is no value to
    // read.
    return code[at] == '=' || code[at] == '{' || code[at] == '(' ? at + 1 : none;
}

} // namespace

std::vector<SourceFile> gameSources() {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath("src"))) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") {
            continue;
        }
        SourceFile& file = files.emplace_back(entry.path().lexically_relative(sourcePath("")), "");
        std::ifstream stream(entry.path());
        for (std::string line; std::getline(stream, line);) {
            // A comment line becomes an empty one instead of being removed, which keeps the later
            // line numbers right. Comments behind code on the same line stay in the text.
            file.text += text::trimStart(line).starts_with("//") ? "\n" : line + "\n";
        }
    }
    return files;
}

std::vector<KeyUse> soundKeysIn(const std::vector<SourceFile>& files) {
    std::vector<KeyUse> uses;
    for (const SourceFile& file : files) {
        const bool isCode = file.name.ends_with(".h") || file.name.ends_with(".cpp");
        for (const std::string_view prefix : soundPrefixes) {
            for (const std::size_t at : placesOf(prefix, file.text)) {
                const std::string_view key = wordAt(file.text, at);
                const char opener = at > 0 ? file.text[at - 1] : ' ';
                // Outside C++ files a key may also follow a bracket without quotes. In code, such
                // a word would be an identifier.
                const bool isQuoted = opener == '"' || (opener == '(' && !isCode);
                // A trailing underscore marks a beginning to which the code adds the rest, as in
                // '"MUSIC_" + world'.
                if (isQuoted && !key.ends_with('_') && !namesRadioValue(file.text, at)) {
                    uses.push_back(useAt(file, at, key));
                }
            }
        }
    }
    return uses;
}

std::vector<KeyUse> textKeysIn(const std::vector<SourceFile>& files) {
    constexpr std::string_view type = "TextKey";
    const std::set<std::string> functions = functionsTakingTextKeys(files);
    std::vector<KeyUse> uses;
    for (const SourceFile& file : files) {
        for (const std::string& function : functions) {
            // The bracket in the pattern keeps 'localString' from matching
            // 'localStringInLanguage'.
            for (const std::size_t at : placesOf(function + "(", file.text)) {
                addLiterals(file, at + function.size() + 1, uses);
            }
        }
        for (const std::size_t at : placesOf(type, file.text)) {
            // placesOf does not check what follows, so a longer name that begins with TextKey is
            // ruled out here.
            if (wordAt(file.text, at) == type) {
                addLiterals(file, valueAfterType(file.text, at + type.size()), uses);
            }
        }
    }
    return uses;
}
