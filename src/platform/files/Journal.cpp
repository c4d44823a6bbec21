#include "platform/files/Journal.h"

#include "platform/Platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

void Journal::addLine(std::string_view line) {
    const std::string bytes = std::string(line) + '\n';
    if (const auto info = files().info(path); info && info->size + std::ssize(bytes) > limit) {
        files().rename(path, path + ".old");
    }
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (!file) {
        throw FileError("open", path, errno);
    }
    const off_t end = ::lseek(file.get(), 0, SEEK_END);
    if (const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        written != std::ssize(bytes)) {
        const int reason = written < 0 ? errno : ENOSPC;
        // Half a line would spoil the next one too.
        [[maybe_unused]] const int ignored = ::ftruncate(file.get(), end);
        throw FileError("append to", path, reason);
    }
}

void Journal::sync() {
    // Appending through `Files` waits for the disk, also when there is nothing to add.
    files().append(path, "");
}

} // namespace platform
