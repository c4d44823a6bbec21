#include "platform/files/Files.h"

#include "platform/files/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(std::string_view verb, const std::string& path, int errorNumber = errno) {
    throw FileError(verb, path, errorNumber);
}

bool meansMissing(int errorNumber) {
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

FileDescriptor openFile(const std::string& path, int flags) {
    // Without O_NONBLOCK, a pipe that stands in a file's place would hang the game.
    return FileDescriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR));
}

void writeAndSync(const std::string& path, std::string_view bytes, int flags) {
    const FileDescriptor file = openFile(path, O_WRONLY | O_CREAT | flags);
    if (!file) {
        fail("write", path);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            fail("write", path);
        }
    }
    if (::fsync(file.get()) != 0) {
        fail("write", path);
    }
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

} // namespace

FileError::FileError(std::string_view verb, std::string_view path, int errorNumber)
    : runtime_error(
          fmt::format("cannot {} {}: {}", verb, path, std::generic_category().message(errorNumber))) {}

std::optional<std::string> Files::read(const std::string& path, std::size_t limit) const {
    const FileDescriptor file = openFile(path, O_RDONLY);
    if (!file) {
        if (meansMissing(errno)) {
            return std::nullopt;
        }
        fail("read", path);
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(file.get(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            fail("read", path);
        }
        if (bytes.size() > limit) {
            fail("read", path, EFBIG);
        }
    }
    return bytes;
}

std::optional<FileInfo> Files::info(const std::string& path) const {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        if (meansMissing(errno)) {
            return std::nullopt;
        }
        fail("examine", path);
    }
    const DateTime modified = DateTime::fromUnixSeconds(static_cast<double>(status.st_mtim.tv_sec)) +
                              TimeSpan::fromTicks(status.st_mtim.tv_nsec / 100);
    return FileInfo{.size = status.st_size, .modifiedUtc = modified, .isFolder = S_ISDIR(status.st_mode)};
}

std::vector<std::string> Files::list(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator();
         entry.increment(error)) {
        if (std::error_code vanished; entry->is_regular_file(vanished)) {
            paths.push_back(entry->path());
        }
    }
    if (error) {
        fail("list", folder, error.value());
    }
    std::ranges::sort(paths);
    return paths;
}

std::int64_t Files::freeSpace(const std::string& path) const {
    std::error_code error;
    const fs::space_info space = fs::space(path, error);
    if (error) {
        fail("measure the disk of", path, error.value());
    }
    return static_cast<std::int64_t>(space.available);
}

void Files::writeAtomically(const std::string& path, std::string_view bytes, std::string_view temporaryName) {
    const fs::path folder = folderOf(path);
    const std::string temporary = temporaryName.empty() ? path + ".tmp" : (folder / temporaryName).string();
    try {
        write(temporary, bytes);
        rename(temporary, path);
    } catch (const FileError&) {
        try {
            remove(temporary);
        } catch (const FileError&) {
            // The first failure is the one to report, and the next write reuses the leftover.
        }
        throw;
    }
    syncFolder(folder);
}

void Files::write(const std::string& path, std::string_view bytes) {
    writeAndSync(path, bytes, O_TRUNC);
}

void Files::append(const std::string& path, std::string_view bytes) {
    writeAndSync(path, bytes, O_APPEND);
}

void Files::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fail("rename", from);
    }
}

void Files::remove(const std::string& path) {
    if (std::remove(path.c_str()) != 0 && !meansMissing(errno)) {
        fail("remove", path);
    }
}

void Files::removeRecursively(const std::string& path) {
    std::error_code error;
    // A link is removed, not followed.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        for (fs::directory_iterator entry(path, error); entry != fs::directory_iterator();
             entry.increment(error)) {
            removeRecursively(entry->path());
        }
    }
    remove(path);
}

void Files::createFolder(const std::string& path) {
    fs::path reached;
    for (const fs::path& part : fs::path(path)) {
        reached /= part;
        if (::mkdir(reached.c_str(), S_IRWXU) != 0) {
            const int reason = errno;
            if (std::error_code unknown; !fs::is_directory(reached, unknown)) {
                fail("create the folder", path, reason == EEXIST ? ENOTDIR : reason);
            }
        }
    }
}

void Files::syncFolder(const std::string& path) {
    const FileDescriptor folder = openFile(path, O_RDONLY | O_DIRECTORY);
    // EINVAL comes from file systems that have no way to sync a folder.
    if (!folder || (::fsync(folder.get()) != 0 && errno != EINVAL)) {
        fail("sync", path);
    }
}

} // namespace platform
