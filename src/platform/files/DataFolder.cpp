#include "platform/files/DataFolder.h"

#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

std::string createAndResolve(const std::string& path) {
    Files().createFolder(path);
    std::error_code error;
    std::string resolved = std::filesystem::canonical(path, error);
    if (error) {
        throw FileError("open the data folder", path, error.value());
    }
    return resolved;
}

} // namespace

DataFolder::DataFolder(const std::string& path)
    : root(createAndResolve(path.empty() ? defaultPath() : path)) {
    // The lock ends with the process, so a crash leaves none behind, and programs we start do not inherit it.
    lock = FileDescriptor(::open(pathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!lock || ::access(root.c_str(), W_OK) != 0) {
        throw FileError("write to the data folder", root, errno);
    }
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            throw FileError("the game is already running with the data folder " + root);
        }
        throw FileError("lock the data folder", root, errno);
    }
}

std::string DataFolder::defaultPath() {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/orvel";
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::string(home) + "/.local/share/orvel";
    }
    throw FileError("cannot find a data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

} // namespace platform
