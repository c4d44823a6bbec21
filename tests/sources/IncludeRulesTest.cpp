/*
 * Walks every .h and .cpp file under src/, reads the include lines with a regular expression and
 * asks Rules whether the file's top folder may include each one. A refusal comes back as a
 * sentence, an allowed include as an empty optional, and breaches() turns the refusals into
 * messages with path and line. One test reports what the real tree breaks; the other runs Rules on
 * a fixed table, so a mistake in the rules shows even when the tree keeps them. Both depend on the
 * order of the names in ORVEL_GAME_FOLDERS.
 */
#include "support/SourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// Who may include whom under src/. The libraries `engine`, `platform` and `server` cannot see the game. A
// game subsystem's header includes only subsystems that come before it in the build's list, so that the
// subsystems form layers; its sources may include any of them. Outside libraries stay behind the libraries
// and the development tools, but for glm and fmt, and for the command line, which the programs in `app`
// parse.
namespace {

namespace fs = std::filesystem;

struct Include {
    // The text between the delimiters, as written in the file; for a quoted include the rules take
    // its first part as a folder of src/.
    std::string path;
    bool angled = false;
    int line = 0;
};

// Splits the comma-separated list and keeps its order, which rank() turns into layers. For
// "core,state" the first comma is at 4, so "core" is taken and start becomes 5; the next find
// gives npos, min() cuts it to 10, "state" is taken, and start = 11 ends the loop.
std::vector<std::string> gameFolders() {
    std::vector<std::string> folders;
    std::string list = ORVEL_GAME_FOLDERS;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::vector<Include> includesOf(const fs::path& file) {
    // Group 1 tells the two kinds of include apart and group 2 is the path. Only blanks may stand
    // before the #, so an include commented out with // is not found.
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (std::smatch match; std::regex_search(text, match, directive)) {
            found.push_back({match[2], match[1] == "<", line});
        }
    }
    return found;
}

std::string topFolder(std::string_view path) {
    // Without a slash find() gives npos and the whole text comes back, so a file directly in src/
    // counts as a folder of its own name.
    return std::string(path.substr(0, path.find('/')));
}

/// The standard library, the C library and the operating system, which every folder may include.
bool isSystemHeader(std::string_view header) {
    // The whole header must match. "optional" passes as a plain lower-case name, while
    // "pugixml.hpp" fails at its dot and "SDL.h" is not among the listed .h names.
    static const std::regex system(
        R"(^([a-z_]+|c[a-z]+|(fnmatch|malloc|unistd|signal|errno|fcntl|time)\.h|sys/.+))");
    return std::regex_match(header.begin(), header.end(), system);
}

class Rules {
public:
    /// What a file of `folder` may not include, or nothing when the include is allowed.
    std::optional<std::string> breach(const std::string& folder, bool isHeader,
                                      const Include& include) const {
        // The brackets decide which set of rules applies: angled means an outside header, quoted
        // means a path from src/. A project header in angle brackets would be judged as an outside
        // one.
        if (include.angled) {
            return outsideBreach(folder, include.path);
        }
        const std::string target = topFolder(include.path);
        // The order of the checks from here on matters: each one relies on the earlier ones having
        // returned. With this one gone, engine could not include its own headers.
        if (folder == "app" || target == folder) {
            return std::nullopt;
        }
        const auto allowed = [&](std::initializer_list<std::string_view> folders) {
            return std::ranges::find(folders, target) != folders.end();
        };
        if (folder == "engine") {
            return "engine cannot see " + target;
        }
        // Server may use platform but platform may not use server, since only engine and platform
        // are listed and a folder's own files have passed above.
        if (folder == "platform" || folder == "server") {
            return allowed({"engine", "platform"}) ? std::nullopt
                                                   : std::optional(folder + " cannot see " + target);
        }
        if (allowed({"engine", "platform"})) {
            return std::nullopt;
        }
        if (folder == "devtools") {
            return isGame(target) ? std::nullopt : std::optional(folder + " cannot see " + target);
        }
        // Here the including file is taken to belong to the game. A quoted path without a folder,
        // such as "Clock.h", is refused too, because its target is then "Clock.h", which no
        // subsystem is called.
        if (!isGame(target)) {
            return "the game cannot see " + target;
        }
        // Only headers are held to the order: a source of core may include screens, but a header
        // of core may not include state. Equal ranks cannot occur, as the same folder was let
        // through above.
        if (isHeader && rank(target) > rank(folder)) {
            return "a header of " + folder + " cannot include the later " + target +
                   "; declare what it needs";
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> outsideBreach(const std::string& folder, std::string_view header) const {
        const bool library =
            folder == "engine" || folder == "platform" || folder == "server" || folder == "devtools";
        const bool everywhere =
            isSystemHeader(header) || header.starts_with("glm/") || header.starts_with("fmt/");
        const bool commandLine = folder == "app" && header.starts_with("CLI/");
        if (library || everywhere || commandLine) {
            return std::nullopt;
        }
        return "an outside library's header belongs in engine, platform, server or devtools";
    }

    bool isGame(const std::string& folder) const { return std::ranges::find(game, folder) != game.end(); }
    // A folder missing from the list gets the list's size, which ranks it after all the
    // subsystems, so its headers may include any of them.
    long rank(const std::string& folder) const { return std::ranges::find(game, folder) - game.begin(); }

    std::vector<std::string> game = gameFolders();
};

std::vector<std::string> breaches() {
    const fs::path source = sourcePath("src");
    const Rules rules;
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) {
            continue;
        }
        // The generic form has forward slashes on every platform, and topFolder() looks for
        // nothing else.
        const std::string relative = fs::relative(file, source).generic_string();
        for (const Include& include : includesOf(file)) {
            if (const auto breach = rules.breach(topFolder(relative), file.extension() == ".h", include)) {
                found.push_back("src/" + relative + ":" + std::to_string(include.line) + ": " + include.path +
                                ": " + *breach);
            }
        }
    }
    return found;
}

TEST(IncludeRules, EverySourceIncludesOnlyWhatItsFolderMaySee) {
    const std::vector<std::string> found = breaches();
    // ADD_FAILURE does not stop the test, so one run lists all the breaches.
    for (const std::string& breach : found) {
        ADD_FAILURE() << breach;
    }
}

TEST(IncludeRules, TellTheLayersAndLibrariesApart) {
    const Rules rules;
    struct Case {
        std::string folder;
        bool isHeader;
        Include include;
        bool allowed;
    };
    // The entries that leave out `angled` are quoted includes. The rows for core and state hold
    // only while core comes before both state and screens in the build's list.
    const Case cases[] = {
        {"engine", true, {"platform/time/Clock.h"}, false},
        {"platform", false, {"engine/base/Log.h"}, true},
        {"platform", false, {"core/files/FileSystem.h"}, false},
        {"server", false, {"backend/PlayFabController.h"}, false},
        {"core", true, {"state/GameStateController.h"}, false},
        {"state", true, {"core/files/FileSystem.h"}, true},
        {"core", false, {"screens/panels/PanelManager.h"}, true},
        {"screens", false, {"server/Server.h"}, false},
        {"screens", false, {"app/Game.h"}, false},
        {"devtools", true, {"screens/panels/PanelManager.h"}, true},
        {"run", false, {"SDL.h", true}, false},
        {"run", false, {"glm/vec2.hpp", true}, true},
        {"run", false, {"optional", true}, true},
        {"app", false, {"CLI/CLI.hpp", true}, true},
        {"app", false, {"pugixml.hpp", true}, false},
        {"engine", false, {"pugixml.hpp", true}, true},
    };
    for (const Case& test : cases) {
        // breach() returns a value when it refuses, hence the negation.
        EXPECT_EQ(!rules.breach(test.folder, test.isHeader, test.include), test.allowed)
            << test.folder << (test.isHeader ? " header" : " source") << " including " << test.include.path;
    }
}

} // namespace
