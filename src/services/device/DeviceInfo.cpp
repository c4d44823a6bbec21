/*
 * Rates the device Low, Medium or High from the graphics chip's name, and recognises stores,
 * tablets and televisions from the environment's settings, the screen and the model's name. The
 * constructor works out the lasting answers: the model checks run first, then the chip's name is
 * normalised and matched against the known families. The weak-model answer settles the quality
 * only when no chip rule applies. The static checks for touch, tablet and television ask the
 * engine or the platform again on each call.
 */
#include "services/device/DeviceInfo.h"

#include "core/config/EnvironmentController.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "engine/render/Hardware.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"

#include <optional>

namespace {

using enum DeviceInfo::QualityLevel;
using Names = std::initializer_list<std::string_view>;

constexpr float smallestTabletInches = 7;

// Compares whole names, case included, so a model with a prefix or suffix needs an entry of its
// own.
bool modelIsOneOf(Names models) {
    return std::ranges::find(models, platform::device().model) != models.end();
}

// From 600 to 617 a chip is Medium, except 610, and from 618 it is High: "adreno(tm)616" arrives
// here as 616 and gives Medium.
DeviceInfo::QualityLevel adrenoQuality(int number) {
    if (number < 600 || number == 610) {
        return Low;
    }
    return number > 617 ? High : Medium;
}

/// Nothing for a chip that is not known to be slow.
std::optional<DeviceInfo::QualityLevel> chipsetQuality(std::string_view chipset) {
    const int number = MathfExtensions::parseInt(DeviceInfo::onlyDigits(chipset), 0);
    const auto has = [chipset](std::string_view part) { return text::contains(chipset, part); };

    // An Adreno is always decided here, whatever its number. The other families return only for
    // the chips singled out below and otherwise fall through to the empty result.
    if (has("adreno")) {
        return adrenoQuality(number);
    }
    // "mali-g31" gives 31 and is Low. "mali-g76" gives 76 and escapes only if the engine draws on
    // its own thread.
    if (has("mali") && (has("t") || number < 52 || !engine::hardware().drawsOnOwnThread)) {
        return Low;
    }
    if (has("tegra") && has("2")) {
        return Medium;
    }
    if (has("vivente") && number <= 7000) {
        return number <= 2000 ? Low : Medium;
    }
    if (has("powervr") && std::ranges::any_of(Names{"vxd370", "sgx540", "ge8320"}, has)) {
        return Low;
    }
    if (has("powervr") && std::ranges::any_of(Names{"sgx544mp2", "sgx544mp3"}, has)) {
        return Medium;
    }
    return std::nullopt;
}

} // namespace

DeviceInfo::DeviceInfo()
    : isKindle2ndGen(isKindle2ndGenCheck()),
      isWeakDevice(isWeakDeviceCheck()),
      quality(getQualityLevel(engine::hardware().graphicsName)) {
    setupPlatform();
}

const DeviceInfo& DeviceInfo::sharedDeviceInfo() {
    return engine::service<DeviceInfo>();
}

// Runs while the constructor is still filling the object, so it must read the member
// `isWeakDevice` and not go through `sharedDeviceInfo()`.
DeviceInfo::QualityLevel DeviceInfo::getQualityLevel(std::string_view graphicsName) const {
    const std::string chipset = chipsetName(graphicsName);
    ZDebug::Log("[GRAPHICS] chipset found: {}", chipset);
    return chipsetQuality(chipset).value_or(isWeakDevice ? Low : High);
}

// Digits from separate places are joined: "mali-g76mp12" becomes "7612", and a name without digits
// gives an empty string.
std::string DeviceInfo::onlyDigits(std::string_view source) {
    std::string digits(source);
    std::erase_if(digits, std::not_fn(text::isDigit));
    return digits;
}

std::string DeviceInfo::chipsetName(std::string_view graphicsName) {
    return text::replace(text::toLower(graphicsName), " ", "");
}

void DeviceInfo::setupPlatform() {
    const std::string marketplace = EnvironmentController::stringForKey("marketplaceforlinking");
    const bool onAndroid = platform::device().kind == platform::DeviceKind::Android;
    isGooglePlay = marketplace == "google";
    isAmazon = onAndroid && marketplace == "amazon";
    isHuawei = onAndroid && marketplace == "huawei";
}

bool DeviceInfo::isTouchDevice() {
    return engine::hardware().hasTouchScreen;
}

bool DeviceInfo::isTablet() {
    const float dotsPerInch = engine::hardware().dotsPerInch;
    return dotsPerInch > 0 && glm::length(engine::screen::size()) / dotsPerInch >= smallestTabletInches;
}

bool DeviceInfo::isAndroidTV() {
    // A desktop has no system service to ask, which leaves the model's name.
    const bool television =
        text::contains(platform::device().model, "Android TV") || modelIsOneOf({"Google ADT-1"});
    if (television) {
        ZDebug::Log("This is an AndroidTV device (FALLBACK)");
    }
    return television;
}

bool DeviceInfo::isFireTV() {
    return text::contains(platform::device().model, "Amazon AFT");
}

bool DeviceInfo::isKindle2ndGenCheck() {
    return modelIsOneOf({"KFJWA", "KFJWI", "KFTT", "KFOT"});
}

bool DeviceInfo::isWeakDeviceCheck() {
    return modelIsOneOf({"Amazon AFTM", "Amazon KFOT", "Amazon Kindle Fire"});
}

bool DeviceInfo::isLowQualityAndroid() {
    return (sharedDeviceInfo().isAmazon || sharedDeviceInfo().isGooglePlay) && isLowQuality();
}

engine::Box DeviceInfo::safeArea() {
    return {engine::Vec2(0), engine::screen::size()};
}
