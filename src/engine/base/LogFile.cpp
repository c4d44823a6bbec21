#include "engine/base/LogFile.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace engine::log {
namespace {

constexpr std::size_t mostWaiting = 1000;
// The file that comes before the current one, and no more.
constexpr std::size_t filesKept = 1;

spdlog::level::level_enum levelOf(Level level) {
    switch (level) {
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    default:
        return spdlog::level::info;
    }
}

} // namespace

// The listener is the last member, so it is the first gone and never hears a line into a half-made file.
LogFile::LogFile() : listener([this](Level level, std::string_view text) { keep(level, text); }) {}

LogFile::~LogFile() = default;

void LogFile::open(const std::string& path, std::size_t boundBytes) {
    std::shared_ptr<spdlog::logger> opened;
    try {
        opened = std::make_shared<spdlog::logger>(
            "log", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, boundBytes, filesKept));
    } catch (const spdlog::spdlog_ex& fault) {
        error("The log cannot be kept in {}: {}", path, fault.what());
        return;
    }
    // A time of day to the millisecond, then the line as the terminal shows it.
    opened->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
    opened->set_level(spdlog::level::trace);
    // Each line reaches the file at once, so that a crash keeps the lines before it.
    opened->flush_on(spdlog::level::trace);
    // A full disk loses lines, which is better than a log of complaints that the log cannot be written.
    opened->set_error_handler([](const std::string&) {});
    const std::scoped_lock lock(mutex);
    for (const auto& [level, text] : std::exchange(waiting, {})) {
        opened->log(levelOf(level), "{}{}", prefixOf(level), text);
    }
    file = std::move(opened);
}

void LogFile::keep(Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (file) {
        file->log(levelOf(level), "{}{}", prefixOf(level), text);
    } else if (waiting.size() < mostWaiting) {
        waiting.emplace_back(level, text);
    }
}

} // namespace engine::log
