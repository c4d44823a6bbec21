#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

/// What kind of device the game runs on, and how much it can draw. Decided once, on first use.
class DeviceInfo {
public:
    enum class QualityLevel { Low, Medium, High };

    DeviceInfo();

    static const DeviceInfo& sharedDeviceInfo();
    static QualityLevel deviceQuality() { return sharedDeviceInfo().quality; }
    static bool isLowQuality() { return deviceQuality() == QualityLevel::Low; }

    QualityLevel getQualityLevel(std::string_view graphicsName) const;
    static std::string onlyDigits(std::string_view source);
    /// In lower case and without blanks.
    static std::string chipsetName(std::string_view graphicsName);

    static bool isTouchDevice();
    static bool isTablet();
    static bool isTVDevice() { return isFireTV() || isAndroidTV() || sharedDeviceInfo().isAppleTV; }
    static bool isAndroidTV();
    static bool isFireTV();
    static bool isKindle2ndGenCheck();
    static bool isWeakDeviceCheck();
    static bool isLowQualityAndroid();
    /// The engine reads no gamepads.
    static bool gamepadIsPresent() { return false; }

    /// The pixels that nothing covers, which in a window are all of them.
    static engine::Box safeArea();
    static float SafeScreenWidth() { return safeArea().size().x; }
    static float SafeScreenHeight() { return safeArea().size().y; }

    // These two come before `quality`, which is worked out from them.
    bool isKindle2ndGen;
    bool isWeakDevice;
    QualityLevel quality;

    bool isIOS = false;
    bool isGooglePlay = false;
    bool isAmazon = false;
    bool isHuawei = false;
    bool isAppleTV = false;

private:
    void setupPlatform();
};
