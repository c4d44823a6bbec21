/*
 * Measures how far the device's UTC is from network time and adds that offset to give trusted
 * time. The monitor coroutine drives it: about once a second it applies an offset that has
 * arrived, starts a query if one is due, and half a second later checks whether the device's clock
 * was set. A query asks a single source; success leaves waitingOffset for the monitor, failure
 * sets a cooldown before the next source. isCurrentlyChecking stays set until the offset is
 * applied or dropped, or the query fails, which keeps queries from overlapping. Nothing is asked
 * before bootstrap has run.
 */
#include "state/time/CloudTime.h"

#include "core/config/EnvironmentController.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr std::string_view offsetKey = "ntpTimeOffset";
constexpr double tickSeconds = 0.5;
constexpr double secondsBetweenSources = 2;

// The signals live in a service and not in the component, so listeners can register before a
// CloudTime exists.
struct Delegates {
    Delegates() {
        wentOnline.listen([] { ZDebug::LogGreen("[CloudTime] CloudTime is online."); });
        wentOffline.listen([] { ZDebug::LogRed("[CloudTime] Unreliable time detected, going offline."); });
        manipulated.listen([] { ZDebug::LogRed("[CloudTime] The device clock was changed while offline."); });
    }

    engine::Signal<> wentOnline;
    engine::Signal<> wentOffline;
    engine::Signal<> manipulated;
};

/// Nothing unless the reply is a number of Unix seconds that names a date after 1970.
std::optional<DateTime> timeIn(const platform::HttpResponse& response) {
    // A failed request and a body that is no number both become 0, which the range test rejects.
    // The upper bound keeps the conversion within what DateTime can hold.
    const double seconds = response.succeeded() ? text::toDouble(response.body).value_or(0) : 0;
    if (seconds > 0 && seconds < DateTime::max().unixSeconds()) {
        return DateTime::fromUnixSeconds(seconds);
    }
    return std::nullopt;
}

// Called only after timeIn has found no time, so a response that succeeded must have had an
// unusable body.
std::string_view failureKind(const platform::HttpResponse& response) {
    if (response.error != platform::HttpError::None) {
        return "ConnectionError";
    }
    return response.succeeded() ? "DataProcessingError" : "ProtocolError";
}

} // namespace

double CloudTime::Backoff::next() {
    // The sum is worked out before `second` is overwritten, and `first` receives the old `second`:
    // (1, 1) becomes (1, 2) and gives 2, then (2, 3) gives 3, then (3, 5) gives 5.
    first = std::exchange(second, first + second);
    return second;
}

engine::Ref<CloudTime> CloudTime::instance() {
    CloudTime* existing = SingletonBehaviour::instance();
    return existing ? existing : &engine::Object::create("CloudTime").add<CloudTime>();
}

// The readers make no component: a stray one would hide the one that a scene is about to bring.

DateTime CloudTime::UtcTime() {
    const CloudTime* self = SingletonBehaviour::instance();
    return self ? self->utcTimeWithOffset() : platform::clock().utcNow();
}

bool CloudTime::IsReady() {
    CloudTime* self = SingletonBehaviour::instance();
    if (!self) {
        return false;
    }
    // This can start a query but cannot turn the result true within the same call: timeIsReady is
    // set only in applyWaitingOffset, which the monitor runs.
    self->checkCloudTime();
    return self->timeIsReady;
}

void CloudTime::ReturnFromBackground() {
    CloudTime& self = *instance();
    // The clock is checked before the monitor restarts, because the monitor begins by applying a
    // waiting offset. One measured before the clock was changed has to be dropped first.
    self.checkDeviceClock();
    self.monitorCoroutine.stop();
    self.monitorCoroutine = self.start(self.monitor());
}

engine::Signal<>& CloudTime::CloudTimeWentOnlineDelegate() {
    return engine::service<Delegates>().wentOnline;
}

engine::Signal<>& CloudTime::CloudTimeWentOfflineDelegate() {
    return engine::service<Delegates>().wentOffline;
}

engine::Signal<>& CloudTime::CloudTimeManipulatedDelegate() {
    return engine::service<Delegates>().manipulated;
}

double CloudTime::systemUnixTimestamp() {
    return platform::clock().utcNow().unixSeconds();
}

DateTime CloudTime::utcTimeWithOffset() const {
    return platform::clock().utcNow().addSeconds(ntpTimeOffset);
}

void CloudTime::bootstrap(engine::Action completion) {
    ZDebug::Log("[CloudTime] Starting CloudTime");
    readSources();
    // The last run's offset corrects UtcTime from the start, while timeIsReady stays false until a
    // new one is measured.
    ntpTimeOffset = MathfExtensions::parseDouble(platform::preferences().getString(offsetKey), 0);
    // A cooldown that ends now lets the first query start at once.
    retryCooldown = platform::clock().monotonic();
    guard.emplace(platform::clock());
    // Must be set before the monitor runs, or its first checkCloudTime would return without
    // asking. The completion below does not wait for network time.
    hasBooted = true;
    start(monitor());
    completion();
}

void CloudTime::readSources() {
    const std::string suffix = EnvironmentController::isInChina() ? "_China" : "";
    for (std::size_t index = 0; index < CloudTimeNTPServerList.size(); ++index) {
        // Index 0 reads "CloudTimeNTPServer1", or "CloudTimeNTPServer1_China" with the suffix.
        CloudTimeNTPServerList[index] =
            EnvironmentController::stringForKey(fmt::format("CloudTimeNTPServer{}{}", index + 1, suffix));
    }
    CloudTimeHTTPFallbackEndpoint =
        EnvironmentController::stringForKey("CloudTimeHTTPFallbackEndpoint" + suffix);
}

engine::Routine CloudTime::monitor() {
    while (true) {
        applyWaitingOffset();
        checkCloudTime();
        co_await engine::seconds(tickSeconds);
        checkDeviceClock();
        co_await engine::seconds(tickSeconds);
    }
}

void CloudTime::applyWaitingOffset() {
    if (!waitingOffset) {
        return;
    }
    // Taking the value out empties waitingOffset, so each measurement is applied once.
    ntpTimeOffset = *std::exchange(waitingOffset, std::nullopt);
    ZDebug::Log("[CloudTime] new time offset: {}", text::general(ntpTimeOffset));
    platform::preferences().setString(offsetKey, text::general(ntpTimeOffset));
    timeIsReady = true;
    isCurrentlyChecking = false;
    backoff = {};
    // Emitted last, so a listener that calls IsReady or UtcTime already sees the new state.
    engine::log::exceptionsOf("a trusted clock's listener", [] { CloudTimeWentOnlineDelegate().emit(); });
}

void CloudTime::checkDeviceClock() {
    // A trip also moves the guard's reference, so one change of the clock is handled once. Setting
    // it 10 minutes ahead exceeds the tolerance of 5; setting it 3 ahead does not, but another 3
    // later adds up to 6 and does.
    if (!guard || !guard->trips()) {
        return;
    }
    // An offset that is still waiting may have been measured against the clock as it was.
    if (std::exchange(waitingOffset, std::nullopt)) {
        isCurrentlyChecking = false;
    }
    if (timeIsReady) {
        SetCloudTimeOffline();
    } else {
        engine::log::exceptionsOf("a trusted clock's listener",
                                  [] { CloudTimeManipulatedDelegate().emit(); });
    }
}

void CloudTime::SetCloudTimeOffline() {
    timeIsReady = false;
    // Ends any cooldown, so the next check may ask straight away.
    retryCooldown = platform::clock().monotonic();
    engine::log::exceptionsOf("a trusted clock's listener", [] { CloudTimeWentOfflineDelegate().emit(); });
}

void CloudTime::checkCloudTime() {
    if (timeIsReady || isCurrentlyChecking || !hasBooted) {
        return;
    }
    if (const TimeSpan wait = retryCooldown - platform::clock().monotonic(); wait > TimeSpan::zero()) {
        ZDebug::Log("[CloudTime] CloudTime retry is on cooldown, we'll try again in {} seconds.",
                    wait.totalSeconds());
        return;
    }
    // Set before asking, because an empty endpoint fails within the call and clears the flag
    // again. Setting it afterwards would leave it stuck and stop all further queries.
    isCurrentlyChecking = true;
    ZDebug::Log("[CloudTime] Fetching time");
    askNextSource();
}

void CloudTime::askNextSource() {
    // Counts 3, 2, 1, 0 and wraps to 3; the zero test comes first because the count is unsigned.
    // Server numbers start at 1, so 3 reads index 2. A success does not reset the count: the next
    // query goes on with the following source.
    tryCount = tryCount == 0 ? CloudTimeNTPServerList.size() : tryCount - 1;
    if (tryCount == 0) {
        MakeHttpsTimeRequest();
    } else {
        platform::ntp().query(CloudTimeNTPServerList[tryCount - 1], whileAlive(&CloudTime::ntpDidAnswer));
    }
}

void CloudTime::MakeHttpsTimeRequest() {
    if (CloudTimeHTTPFallbackEndpoint.empty()) {
        ZDebug::LogError("[CloudTime] Last resort URL is empty.");
        // Counts as a failed try, so the round ends and the servers get their turn again after the
        // backoff.
        NtpOrHttpsTimeRequestFailed();
        return;
    }
    platform::http().send({.url = CloudTimeHTTPFallbackEndpoint}, whileAlive(&CloudTime::httpDidAnswer));
}

void CloudTime::ntpDidAnswer(const platform::NtpAnswer& answer) {
    if (answer.utc) {
        NtpOrHttpsTimeRequestSucceeded(*answer.utc);
        return;
    }
    ZDebug::Log("[CloudTime] NtpImpl() failed with exception: {}", answer.errorText);
    NtpOrHttpsTimeRequestFailed();
}

void CloudTime::httpDidAnswer(const platform::HttpResponse& response) {
    if (const auto networkTime = timeIn(response)) {
        NtpOrHttpsTimeRequestSucceeded(*networkTime);
        return;
    }
    ZDebug::Log("[CloudTime] Last resort failed, the player is probably offline. Error type: {}",
                failureKind(response));
    NtpOrHttpsTimeRequestFailed();
}

void CloudTime::NtpOrHttpsTimeRequestSucceeded(DateTime networkTime) {
    // Positive when the device is slow: network 10:00:05 against device 10:00:00 gives 5, which
    // utcTimeWithOffset adds.
    waitingOffset = (networkTime - platform::clock().utcNow()).totalSeconds();
}

void CloudTime::NtpOrHttpsTimeRequestFailed() {
    // At 0 the endpoint was the source that failed, so the whole round has. Failed servers cost 2
    // seconds each; the end of a round costs the next backoff step, 2 seconds the first time and 3
    // the second.
    const bool endsRound = tryCount == 0;
    retryCooldown = platform::clock().monotonic() +
                    TimeSpan::fromSeconds(endsRound ? backoff.next() : secondsBetweenSources);
    isCurrentlyChecking = false;
}
