#pragma once

#include "platform/storage/KeyValueFile.h"

namespace platform {

/// Sign-in credentials, in a file of their own that only its owner can read. Main thread only.
class SecureStorage : public KeyValueFile {
public:
    using KeyValueFile::KeyValueFile;
};

} // namespace platform
