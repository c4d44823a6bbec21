#pragma once

#include "platform/Platform.h"
#include "platform/time/ManualClock.h"
#include "support/FakeDeviceServices.h"
#include "support/FakeSignIns.h"
#include "support/FaultyFiles.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <string>
#include <utility>

/// The platform on an empty data folder, with a clock that stands at 2027-01-04 10:00 UTC until it is moved.
class TestPlatform {
public:
    /// A new data folder takes `newDeviceId` as its device's id, or else a random one.
    explicit TestPlatform(std::string newDeviceId = {}) : newDeviceId(std::move(newDeviceId)) { restart(); }

    /// Ends the platform and starts a new one on the same folder and clock.
    void restart() {
        running.reset();
        running.emplace(platform::Options{.dataFolder = folder.path(),
                                          .clock = &clock,
                                          .files = &files,
                                          .device = device,
                                          .gamesService = gamesService,
                                          .appleSignIn = &appleSignIn,
                                          .pushMessaging = &pushMessaging,
                                          .newDeviceId = newDeviceId,
                                          .localNotifications = &notifications,
                                          .storeReview = &storeReview,
                                          .appUpdates = &appUpdates,
                                          .crashReporting = &crashReporting,
                                          .performanceTuner = &performanceTuner});
    }

    void poll() { running->poll(); }

    /// Waits for every HTTP and NTP request and runs the callbacks.
    void finishRequests() {
        platform::http().waitUntilIdle();
        platform::ntp().waitUntilIdle();
        poll();
    }

    TemporaryFolder folder;
    platform::ManualClock clock;
    FaultyFiles files;
    /// A change shows after `restart`.
    platform::DeviceFacts device{.country = "US",
                                 .model = "Test machine",
                                 .operatingSystem = "Linux",
                                 .memoryMegabytes = 4096,
                                 .processorCount = 4};
    /// Off until a test switches them on: then they act as a phone's would.
    FakeStoreSignIn storeSignIn;
    FakeAppleSignIn appleSignIn;
    FakePushMessaging pushMessaging;
    /// A change shows after `restart`.
    platform::GamesService* gamesService = &storeSignIn;
    FakeLocalNotifications notifications;
    FakeStoreReview storeReview;
    FakeAppUpdates appUpdates;
    FakeCrashReporting crashReporting;
    FakePerformanceTuner performanceTuner;

private:
    std::string newDeviceId;
    std::optional<platform::Platform> running;
};
