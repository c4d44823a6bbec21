#include "content/FileRules.h"

#include "content/SourceKeys.h"
#include "core/json/GenericsJSONParser.h"
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "support/SourceFolder.h"

#include <set>

namespace {

using engine::resources::list;
using Words = std::set<std::string>;

/// Folders whose templates the game takes as a whole and picks from by their own names, or all of.
constexpr std::string_view takenWhole[] = {
    "Templates/Pieces",  // the pieces that levels name, by their file names
    "Templates/Effects", // the particle pool's effects, by their file names
    "Templates/Worlds",  // each world's scenery, chosen by the art of the row
    "Audio",             // the sound banks
};

/// Paths that the code pieces together, with "*" for a word that the content or the code writes out.
constexpr std::string_view pathFamilies[] = {
    "Scenes/*",                         // Scenes::add and its kin take a scene's name
    "Art/Characters/*/portrait",        // portraitOf, by the character's template
    "Art/Characters/*/portrait_defeat", //
    "Art/Map/Path/*/dot",               // MapRoad, for each of its worlds
    "Art/Map/Path/*/road",              //
    "Art/Map/Path/*/verge",             //
    "Art/Notifications/*",              // the reminders' icons
};

void addWord(std::string_view word, Words& words) {
    word = text::trim(word);
    if (word.starts_with('@')) {
        word.remove_prefix(1);
    }
    // A key of a track: "0.45:Art/Sea/Pieces/sandbar_3".
    if (const std::size_t colon = word.find(':');
        colon != std::string_view::npos &&
        word.substr(0, colon).find_first_not_of("0123456789.") == std::string_view::npos) {
        word.remove_prefix(colon + 1);
    }
    if (word.empty()) {
        return;
    }
    const std::string lower = text::toLower(word);
    words.insert(lower);
    // A run of numbered frames: "Art/Sea/Movers/crab_1..4".
    const std::size_t dots = lower.find("..");
    const std::size_t digits = lower.find_last_not_of("0123456789", dots - 1) + 1;
    if (dots != std::string::npos && dots > digits) {
        const int first = std::atoi(lower.c_str() + digits);
        const int last = std::atoi(lower.c_str() + dots + 2);
        for (int frame = first; frame <= last && last - first < 100; ++frame) {
            words.insert(lower.substr(0, digits) + std::to_string(frame));
        }
    }
}

/// Each of the words of a value that may list several: "a, b" or "a b".
void addWordsOf(std::string_view value, Words& words) {
    std::string spaced(value);
    std::ranges::replace_if(
        spaced, [](char each) { return each == ',' || std::isspace(static_cast<unsigned char>(each)); }, ' ');
    for (const std::string& word : text::split(spaced, " ")) {
        addWord(word, words);
    }
}

std::string withoutComments(std::string_view source) {
    std::string kept;
    for (std::size_t at = 0; at < source.size();) {
        const std::size_t open = source.find("<!--", at);
        kept += source.substr(at, open - at);
        const std::size_t close = open == std::string_view::npos ? open : source.find("-->", open);
        at = close == std::string_view::npos ? source.size() : close + 3;
    }
    return kept;
}

/// The values of a template's attributes and the texts between its tags.
void addWordsOfTemplate(std::string_view source, Words& words) {
    const std::string markup = withoutComments(source);
    for (std::size_t at = 0; at < markup.size(); ++at) {
        const char quote = markup[at];
        if ((quote == '"' || quote == '\'') && at > 0 && markup[at - 1] == '=') {
            const std::size_t close = markup.find(quote, at + 1);
            addWordsOf(std::string_view(markup).substr(at + 1, close - at - 1), words);
            at = close == std::string::npos ? markup.size() : close;
        } else if (quote == '>') {
            const std::size_t close = markup.find('<', at + 1);
            addWordsOf(std::string_view(markup).substr(at + 1, close - at - 1), words);
        }
    }
}

void addWordsOfJson(const JsonValue& value, Words& words) {
    if (const std::string* text = value.asString()) {
        addWordsOf(*text, words);
    } else if (const JsonArray* array = value.asArray()) {
        for (const JsonValue& item : *array) {
            addWordsOfJson(item, words);
        }
    } else if (const JsonObject* object = value.asObject()) {
        for (const auto& [key, item] : *object) {
            addWord(key, words);
            addWordsOfJson(item, words);
        }
    }
}

/// The literals of the code, whole.
void addWordsOfCode(std::string_view code, Words& words) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '\'') {
            at = code.find('\'', at + (code.substr(at + 1, 1) == "\\" ? 3 : 2));
        } else if (code[at] == '"') {
            std::size_t close = at + 1;
            while (close < code.size() && code[close] != '"') {
                close += code[close] == '\\' ? 2 : 1;
            }
            addWord(code.substr(at + 1, close - at - 1), words);
            at = close;
        }
        if (at == std::string_view::npos) {
            return;
        }
    }
}

/// Every word that the content's templates and data, and the game's code, write out, in lower case.
Words wordsOfTheGame() {
    Words words;
    // Every folder's copy, since one laid over the game may leave out what the game's own copy names.
    for (const std::string& path : list("", ".xml")) {
        for (const std::string& copy : engine::resources::readEach(path + ".xml")) {
            // A panel names itself, which reaches nothing.
            Words own;
            addWordsOfTemplate(copy, own);
            own.erase(text::toLower(path));
            words.merge(own);
        }
    }
    for (const std::string& path : list("", ".json")) {
        for (const std::string& copy : path.starts_with("Loc/")
                                           ? std::vector<std::string>()
                                           : engine::resources::readEach(path + ".json")) {
            addWordsOfJson(GenericsJSONParser::JsonDecode(copy), words);
        }
    }
    for (const SourceFile& file : gameSources()) {
        addWordsOfCode(file.text, words);
    }
    return words;
}

bool isReached(const std::string& path, std::string_view extension, const Words& words) {
    const std::string lower = text::toLower(path);
    if (words.contains(lower)) {
        return true;
    }
    if (extension == ".xml" && std::ranges::any_of(takenWhole, [&](std::string_view folder) {
            return lower.starts_with(text::toLower(folder) + "/");
        })) {
        return true;
    }
    return std::ranges::any_of(pathFamilies, [&](std::string_view family) {
        const std::string pattern = text::toLower(family);
        const std::string_view prefix = std::string_view(pattern).substr(0, pattern.find('*'));
        const std::string_view suffix = std::string_view(pattern).substr(pattern.find('*') + 1);
        if (lower.size() <= prefix.size() + suffix.size() || !lower.starts_with(prefix) ||
            !lower.ends_with(suffix)) {
            return false;
        }
        const std::string word = lower.substr(prefix.size(), lower.size() - prefix.size() - suffix.size());
        return !text::contains(word, "/") && words.contains(word);
    });
}

} // namespace

void everyFileIsReached() {
    everyFileIsReached(sourcePath("content"));
}

void everyFileIsReached(const std::filesystem::path& folder) {
    const Words words = wordsOfTheGame();
    const std::pair<std::string_view, std::string_view> kinds[] = {{"Art", ".svg"},       {"Art", ".png"},
                                                                   {"Templates", ".xml"}, {"UI", ".xml"},
                                                                   {"Scenes", ".xml"},    {"Audio", ".xml"}};
    for (const auto& [kind, extension] : kinds) {
        for (const std::string& path : list(kind, extension)) {
            if (std::filesystem::exists(folder / (path + std::string(extension))) &&
                !isReached(path, extension, words)) {
                engine::log::error("{}{}: nothing in the game names it", path, extension);
            }
        }
    }
}
