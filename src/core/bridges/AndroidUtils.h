#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Questions about the device, answered by `platform::OperatingSystem`.
///
/// None throws: a failure is logged, whatever the log level, and answered with a neutral value.
namespace AndroidUtils {

/// True after a failure, so that rotation stays allowed.
bool CanRotate();

bool HasReadPermission();
bool HasWritePermission();
bool HasCameraPermission();
void RequestReadPermission();
void RequestWritePermission();
void RequestCameraPermission();
void StartAndroidSettings();

std::string GetInternalDataPath();
int GetRunningSDK();

/// An app that is not installed is logged as an error too.
bool IsAppInstalled(std::string_view applicationId);

/// -1 after a failure.
std::int64_t GetFreeStorageSpace();
std::int64_t GetFreeStorageSpaceMB();

std::optional<std::string> GetNetworkCountryIso();

/// The country of the device's locale.
std::optional<std::string> GetDeviceLocaleCode();

} // namespace AndroidUtils
