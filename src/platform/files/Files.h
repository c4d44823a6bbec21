#pragma once

#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A file operation failed. The message is one line that names the path and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Reads "cannot <verb> <path>: <the text of the errno value>".
    FileError(std::string_view verb, std::string_view path, int errorNumber);
};

struct FileInfo {
    std::int64_t size = 0;
    DateTime modifiedUtc;
    bool isFolder = false;
};

/// The disk. Every operation throws `FileError` when it fails, and only the owner may read what is created.
///
/// The steps that change the disk are virtual, so that a test can make each one fail.
class Files {
public:
    static constexpr std::size_t defaultReadLimit = std::size_t{64} << 20;

    virtual ~Files() = default;

    /// The file's bytes, or nothing when it does not exist. A file over `limit` bytes is a failure.
    std::optional<std::string> read(const std::string& path, std::size_t limit = defaultReadLimit) const;

    /// Nothing when `path` does not exist.
    std::optional<FileInfo> info(const std::string& path) const;
    bool exists(const std::string& path) const { return info(path).has_value(); }

    /// The paths of the files (not folders) directly in `folder`, sorted.
    std::vector<std::string> list(const std::string& folder) const;

    /// The bytes that can still be written to the disk that holds `path`.
    std::int64_t freeSpace(const std::string& path) const;

    /// Replaces the file so that a crash or failure at any moment leaves either the old or the new contents.
    /// `temporaryName` is a file name in the same folder; by default it is the file's own plus ".tmp".
    void writeAtomically(const std::string& path, std::string_view bytes,
                         std::string_view temporaryName = {});

    /// Rewrites the file in place and waits for the disk. A failure may leave it partly written.
    virtual void write(const std::string& path, std::string_view bytes);
    virtual void append(const std::string& path, std::string_view bytes);

    /// Replaces any file at `to` in one step.
    virtual void rename(const std::string& from, const std::string& to);

    /// Removes a file or an empty folder. A missing one is no failure.
    virtual void remove(const std::string& path);
    void removeRecursively(const std::string& path);

    /// Makes the folder and its missing parents.
    void createFolder(const std::string& path);

    /// Waits until the folder's new, renamed and removed entries are on the disk.
    virtual void syncFolder(const std::string& path);
};

} // namespace platform
