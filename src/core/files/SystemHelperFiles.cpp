/*
 * Wraps the platform's file operations so that a refusal by the disk ends as a log line and a
 * neutral result. Most functions pass their work to `attempt`, which catches the error, and those
 * that need a real file ask `fileInfo` first. Text is decoded by its byte-order mark while
 * reading. A path that cannot be removed goes through a retry, then a rename, and its new name is
 * kept in the preferences until `deleteZombieFiles` runs.
 */
#include "core/files/SystemHelper.h"
#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "core/text/Unicode.h"
#include "platform/Platform.h"

#include <cerrno>

using platform::FileError;
using platform::files;

namespace SystemHelper {
namespace {

constexpr std::string_view zombieListKey = "testwall_to_delete_later";
constexpr std::string_view zombieSeparator = ",";

/// False, with an error in the log, when the disk refuses.
bool attempt(std::string_view operation, const auto& action) {
    // Only `FileError` is caught; any other exception passes through to the caller.
    try {
        action();
        return true;
    } catch (const FileError& error) {
        engine::log::error("[SystemHelper] {} error: {}", operation, error.what());
        return false;
    }
}

/// Nothing unless there is a file, rather than a folder, at the path.
std::optional<platform::FileInfo> fileInfo(std::string_view operation, const std::string& filePath) {
    std::optional<platform::FileInfo> info;
    attempt(operation, [&] { info = files().info(filePath); });
    // A missing path, a folder and a failed query all look the same to the caller; only the
    // failure leaves a log line.
    return info && !info->isFolder ? info : std::nullopt;
}

// `highByte` is the place of the high byte in each pair, 0 or 1, and `1 - highByte` is the low
// one. The bytes 41 00 with `highByte` 1 give 0x0041, the letter A. An odd last byte is dropped.
std::string fromUtf16Bytes(std::string_view bytes, std::size_t highByte) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // Without the cast to an unsigned byte, a `char` above 0x7F could be negative and spoil
        // the bits of the other half.
        units += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[highByte]) << 8 |
                                       static_cast<std::uint8_t>(bytes[1 - highByte]));
    }
    return text::fromUtf16(units);
}

std::string decodeText(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return bytes.substr(3);
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return fromUtf16Bytes(bytes.substr(2), 1);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return fromUtf16Bytes(bytes.substr(2), 0);
    }
    // Without a mark the bytes are returned as they are.
    return bytes;
}

std::string temporaryFileName() {
    const std::string id = guid();
    // Eight digits, a dot and three digits, drawn anew for each write, so two writes are very
    // unlikely to share a temporary file.
    return id.substr(0, 8) + '.' + id.substr(id.size() - 3);
}

std::string_view kindOf(const std::string& path) {
    return pathIsDirectory(path) ? "Directory" : "File";
}

void recordZombie(const std::string& path) {
    // The list would split such a path, and its pieces name other files.
    if (text::contains(path, zombieSeparator)) {
        return;
    }
    const std::string list = platform::preferences().getString(zombieListKey);
    platform::preferences().setString(zombieListKey,
                                      list.empty() ? path : list + std::string(zombieSeparator) + path);
}

void setAside(const std::string& path) {
    const std::string newPath = fmt::format("{}_{}", path, platform::clock().localNow().ticks());
    // Recorded before the rename: if the program stops in between, the list names a path that does
    // not exist, which `removePath` merely logs. The other order could leave a renamed file that
    // no list mentions.
    recordZombie(newPath);
    // The kind has to be looked up before the rename, while something still stands at the old
    // path.
    ZDebug::Log("Rename {}: {}", kindOf(path), path);
    attempt("removePath", [&] { files().rename(path, newPath); });
}

} // namespace

std::optional<std::string> stringWithContentsOfFile(const std::string& filePath) {
    constexpr std::string_view operation = "stringWithContentsOfFile";
    std::optional<std::string> bytes;
    // The query comes first because it turns away folders and missing files.
    if (!fileInfo(operation, filePath) || !attempt(operation, [&] { bytes = files().read(filePath); })) {
        return std::nullopt;
    }
    // The file can disappear between the query and the read, which is not treated as an error.
    if (!bytes) {
        ZDebug::Log("[SystemHelper] Did not find file (This message is harmless). Error: {} has gone",
                    filePath);
        return std::nullopt;
    }
    std::string contents = decodeText(std::move(*bytes));
    // A file that holds nothing but a byte-order mark also counts as empty.
    return contents.empty() ? std::nullopt : std::optional(std::move(contents));
}

bool writeStringToFile(const std::string& filePath, std::string_view data) {
    return attempt("writeStringToFile", [&] { files().write(filePath, data); });
}

bool saveStringToFile(std::string_view data, const std::string& filePath) {
    // When the folder cannot be made, the write is not tried.
    return attempt("saveStringToFile", [&] { files().createFolder(GetDirectoryNameSafe(filePath)); }) &&
           writeStringToFile(filePath, data);
}

bool writeBytesToFile(const std::string& filePath, std::string_view data, bool append) {
    if (!append && GetDirectoryNameSafe(filePath).empty()) {
        engine::log::error("[SystemHelper] writeBytesToFile failed to get directory from filePath: {}",
                           filePath);
        return false;
    }
    return attempt("writeBytesToFile", [&] {
        // This makes the player's data folder, not the folder of `filePath`; a caller who writes
        // elsewhere has to see to that folder itself.
        files().createFolder(platform::dataFolder().path());
        if (append) {
            files().append(filePath, data);
        } else {
            files().writeAtomically(filePath, data, temporaryFileName());
        }
    });
}

void deleteFileAtPath(const std::string& filePath) {
    // A missing file is passed over silently, and a folder is never removed here.
    if (fileInfo("deleteFileAtPath", filePath)) {
        attempt("deleteFileAtPath", [&] { files().remove(filePath); });
    }
}

bool fileExists(const std::string& filePath) {
    return fileInfo("fileExists", filePath).has_value();
}

void moveFile(const std::string& filePathOriginal, const std::string& filePathNew) {
    attempt("moveFile", [&] { files().rename(filePathOriginal, filePathNew); });
}

std::vector<std::string> getFiles(const std::string& path) {
    std::vector<std::string> paths;
    // A failure leaves the list empty, just like a folder without files.
    attempt("getFiles", [&] { paths = files().list(path); });
    return paths;
}

std::int64_t getFileSize(const std::string& filePath) {
    const auto info = fileInfo("getFileSize", filePath);
    return info ? info->size : -1;
}

platform::DateTime getLastModifiedDate(const std::string& filePath) {
    const auto info = fileInfo("getLastModifiedDate", filePath);
    return info ? platform::clock().toLocal(info->modifiedUtc) : platform::DateTime::min();
}

std::string getReadErrorForFile(const std::string& filePath) {
    // Does not use `attempt`, because here the error's message is the answer and nothing is
    // logged.
    try {
        const auto bytes = files().read(filePath);
        if (!bytes) {
            // Builds the error by hand so that a missing file is worded like any other read
            // failure.
            return FileError("read", filePath, ENOENT).what();
        }
        return bytes->empty() ? "Zero length file" : "";
    } catch (const FileError& error) {
        return error.what();
    }
}

void removePath(const std::string& path, bool secondTry) {
    try {
        if (files().exists(path)) {
            ZDebug::Log("Remove {}: {}", kindOf(path), path);
            files().removeRecursively(path);
        } else {
            ZDebug::Log("Path does not exist: {}", path);
        }
    } catch (const FileError& error) {
        ZDebug::Log("Remove Path FAIL: {} [second try? {}]", error.what(), text::flag(secondTry));
        // The first failure calls this function once more with `secondTry` set, and the second one
        // sets the path aside, so the recursion ends after one step. A caller who passes true
        // skips the retry.
        if (secondTry) {
            setAside(path);
        } else {
            removePath(path, true);
        }
    }
}

void deleteZombieFiles() {
    const std::string list = platform::preferences().getString(zombieListKey);
    if (list.empty()) {
        return;
    }
    ZDebug::Log("Removing Zombie Files: {}", list);
    // The list is cleared before the loop, because a path that resists again is renamed and
    // recorded anew by `removePath`. Clearing it afterwards would lose those new entries.
    platform::preferences().remove(zombieListKey);
    for (const std::string& path : text::split(list, zombieSeparator, text::EmptyPieces::Drop)) {
        removePath(path);
    }
}

} // namespace SystemHelper
