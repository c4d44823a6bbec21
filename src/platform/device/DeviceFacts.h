#pragma once

#include <string>

namespace platform {

enum class DeviceKind { Desktop, Android };

/// What the operating system tells about the machine and its user's locale.
struct DeviceFacts {
    /// A lower-case ISO 639 code; English when the locale names none.
    std::string language = "en";
    /// The locale's upper-case ISO 3166 code; empty when it names none.
    std::string country;
    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int processorCount = 1;
    DeviceKind kind = DeviceKind::Desktop;

    static DeviceFacts ofThisMachine();
};

} // namespace platform
