#pragma once

#include "platform/ads/AdsSdk.h"
#include "platform/attribution/Attribution.h"
#include "platform/backend/BackendClient.h"
#include "platform/crash/CrashReporting.h"
#include "platform/device/AddressOpener.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/OperatingSystem.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/games/GamesService.h"
#include "platform/network/HttpClient.h"
#include "platform/network/NtpClient.h"
#include "platform/network/Reachability.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/push/PushMessaging.h"
#include "platform/review/StoreReview.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SecureStorage.h"
#include "platform/telemetry/PerformanceTuner.h"
#include "platform/time/Clock.h"
#include "platform/update/AppUpdates.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// What a launch, a test or a script may choose. Whatever is left empty comes from the machine.
struct Options {
    std::string dataFolder;
    /// Must outlive the `Platform`.
    const Clock* clock = nullptr;
    /// Must outlive the `Platform`.
    Files* files = nullptr;
    std::optional<DeviceFacts> device;
    /// Must outlive the `Platform`.
    OperatingSystem* operatingSystem = nullptr;
    /// Must outlive the `Platform`.
    GamesService* gamesService = nullptr;
    /// Must outlive the `Platform`.
    AppleSignIn* appleSignIn = nullptr;
    /// Must outlive the `Platform`.
    PushMessaging* pushMessaging = nullptr;
    /// Must outlive the `Platform`.
    AddressOpener* addressOpener = nullptr;
    /// Must outlive the `Platform`.
    Clipboard* clipboard = nullptr;
    /// Taken in place of a random id when the data folder has none yet.
    std::string newDeviceId;

    /// Must outlive the `Platform`. By default the desktop's own, which pop up through `desktopNotifier`.
    LocalNotifications* localNotifications = nullptr;
    /// Must outlive the `Platform`. By default the desktop's notification service.
    DesktopNotifier* desktopNotifier = nullptr;
    /// Holds the notifications' icons, "<name>.svg"; without it they have none.
    std::string notificationIconFolder;
    /// Must outlive the `Platform`.
    StoreReview* storeReview = nullptr;
    /// Must outlive the `Platform`.
    AppUpdates* appUpdates = nullptr;
    /// Must outlive the `Platform`. By default reports go to "crashes" in the data folder.
    CrashReporting* crashReporting = nullptr;
    /// Must outlive the `Platform`. By default telemetry goes to "telemetry.jsonl" in the data folder.
    PerformanceTuner* performanceTuner = nullptr;
    /// The game's version, as crash reports name it.
    std::string appVersion;
};

/// Owns the game's view of the device. One exists at a time; the functions below reach it while it lives.
class Platform {
public:
    /// Throws `FileError`, with one line for the player, when the data folder is unwritable or in use.
    explicit Platform(const Options& options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Call at the start of each frame: delivers network and backend answers, and retries writes that the
    /// disk refused.
    void poll();
    /// Call it now and then while the game is in the background: shows the notifications that fall due.
    void pollInBackground();

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

// Each of these throws `std::logic_error` when there is no `Platform`.

const Clock& clock();
Files& files();
const DataFolder& dataFolder();
Preferences& preferences();
SecureStorage& secureStorage();
const DeviceFacts& device();
OperatingSystem& operatingSystem();
Reachability& reachability();
HttpClient& http();
NtpClient& ntp();
GamesService& gamesService();
/// The games service that the game has made its social service; none until then.
GamesService* activeSocialPlatform();
void setActiveSocialPlatform(GamesService* service);
AppleSignIn& appleSignIn();
PushMessaging& pushMessaging();
AddressOpener& addressOpener();
Clipboard& clipboard();
AdsSdk& ads();
Attribution& attribution();
LocalNotifications& localNotifications();
StoreReview& storeReview();
AppUpdates& appUpdates();
CrashReporting& crashReporting();
PerformanceTuner& performanceTuner();

/// Stays the same when preferences and saves are wiped. It is an anonymous account's only key: never log it.
const std::string& deviceId();

} // namespace platform
