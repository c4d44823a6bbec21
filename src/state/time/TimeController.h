#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "platform/time/DateTime.h"

/// The game's clock service: trusted now, play-time counters, day numbers, countdown texts and the time scale
/// of slow motion. "Local" means trusted now in the device's time zone.
class TimeController : public SingletonBehaviour<TimeController, BootableBehaviour> {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    static constexpr float SecondsInAMinute = 60;
    static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd hh:mm:ss tt";
    static constexpr std::string_view DateTimeFormatSimple = "yyyy-MM-dd";

    static void describe(engine::Type<TimeController>& type);

    /// Null, with an error, when the scenes have none.
    static engine::Ref<TimeController> instance();

    void bootstrap(engine::Action completion) override;
    /// Loads the counters and starts them.
    void bootstrapDidComplete(engine::Action completion) override;

    static DateTime timeNow();

    /// What terrain, enemies and animations multiply their time step by. It is 1 without a controller.
    static float relativeTimeScale();
    float getRelativeTimeScale() const { return timeScale; }
    void setRelativeTimeScale(float scale = 1) { timeScale = scale; }
    void resetRelativeTimeScale() { timeScale = 1; }

    // Counters

    /// Play time over all launches.
    int elapsedRealSeconds() const;
    float elapsedRealMinutes() const;
    /// Play time since this launch.
    float elapsedSessionMinutes() const;
    /// Time in runs since this launch.
    int elapsedLevelSeconds() const;
    /// Game time: time in runs over all launches.
    int elapsedGameSeconds() const;
    float elapsedGameMinutes() const;
    void resetSessionStats();

    int uniqueDaysPlayed = 0;

    // Days

    /// 20240305 on 5 March 2024.
    static int GetIntForDate(DateTime date);
    static int GetTodayInt(TimeSpan offset = {});
    static int GetTodayIntWithoutYear();
    static int GetDaysSinceEpochInt();
    static TimeSpan timeUntilMidnight(bool local);
    static TimeSpan timeUntilLocalMiddayTomorrow();
    /// A random full hour of tomorrow, `maxHour` excluded, by the device's own clock and in local time.
    static DateTime notificationTimeTomorrow(int minHour, int maxHour);
    /// The local form of `date`, put off to 09:00 when it falls before that or after 19:00.
    static DateTime getNextSensibleTimeOfDay(DateTime date);

    // Texts in the player's language

    /// "1d 3h", "2h 05m", and never less than "1m".
    static std::string getTimeUntilTimespanEndsString(TimeSpan span);
    static std::string getTimeUntilString(DateTime date);
    static std::string timeTillEndOfDayString(bool local);
    static std::string howLongAgo(std::string_view dateText);
    static std::string howLongAgo(TimeSpan span);
    static std::string timespanToShortString(TimeSpan span);

    // Dates as text. One that does not parse logs an error and gives the minimum date.

    static DateTime parseDate(std::string_view source, std::string_view format = DateTimeFormat);
    static DateTime parseDateSimple(std::string_view source) {
        return parseDate(source, DateTimeFormatSimple);
    }
    static std::string dateToStandardString(DateTime date);

    // Ad cooldowns, counted in game minutes

    static bool interstitialCooldownHasElapsed();
    static void didShowInterstitial() { resetInterstitialCooldown(); }
    static void resetInterstitialCooldown();
    static bool refillLifeAdCooldownHasElapsed();
    static void resetRefillLifeAdCooldown();
    static bool earnCrystalsAdCooldownHasElapsed();
    static void resetEarnCrystalsAdCooldown();

private:
    void onLateFrame() override;

    void loadCounters();
    void observeRuns();
    void saveTimeStamps();

    // In seconds
    double totalElapsedGameTime = 0;
    double totalElapsedRealTime = 0;
    double totalElapsedSessionTime = 0;
    double totalElapsedLevelTime = 0;
    double timestampCountdown = 45;
    double timestampInterval = 15;

    int lastDayPlayedOn = 0;
    bool isTimingLevel = false;
    bool doIncrement = false;
    float timeScale = 1;
};
