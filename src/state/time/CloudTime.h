#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "state/time/DeviceClockGuard.h"

namespace platform {
struct HttpResponse;
struct NtpAnswer;
} // namespace platform

/// The trusted clock: the device's UTC plus an offset measured against network time.
///
/// It asks time servers 3, 2 and 1 and then an HTTP endpoint, round after round, until one answers. Meanwhile
/// it goes by the last run's offset. Answers arrive on the main thread, so nothing here needs a lock.
class CloudTime : public SingletonBehaviour<CloudTime, BootableBehaviour> {
public:
    static void describe(engine::Type<CloudTime>& type) { type.base<BootableBehaviour>(); }

    /// The scene's component; one is made when there is none.
    static engine::Ref<CloudTime> instance();

    /// Trusted now, whether or not the clock is ready.
    static platform::DateTime UtcTime();
    /// True once an offset has been measured in this run. While that is not so, asking starts a query.
    static bool IsReady();
    static void ReturnFromBackground();

    // Listen with a `whileAlive` callback, or remove the listener again.

    /// A measured offset has been applied.
    static engine::Signal<>& CloudTimeWentOnlineDelegate();
    static engine::Signal<>& CloudTimeWentOfflineDelegate();
    /// The device's clock was changed while there was no network time to correct it.
    static engine::Signal<>& CloudTimeManipulatedDelegate();

    static constexpr platform::DateTime epoc() { return platform::DateTime::unixEpoch(); }
    /// By the device's clock.
    static double systemUnixTimestamp();

    void bootstrap(engine::Action completion) override;

    platform::DateTime utcTimeWithOffset() const;
    /// Starts a query unless the clock is ready, one is running or the last one failed too recently.
    void checkCloudTime();
    /// Distrusts the offset until it has been measured again.
    void SetCloudTimeOffline();

private:
    /// The seconds to wait after each failed round: 2, 3, 5, 8, 13...
    struct Backoff {
        double first = 1;
        double second = 1;

        double next();
    };

    void onPause() override { monitorCoroutine.stop(); }

    void readSources();
    engine::Routine monitor();
    void applyWaitingOffset();
    void checkDeviceClock();

    void askNextSource();
    void MakeHttpsTimeRequest();
    void ntpDidAnswer(const platform::NtpAnswer& answer);
    void httpDidAnswer(const platform::HttpResponse& response);
    void NtpOrHttpsTimeRequestSucceeded(platform::DateTime networkTime);
    void NtpOrHttpsTimeRequestFailed();

    std::array<std::string, 3> CloudTimeNTPServerList;
    std::string CloudTimeHTTPFallbackEndpoint;

    bool hasBooted = false;
    bool timeIsReady = false;
    /// A query is running, or its offset has yet to be applied.
    bool isCurrentlyChecking = false;
    /// The number of the server asked last; 0 for the endpoint.
    std::size_t tryCount = 0;
    /// No query starts before this. It is on the monotonic clock, so setting the date back delays nothing.
    platform::TimeSpan retryCooldown;
    Backoff backoff;

    /// In seconds.
    double ntpTimeOffset = 0;
    std::optional<double> waitingOffset;

    std::optional<DeviceClockGuard> guard;
    /// The monitor of the last return from the background. The boot's own never stops.
    engine::RoutineHandle monitorCoroutine;
};
