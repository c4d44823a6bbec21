#pragma once

#include "platform/storage/KeyValueFile.h"

namespace platform {

/// The secret name of this installation. It has a file of its own, since the game wipes preferences and
/// saves.
class DeviceId {
public:
    /// Without a stored id, stores `newId`, or 32 random hexadecimal digits when that is empty.
    DeviceId(Files& files, std::string path, const std::string& newId);

    const std::string& text() const { return id; }

    /// Writes the id if a disk failure left it unwritten.
    bool flush() { return file.flush(); }

private:
    KeyValueFile file;
    std::string id;
};

} // namespace platform
