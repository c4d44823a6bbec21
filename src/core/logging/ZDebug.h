#pragma once

#include "engine/base/Log.h"

#include <optional>
#include <string>
#include <string_view>

/// The game's way into the log: `ZDebug::LogError("[Shop] No item {}", id)`. Any thread may write.
namespace ZDebug {

enum class LogLevel { All, WarningAndAbove, ErrorOnly, None };

/// Main thread only. Nothing is written before the first call, nor after the engine has ended.
void SetLogLevel(LogLevel level);

/// One kind of line. A line that the level hides is never formatted.
struct Channel {
    engine::log::Level severity = engine::log::Level::Info;
    std::string_view color; ///< Six hexadecimal digits, or empty for plain text.

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        if (isOpen()) {
            write(fmt::vformat(format, fmt::make_format_args(args...)));
        }
    }

    bool isOpen() const;

private:
    void write(std::string_view message) const;
};

inline constexpr Channel Log{.severity = engine::log::Level::Info};
inline constexpr Channel LogWarning{.severity = engine::log::Level::Warning};
inline constexpr Channel LogError{.severity = engine::log::Level::Error};

inline constexpr Channel LogRed{.color = "ff4747"};
inline constexpr Channel LogDarkRed{.color = "8b0000"};
inline constexpr Channel LogOrange{.color = "ff7247"};
inline constexpr Channel LogYellow{.color = "ffff47"};
inline constexpr Channel LogGreen{.color = "46eb5d"};
inline constexpr Channel LogLtBlue{.color = "66feff"};
inline constexpr Channel LogBlue{.color = "0099c1"};
inline constexpr Channel LogCornflowerBlue{.color = "6195ed"};
inline constexpr Channel LogPurple{.color = "b366ff"};
inline constexpr Channel LogPink{.color = "ff80fb"};
inline constexpr Channel LogWhite{.color = "ffffff"};
inline constexpr Channel LogSeaFoam{.color = "00ff80"};
inline constexpr Channel LogSalmon{.color = "ff6666"};
inline constexpr Channel LogChartreuse{.color = "afff00"};
inline constexpr Channel LogCarnation{.color = "ff6fcf"};
inline constexpr Channel LogFern{.color = "408000"};

/// The text of a message that may be missing.
template <class T>
std::string StandardFormat(const std::optional<T>& message) {
    return message ? fmt::format("{}", *message) : "null";
}

} // namespace ZDebug
