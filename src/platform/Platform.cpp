/*
 * Builds the device services once and lends them out through free functions. `Parts` owns or
 * refers to each service, taking the one from the options or else its own default. The constructor
 * publishes the finished `Parts` in `runningParts`, which the accessors read through `running()`,
 * and the destructor withdraws it. In between, `poll` drives the network, the ads, the due
 * notifications and the repeated writes.
 */
#include "platform/Platform.h"

#include "platform/device/DeviceId.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/FreedesktopNotifier.h"
#include "platform/time/SystemClock.h"

#include <stdexcept>

namespace platform {

// Members are initialised in the order of their declaration, whatever the order of the list in the
// constructor. Anything that another member needs must therefore be declared above it, and it is
// also destroyed later.
struct Platform::Parts {
    explicit Parts(const Options& options)
        : clock(options.clock ? *options.clock : systemClock),
          files(options.files ? *options.files : disk),
          dataFolder(options.dataFolder),
          preferences(files, dataFolder.pathOf(Preferences::fileName)),
          secureStorage(files, dataFolder.pathOf("credentials")),
          deviceId(files, dataFolder.pathOf("device-id"), options.newDeviceId),
          device(options.device ? *options.device : DeviceFacts::ofThisMachine()),
          operatingSystem(options.operatingSystem ? *options.operatingSystem : desktop),
          gamesService(options.gamesService ? *options.gamesService : noGamesService),
          appleSignIn(options.appleSignIn ? *options.appleSignIn : noAppleSignIn),
          pushMessaging(options.pushMessaging ? *options.pushMessaging : noPushMessaging),
          addressOpener(options.addressOpener ? *options.addressOpener : desktopOpener),
          clipboard(options.clipboard ? *options.clipboard : desktopClipboard),
          desktopNotifications(clock, options.desktopNotifier ? *options.desktopNotifier : freedesktop,
                               options.notificationIconFolder),
          localNotifications(options.localNotifications ? *options.localNotifications : desktopNotifications),
          storeReview(options.storeReview ? *options.storeReview : noStoreReview),
          appUpdates(options.appUpdates ? *options.appUpdates : noAppUpdates),
          localCrashReports(dataFolder.pathOf("crashes"), options.appVersion),
          crashReporting(options.crashReporting ? *options.crashReporting : localCrashReports),
          localTelemetry(clock, dataFolder.pathOf("telemetry.jsonl")),
          performanceTuner(options.performanceTuner ? *options.performanceTuner : localTelemetry) {
        // Asks again at each ad request, so a connection that comes or goes is noticed.
        // `reachability` is declared below `ads`, but exists by the time this body runs.
        ads.setReachable([this] { return reachability.isReachable(); });
    }

    void retryFailedWrites() {
        preferences.flush();
        secureStorage.flush();
        deviceId.flush();
    }

    // The defaults are built even when an option replaces them. They stand first because the
    // references below may bind to them.
    SystemClock systemClock;
    Files disk;
    OperatingSystem desktop;
    GamesService noGamesService;
    AppleSignIn noAppleSignIn;
    PushMessaging noPushMessaging;
    AddressOpener desktopOpener;
    Clipboard desktopClipboard;
    FreedesktopNotifier freedesktop{"Orvel"};
    StoreReview noStoreReview;
    AppUpdates noAppUpdates;

    const Clock& clock;
    Files& files;
    DataFolder dataFolder;
    Preferences preferences;
    SecureStorage secureStorage;
    DeviceId deviceId;
    // A copy, unlike the references around it, so the facts given in the options need not outlive
    // the platform.
    DeviceFacts device;
    OperatingSystem& operatingSystem;
    GamesService& gamesService;
    GamesService* activeSocialPlatform = nullptr;
    AppleSignIn& appleSignIn;
    PushMessaging& pushMessaging;
    AddressOpener& addressOpener;
    Clipboard& clipboard;
    // Exists even when the options supply other local notifications, since both poll functions
    // call it directly.
    DesktopNotifications desktopNotifications;
    LocalNotifications& localNotifications;
    StoreReview& storeReview;
    AppUpdates& appUpdates;
    LocalCrashReports localCrashReports;
    CrashReporting& crashReporting;
    LocalTelemetry localTelemetry;
    PerformanceTuner& performanceTuner;
    AdsSdk ads;
    Attribution attribution;
    Reachability reachability;
    NtpClient ntp{clock, reachability};
    // `http` has to stand between `reachability`, which it uses, and `backend`, which uses it.
    HttpClient http{reachability};
    BackendClient backend{http, reachability, clock};

    TimeSpan nextRetry;
};

namespace {

constexpr TimeSpan retryInterval = TimeSpan::fromSeconds(1);

// Owns nothing; it points at the `Parts` held by the one `Platform`, and is null before and after
// its life.
Platform::Parts* runningParts = nullptr;

Platform::Parts& running() {
    if (!runningParts) {
        throw std::logic_error("no platform::Platform exists; a test makes one with TestPlatform");
    }
    return *runningParts;
}

} // namespace

Platform::Platform(const Options& options) {
    if (runningParts) {
        throw std::logic_error("a platform::Platform exists already");
    }
    parts = std::make_unique<Parts>(options);
    // Set only after `Parts` is complete, so the accessors throw while it is being built. If
    // building it throws, this stays null and another `Platform` can be made.
    runningParts = parts.get();
}

Platform::~Platform() {
    // The last attempt to write what is still pending, made while the files and the stores exist.
    parts->retryFailedWrites();
    // An in-process handler that is still running may use the accessors until its thread has been joined.
    parts.reset();
    runningParts = nullptr;
}

void Platform::poll() {
    parts->http.poll();
    parts->backend.poll();
    parts->ntp.poll();
    parts->ads.poll();
    parts->desktopNotifications.deliverDue();
    if (const TimeSpan now = parts->clock.monotonic(); now >= parts->nextRetry) {
        // Counts from now, not from the missed deadline, so a long pause causes one retry and no
        // burst: due at 5.0 s but polled at 7.3 s, the next comes at 8.3 s. The monotonic clock
        // keeps changes to the wall time out of it.
        parts->nextRetry = now + retryInterval;
        parts->retryFailedWrites();
    }
}

void Platform::pollInBackground() {
    // Network answers, ads and failed writes wait for the next `poll`.
    parts->desktopNotifications.deliverDue();
}

const Clock& clock() {
    return running().clock;
}

Files& files() {
    return running().files;
}

const DataFolder& dataFolder() {
    return running().dataFolder;
}

Preferences& preferences() {
    return running().preferences;
}

SecureStorage& secureStorage() {
    return running().secureStorage;
}

const DeviceFacts& device() {
    return running().device;
}

OperatingSystem& operatingSystem() {
    return running().operatingSystem;
}

Reachability& reachability() {
    return running().reachability;
}

HttpClient& http() {
    return running().http;
}

BackendClient& backend() {
    return running().backend;
}

NtpClient& ntp() {
    return running().ntp;
}

GamesService& gamesService() {
    return running().gamesService;
}

GamesService* activeSocialPlatform() {
    // Null until the game sets one; `gamesService()` is independent of it and always refers to a
    // service.
    return running().activeSocialPlatform;
}

void setActiveSocialPlatform(GamesService* service) {
    running().activeSocialPlatform = service;
}

AppleSignIn& appleSignIn() {
    return running().appleSignIn;
}

PushMessaging& pushMessaging() {
    return running().pushMessaging;
}

AddressOpener& addressOpener() {
    return running().addressOpener;
}

Clipboard& clipboard() {
    return running().clipboard;
}

AdsSdk& ads() {
    return running().ads;
}

Attribution& attribution() {
    return running().attribution;
}

LocalNotifications& localNotifications() {
    return running().localNotifications;
}

StoreReview& storeReview() {
    return running().storeReview;
}

AppUpdates& appUpdates() {
    return running().appUpdates;
}

CrashReporting& crashReporting() {
    return running().crashReporting;
}

PerformanceTuner& performanceTuner() {
    return running().performanceTuner;
}

const std::string& deviceId() {
    // The reference points into the running `Parts`, so it must not be kept beyond the life of the
    // `Platform`.
    return running().deviceId.text();
}

} // namespace platform
