#pragma once

#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A time server's time, or why there is none.
struct NtpAnswer {
    std::optional<DateTime> utc;
    std::string errorText;
};

/// Asks one server over UDP and IPv4. Blocks for the name's look-up and for at most `timeout` after it.
NtpAnswer queryNtpServer(const std::string& host, std::uint16_t port, TimeSpan timeout);

} // namespace platform
