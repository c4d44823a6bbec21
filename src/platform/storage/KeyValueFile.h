#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Files;

/// A map of texts that is on the disk after every change, in a checksummed file and a backup beside it.
///
/// The backup is brought up to date right after the file. If it stayed one change behind, damage would cost
/// the newest key however long ago that was written. Disk failures are logged, never thrown: the values stay
/// in memory until `flush` or the next change gets them out.
class KeyValueFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Loads the file, or the backup when the file is damaged or missing, and mends the other copy.
    KeyValueFile(Files& files, std::string path);

    const std::string& path() const { return mainPath; }

    std::optional<std::string> get(std::string_view key) const;
    void set(std::string_view key, std::string_view value);
    /// From both copies, and any damaged copy that was set aside goes too.
    void remove(std::string_view key);

    /// Also erases the backup and any damaged copy that was set aside.
    void removeAll();

    /// Writes what an earlier failure left unwritten. True when both copies are up to date.
    bool flush();

private:
    void load();
    void save();
    void forgetDamagedCopies();

    Files& files;
    std::string mainPath;
    std::string backupPath;
    Entries entries;
    bool saveFailed = false;
};

} // namespace platform
