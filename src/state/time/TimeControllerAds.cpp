/*
 * Decides whether enough game time has passed to offer an ad again. Each of the three kinds is a
 * constant AdCooldown naming its interval setting and its save keys, and the public methods
 * forward to it. Game minutes advance only during runs, so neither waiting in a menu nor changing
 * the device's date shortens a cooldown. A TimeController must exist, since its instance is used
 * without a null check.
 */
#include "core/config/EnvironmentController.h"
#include "core/text/Numbers.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"

namespace {

/// The least game time between two ads of one kind.
struct AdCooldown {
    std::string_view intervalSetting;
    std::string_view gameTimeKey;
    std::string_view dateKey;

    float minutesSinceShown() const {
        return TimeController::instance()->elapsedGameMinutes() -
               GameStateController::playerFloatForKey(gameTimeKey);
    }

    bool hasElapsed() const {
        // An interval met exactly counts as elapsed. Shown at minute 12 and asked at 15.5, 3.5
        // minutes have passed: enough for an interval of 3, not for 4.
        return EnvironmentController::floatForKey(intervalSetting) <= minutesSinceShown();
    }

    void reset() const {
        // The date is saved alongside, but hasElapsed goes by the game minutes alone.
        GameStateController::setPlayerDateTimeForKey(dateKey, TimeController::timeNow());
        GameStateController::setPlayerFloatForKey(gameTimeKey,
                                                  TimeController::instance()->elapsedGameMinutes());
    }
};

constexpr AdCooldown interstitial{"interstitial minutes interval", "tc_interstitial_lastshown_gametime",
                                  "tc_interstitial_lastshown_datetime"};
constexpr AdCooldown refillLife{"refill life with ad minutes interval", "tc_refillad_lastshown_gametime",
                                "tc_refillad_lastshown_datetime"};
constexpr AdCooldown earnCrystals{"earn crystals with ad minutes interval",
                                  "tc_earncrystals_lastshown_gametime", "tc_earncrystals_lastshown_datetime"};

} // namespace

bool TimeController::interstitialCooldownHasElapsed() {
    const float sessionMinutes = instance()->elapsedSessionMinutes();
    // Both conditions must hold: the session has outlasted the grace period, and the interval has
    // passed in game time. Session minutes include time outside runs, so the grace period can run
    // out in a menu.
    if (sessionMinutes < EnvironmentController::floatForKey("interstitial minutes boot grace period")) {
        ZDebug::Log("interstitial grace period: {}", text::grouped(sessionMinutes, 3));
        return false;
    }
    ZDebug::Log("interstitial countdown: {}", text::grouped(interstitial.minutesSinceShown(), 3));
    return interstitial.hasElapsed();
}

void TimeController::resetInterstitialCooldown() {
    interstitial.reset();
}

bool TimeController::refillLifeAdCooldownHasElapsed() {
    // No grace period applies here, so this can be true right after launch.
    return refillLife.hasElapsed();
}

void TimeController::resetRefillLifeAdCooldown() {
    refillLife.reset();
}

bool TimeController::earnCrystalsAdCooldownHasElapsed() {
    return earnCrystals.hasElapsed();
}

void TimeController::resetEarnCrystalsAdCooldown() {
    // Writes this kind's keys only; the other two cooldowns run on.
    earnCrystals.reset();
}
