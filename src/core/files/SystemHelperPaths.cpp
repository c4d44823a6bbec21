/*
 * Builds the paths of the game's folders, takes paths apart and searches folder trees by name.
 * Apart from the searches and `pathIsDirectory`, nothing here checks whether a path exists.
 */
#include "core/files/SystemHelper.h"
#include "platform/Platform.h"

#include <fnmatch.h>

#include <filesystem>

namespace SystemHelper {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> findPath(const std::string& directory, std::string_view searchString,
                                    fs::file_type type) {
    // `fnmatch` would read "[" as the start of a character set, so it is wrapped in a set of its
    // own: "a[1]" becomes "a[[]1]" and matches just that name. FNM_NOESCAPE likewise makes a
    // backslash an ordinary character.
    const std::string pattern = text::replace(searchString, "[", "[[]");
    std::error_code error;
    fs::recursive_directory_iterator entry(directory, fs::directory_options::skip_permission_denied, error);
    // An error while opening or advancing turns the iterator into the end, so the search stops
    // there and finds nothing. The order of entries is unspecified, so which of several matches
    // comes first is not fixed.
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (fnmatch(pattern.c_str(), entry->path().filename().c_str(), FNM_NOESCAPE) == 0 &&
            entry->status(error).type() == type) {
            return entry->path();
        }
    }
    return std::nullopt;
}

} // namespace

std::string documentsDirectory() {
    return platform::dataFolder().path() + '/';
}

std::string documentFilePath(std::string_view lastPathComponent) {
    // An absolute argument replaces the folder instead of being appended to it.
    return fs::path(documentsDirectory()) / lastPathComponent;
}

std::string GetDirectoryNameSafe(std::string_view filePath) {
    // "a/b.txt" gives "a", and a bare "b.txt" gives an empty text, which `writeBytesToFile`
    // refuses when it replaces a file.
    return fs::path(filePath).parent_path();
}

std::string GetFileNameSafe(std::string_view filePath) {
    return fs::path(filePath).filename();
}

std::string streamingAssetsDirectory() {
    return platform::operatingSystem().programFolder() + "/StreamingAssets/";
}

std::string streamingAssetsDirectoryURL() {
    return "file://" + streamingAssetsDirectory();
}

std::string resourcesDirectory() {
    // Has no closing slash, unlike `streamingAssetsDirectory`, so a caller must add one before a
    // file name.
    return platform::operatingSystem().programFolder() + "/Resources";
}

std::string settingsStoreSavePath() {
    return platform::preferences().path();
}

bool pathIsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::optional<std::string> findDirectoryPath(const std::string& directory, std::string_view searchString) {
    return findPath(directory, searchString, fs::file_type::directory);
}

std::optional<std::string> findFilePath(const std::string& directory, std::string_view searchString) {
    return findPath(directory, searchString, fs::file_type::regular);
}

} // namespace SystemHelper
