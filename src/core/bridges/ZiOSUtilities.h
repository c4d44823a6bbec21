#pragma once

#include "core/logging/ZDebug.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Questions for iOS. Shared code asks them on every system; elsewhere each answers "no" or "unknown".
struct ZiOSUtilities {
    static bool isIosMusicPlaying() { return false; }
    static bool tryRequestAppStoreReview() { return false; }
    static bool canRequestAppStoreReview() { return false; }
    static bool canOpenURL(std::string_view) { return false; }
    static bool canOpenDodgyURL() { return false; }
    static std::optional<std::string> getMobileCountryCode() { return std::nullopt; }
    static std::optional<std::string> getDeviceLocaleCode() { return std::nullopt; }
    static std::int64_t GetFreeStorageSpace() { return -1; }
    static std::int64_t GetFreeStorageSpaceMB() { return -1; }
};

/// The badge on the app's icon, which only iOS has.
struct ZiOSLocalNotifications {
    static void resetLocalNotificationBadge() {
        ZDebug::LogBlue("[ZiOSLocalNotifications] resetLocalNotificationBadge.");
    }
};
