/*
 * Counts play time and keeps the totals in the player's saved state. bootstrapDidComplete loads
 * the totals and starts the counting; from then on each late frame adds its time, and a countdown
 * regularly writes the totals back with the current time and the day count. Notifications about
 * runs switch the run counters on and off. The time of day comes from CloudTime, while the
 * counters add up frame times and so do not depend on the device's date.
 */
#include "state/time/TimeController.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"

#include <algorithm>

namespace {

constexpr std::string_view elapsedKey = "tce";
constexpr std::string_view elapsedRealKey = "tcre";
constexpr std::string_view lkgTimeStampkey = "tclkg";
constexpr std::string_view timestampKey = "ts1";
constexpr std::string_view lastDayKey = "ldp";
constexpr std::string_view daysPlayedKey = "dpo";

/// A save may hold any number, or none that makes sense.
int wholeSeconds(double seconds) {
    // Negative numbers and NaN fail the comparison and give 0. The cap comes before the cast
    // because casting a double beyond the range of int is undefined: 3e9 gives 2147483647.
    return seconds > 0 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : 0;
}

float minutes(double seconds) {
    return static_cast<float>(seconds / TimeController::SecondsInAMinute);
}

} // namespace

void TimeController::describe(engine::Type<TimeController>& type) {
    type.base<BootableBehaviour>();
    type.field("timestampCountdown", &TimeController::timestampCountdown);
    type.field("timestampInterval", &TimeController::timestampInterval);
}

engine::Ref<TimeController> TimeController::instance() {
    // The qualified name reaches the base class's lookup; a plain instance() would call this
    // function again.
    const engine::Ref<TimeController> found = SingletonBehaviour::instance();
    if (!found) {
        ZDebug::LogError("[TimeController] Could not locate a TimeController object. "
                         "You have to have exactly one TimeController in the scene.");
    }
    return found;
}

void TimeController::bootstrap(engine::Action completion) {
    needsCompletion = true;
    completion();
}

void TimeController::bootstrapDidComplete(engine::Action completion) {
    // Until now onLateFrame has returned early. Without that gate the countdown could write zero
    // totals over the saved ones before they are loaded.
    doIncrement = true;
    loadCounters();
    observeRuns();
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}

void TimeController::loadCounters() {
    totalElapsedGameTime = GameStateController::playerDoubleForKey(elapsedKey);
    totalElapsedRealTime = GameStateController::playerDoubleForKey(elapsedRealKey);
    // Session and level time start from zero at each load, while the two totals above carry on
    // from the save.
    totalElapsedSessionTime = 0;
    totalElapsedLevelTime = 0;
    lastDayPlayedOn = GameStateController::playerIntForKey(lastDayKey);
    uniqueDaysPlayed = GameStateController::playerIntForKey(daysPlayedKey);
    isTimingLevel = false;
}

void TimeController::observeRuns() {
    NotificationServer::addObserver(this, "GameDidStartNotification", [this] { isTimingLevel = true; });
    NotificationServer::addObserver(this, "GameDidEndNotification", [this] { isTimingLevel = false; });
    NotificationServer::addObserver(this, "StartNewTimeScale", [this](const engine::Value& scale) {
        // A notification without a value means normal speed.
        setRelativeTimeScale(scale.empty() ? 1 : scale.as<float>());
    });
    NotificationServer::addObserver(*this, "ResetNewTimeScale", &TimeController::resetRelativeTimeScale);
}

void TimeController::onLateFrame() {
    if (!doIncrement) {
        return;
    }
    const double step = engine::time::delta();
    totalElapsedRealTime += step;
    totalElapsedSessionTime += step;
    // Real and session time also run outside runs; level and game time advance only between the
    // start and end notifications.
    if (isTimingLevel) {
        totalElapsedLevelTime += step;
        totalElapsedGameTime += step;
    }
    timestampCountdown -= step;
    if (timestampCountdown < 0) {
        // With the default values the first save comes after about 45 seconds and later ones about
        // 15 apart. The countdown restarts from the full interval, so an overshoot is not carried
        // over.
        timestampCountdown = timestampInterval;
        saveTimeStamps();
    }
}

void TimeController::saveTimeStamps() {
    const DateTime now = timeNow();
    // The last known good time moves only while the offset has been measured in this run. Asking
    // also starts a query if one is due, so saving helps the clock to recover.
    if (CloudTime::IsReady()) {
        GameStateController::setPlayerDateTimeForKey(lkgTimeStampkey, now);
    } else {
        ZDebug::LogGreen(
            "[TimeController] We are offline, relying on system time and not setting a new last known good");
    }
    GameStateController::setPlayerDateTimeForKey(timestampKey, now);
    // Whole seconds are stored, so a total of 125.8 continues from 125 after a restart.
    GameStateController::setPlayerIntForKey(elapsedKey, elapsedGameSeconds());
    GameStateController::setPlayerIntForKey(elapsedRealKey, elapsedRealSeconds());

    // Only a later day counts, so setting the clock back adds nothing: after day 19787, day 19786
    // is ignored and 19788 adds one. A gap of several days also adds just one.
    if (const int today = GetDaysSinceEpochInt(); today > lastDayPlayedOn) {
        lastDayPlayedOn = today;
        GameStateController::setPlayerIntForKey(lastDayKey, today);
        GameStateController::setPlayerIntForKey(daysPlayedKey, ++uniqueDaysPlayed);
    }
}

platform::DateTime TimeController::timeNow() {
    return CloudTime::UtcTime();
}

float TimeController::relativeTimeScale() {
    // Uses the base lookup because a missing controller is allowed here; this class's own
    // instance() would log an error.
    const TimeController* self = SingletonBehaviour::instance();
    return self ? self->timeScale : 1;
}

int TimeController::elapsedRealSeconds() const {
    return wholeSeconds(totalElapsedRealTime);
}

float TimeController::elapsedRealMinutes() const {
    return minutes(totalElapsedRealTime);
}

float TimeController::elapsedSessionMinutes() const {
    return minutes(totalElapsedSessionTime);
}

int TimeController::elapsedLevelSeconds() const {
    return wholeSeconds(totalElapsedLevelTime);
}

int TimeController::elapsedGameSeconds() const {
    return wholeSeconds(totalElapsedGameTime);
}

float TimeController::elapsedGameMinutes() const {
    return minutes(totalElapsedGameTime);
}

void TimeController::resetSessionStats() {
    // This also restarts the grace period for interstitials, which is measured in session minutes.
    totalElapsedSessionTime = 0;
    NotificationServer::postNotification("ResetSessionStats");
}
