#pragma once

#include "platform/files/FileDescriptor.h"

#include <string>
#include <string_view>

namespace platform {

/// The folder that holds the player's data, locked against a second instance for as long as this lives.
class DataFolder {
public:
    /// Makes the folder when it is missing; an empty `path` means `defaultPath`.
    /// Throws `FileError`, with one line for the player, when the folder is unwritable or in use.
    explicit DataFolder(const std::string& path);

    /// "orvel" in $XDG_DATA_HOME, or in ~/.local/share without it.
    static std::string defaultPath();

    /// Absolute, without a closing slash.
    const std::string& path() const { return root; }
    std::string pathOf(std::string_view name) const { return root + '/' + std::string(name); }

private:
    std::string root;
    FileDescriptor lock;
};

} // namespace platform
