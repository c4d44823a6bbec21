#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A file of lines that cannot fill the disk. At its limit it becomes "<path>.old", replacing the one before.
///
/// Adding a line does not wait for the disk, so it may be done in the middle of play. Failures throw
/// `FileError`.
class Journal {
public:
    explicit Journal(std::string path, std::int64_t limitBytes = 256 * 1024)
        : path(std::move(path)), limit(limitBytes) {}

    void addLine(std::string_view line);
    /// Waits until every line is on the disk.
    void sync();

private:
    std::string path;
    std::int64_t limit;
};

} // namespace platform
