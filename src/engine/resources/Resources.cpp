/*
 * Looks up content paths in a shared list of folders, newest first. `locate` and `read` stop at
 * the first folder that has the file, while `readEach` and `list` visit them all. Nothing is
 * cached, so each call asks the disk again.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Services.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine::resources {
namespace {

namespace fs = std::filesystem;

struct ContentFolders {
    std::vector<fs::path> newestFirst;
};

std::vector<fs::path>& folders() {
    return service<ContentFolders>().newestFirst;
}

// Compares whole path elements: "a/../b" is refused, but "a..b" passes. Absolute paths must go
// too, as joining one to a folder with `/` would drop the folder.
bool staysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

} // namespace

void addFolder(std::string folder) {
    folders().insert(folders().begin(), std::move(folder));
}

std::optional<std::string> locate(std::string_view path) {
    for (const fs::path& folder : folders()) {
        std::error_code error;
        if (staysInside(path) && fs::is_regular_file(folder / path, error)) {
            return folder / path;
        }
    }
    return std::nullopt;
}

namespace {

// An empty file gives an empty string, and only one that can't be opened gives nothing.
std::optional<std::string> readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace

std::optional<std::string> read(std::string_view path) {
    const std::optional<std::string> found = locate(path);
    return found ? readFile(*found) : std::nullopt;
}

std::vector<std::string> readEach(std::string_view path) {
    std::vector<std::string> copies;
    if (!staysInside(path)) {
        return copies;
    }
    // Runs backwards through the newest-first list, so that later folders can add to earlier ones.
    for (auto folder = folders().rbegin(); folder != folders().rend(); ++folder) {
        std::error_code error;
        if (fs::is_regular_file(*folder / path, error)) {
            if (auto contents = readFile(*folder / path)) {
                copies.push_back(std::move(*contents));
            }
        }
    }
    return copies;
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
    if (!staysInside(folder)) {
        return {};
    }
    // The set sorts the paths and merges those found in several folders.
    std::set<std::string> paths;
    for (const fs::path& root : folders()) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            // Taken relative to the root and not to `folder`, so a result plus `extension` can go
            // straight to `read`: "Loc/EN.json" is listed as "Loc/EN".
            const std::string path = entry.path().lexically_relative(root);
            if (path.ends_with(extension) && entry.is_regular_file(error)) {
                paths.insert(path.substr(0, path.size() - extension.size()));
            }
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace engine::resources
