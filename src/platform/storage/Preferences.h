#pragma once

#include "platform/storage/KeyValueFile.h"

namespace platform {

/// Small typed settings that outlive the process. Each change is on the disk when the call returns.
///
/// A key holds one value of one type; reading it as another type answers the fallback. Main thread only.
class Preferences {
public:
    /// Its file in the data folder.
    static constexpr std::string_view fileName = "preferences";

    Preferences(Files& files, std::string path) : file(files, std::move(path)) {}

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool has(std::string_view key) const { return file.get(key).has_value(); }
    void remove(std::string_view key) { file.remove(key); }

    /// Erases the backup copy too, so that no later recovery brings a value back.
    void removeAll() { file.removeAll(); }

    /// Writes what a disk failure left unwritten; true when nothing is left. `Platform` does this regularly.
    bool flush() { return file.flush(); }

    const std::string& path() const { return file.path(); }

private:
    KeyValueFile file;
};

} // namespace platform
