/*
 * Passes questions about the device to the platform layer. Most go through `ask`, which runs them
 * inside `attempt` and returns a fallback if they fail; requests use `attempt` alone, as they have
 * no answer. The data path and the locale's country are read directly, without that guard.
 */
#include "core/bridges/AndroidUtils.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"

using platform::operatingSystem;
using platform::Permission;

namespace AndroidUtils {
namespace {

// Catches `std::runtime_error` and the types derived from it, among them `std::system_error` and
// so file system errors.
void attempt(std::string_view operation, const auto& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        engine::log::error("[AndroidUtils] {} - Error: {}", operation, error.what());
    }
}

template <class T>
T ask(std::string_view operation, T answerOnFailure, const auto& question) {
    // Overwritten only if the question returns, so a throw leaves the fallback in place.
    T answer = std::move(answerOnFailure);
    attempt(operation, [&] { answer = question(); });
    return answer;
}

bool has(std::string_view operation, Permission permission) {
    return ask(operation, false, [=] { return operatingSystem().hasPermission(permission); });
}

void request(std::string_view operation, Permission permission) {
    attempt(operation, [=] { operatingSystem().requestPermission(permission); });
}

} // namespace

bool CanRotate() {
    return ask("CanRotate", true, [] { return operatingSystem().screenRotates(); });
}

bool HasReadPermission() {
    return has("HasReadPermission", Permission::ReadStorage);
}

void RequestReadPermission() {
    request("RequestReadPermission", Permission::ReadStorage);
}

bool HasWritePermission() {
    return has("HasWritePermission", Permission::WriteStorage);
}

void RequestWritePermission() {
    request("RequestWritePermission", Permission::WriteStorage);
}

bool HasCameraPermission() {
    return has("HasCameraPermission", Permission::Camera);
}

void RequestCameraPermission() {
    request("RequestCameraPermission", Permission::Camera);
}

void StartAndroidSettings() {
    attempt("StartAndroidSettings", [] { operatingSystem().openAppSettings(); });
}

std::string GetInternalDataPath() {
    return platform::dataFolder().path();
}

int GetRunningSDK() {
    return ask("GetRunningSDK", 0, [] { return operatingSystem().androidSdkLevel(); });
}

bool IsAppInstalled(std::string_view applicationId) {
    return ask("IsAppInstalled", false, [=] {
        // Thrown only to reach the log in `attempt`; the caller then gets the fallback, false,
        // just as when the query itself fails.
        if (!operatingSystem().isAppInstalled(applicationId)) {
            throw std::runtime_error(fmt::format("{} is not installed", applicationId));
        }
        return true;
    });
}

std::int64_t GetFreeStorageSpace() {
    // The type is spelled out because a plain -1 would make the answer an `int`, too small for 2
    // GiB or more.
    return ask<std::int64_t>("GetFreeStorageSpace", -1,
                             [] { return platform::files().freeSpace(platform::dataFolder().path()); });
}

std::int64_t GetFreeStorageSpaceMB() {
    const std::int64_t bytes = GetFreeStorageSpace();
    // Failure is tested first because -1 / 1048576 is 0, which would read as a full disk. Other
    // results round down: 5242880 bytes give 5, and 1048575 give 0.
    return bytes < 0 ? -1 : bytes / (1024 * 1024);
}

std::optional<std::string> GetNetworkCountryIso() {
    return ask<std::optional<std::string>>("GetNetworkCountryIso", std::nullopt,
                                           [] { return operatingSystem().networkCountry(); });
}

std::optional<std::string> GetDeviceLocaleCode() {
    // An empty country becomes no value, so callers have a single case to test.
    const std::string& country = platform::device().country;
    return country.empty() ? std::nullopt : std::optional(country);
}

} // namespace AndroidUtils
