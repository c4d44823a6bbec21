#pragma once

#include "engine/base/Log.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine::log {

/// Keeps every line of the log, of any level, in a file of bounded size for as long as it lives. When the
/// file would pass the bound it becomes "<stem>.1<extension>", replacing the one before, and a new file
/// begins, so that the two hold the latest lines and never more than twice the bound. Lines written before
/// `open` wait for it, the first thousand of them.
class LogFile {
public:
    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Appends to the file at `path`, beginning with the lines that waited. A file that cannot be opened is
    /// logged as an error, and the lines go on to the terminal's rules alone.
    void open(const std::string& path, std::size_t boundBytes);

private:
    void keep(Level level, std::string_view text);

    std::mutex mutex; // Any thread may log while the main thread opens the file.
    std::shared_ptr<spdlog::logger> file;
    std::vector<std::pair<Level, std::string>> waiting;
    Listener listener;
};

} // namespace engine::log
