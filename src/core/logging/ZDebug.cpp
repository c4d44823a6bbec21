#include "core/logging/ZDebug.h"

#include "engine/base/Services.h"

#include <atomic>

namespace ZDebug {
namespace {

// Worker threads log too and may not touch services, so only the level's lifetime is a service.
std::atomic<LogLevel> currentLevel = LogLevel::None;

struct LevelLifetime {
    ~LevelLifetime() { currentLevel = LogLevel::None; }
};

} // namespace

void SetLogLevel(LogLevel level) {
    engine::service<LevelLifetime>();
    currentLevel = level;
}

bool Channel::isOpen() const {
    switch (currentLevel.load(std::memory_order_relaxed)) {
    case LogLevel::All:
        return true;
    case LogLevel::WarningAndAbove:
        return severity >= engine::log::Level::Warning;
    case LogLevel::ErrorOnly:
        return severity == engine::log::Level::Error;
    default:
        return false;
    }
}

void Channel::write(std::string_view message) const {
    if (color.empty()) {
        engine::log::write(severity, message);
    } else {
        engine::log::write(severity, fmt::format("<color=#{}>{}</color>", color, message));
    }
}

} // namespace ZDebug
