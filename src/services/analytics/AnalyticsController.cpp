/*
 * Passes logged events to a list of providers and remembers failed sends across runs. A log method
 * builds its Wording, the texts for its error messages, and leaves the rest to dispatch, which
 * checks ready() and calls the providers in list order. When a provider throws, the error can be
 * stored in the platform preferences under one key, and tryLogErrors sends what is stored there at
 * the end of the next bootstrap.
 */
#include "services/analytics/AnalyticsController.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/config/EnvironmentController.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Unicode.h"
#include "engine/base/TypeName.h"
#include "platform/Platform.h"
#include "services/analytics/GameAnalyticsProvider.h"
#include "services/analytics/KestrumAnalyticsProvider.h"

#include <cmath>
#include <span>

using namespace analytics;
using engine::enumName;

namespace {

constexpr std::string_view errorMemoryKey = "ac_e";
constexpr std::size_t longestErrorText = 50;
constexpr std::size_t errorsPerEvent = 5;
constexpr int timeStep = 30;

std::string nameOf(const AnalyticsProvider& provider) {
    return engine::shortTypeName(typeid(provider));
}

std::string keptIf(bool wanted, std::string_view name) {
    // addErrorToLogNextBoot drops an entry with an empty name, so a false `wanted` leaves the
    // failure in the log but out of the error memory.
    return std::string(wanted ? name : "");
}

// Numbers the steps with two digits: {"world1", "level3"} becomes progression00 = world1, marked
// important, and progression01 = level3. The status is not among the fields, so the fallback name
// or the caller's own fields have to tell it.
void addAsFields(const ProgressionEvent& event, Fields& fields) {
    for (std::size_t index = 0; index < event.progressions.size(); ++index) {
        fields.set(fmt::format("progression{:02}", index), {event.progressions[index], index == 0});
    }
    if (event.score >= 0) {
        fields.set("score", {event.score});
    }
}

void addAsFields(const ResourceEvent& event, Fields& fields) {
    fields.set("flowType", important(enumName(event.flowType)));
    fields.set("currency", {event.currency});
    fields.set("amount", {event.amount});
    fields.set("itemType", {event.itemType});
    fields.set("itemId", {event.itemId});
}

void addAsFields(const AdEvent& event, Fields& fields) {
    fields.set("adAction", important(enumName(event.adAction)));
    fields.set("adType", {enumName(event.adType)});
    fields.set("adSdkName", {event.adSdkName});
    fields.set("adPlacement", {event.adPlacement});
    fields.set("duration", {event.duration});
    fields.set("noAdReason", {enumName(event.noAdReason)});
}

void sendFallback(AnalyticsProvider& provider, std::string_view name, const auto& event, Fields& fields) {
    // Without a fallback name the event is skipped for this provider, and dispatch still counts
    // that as a success. The fields set here stay in the caller's dictionary for the providers
    // that follow.
    if (!name.empty()) {
        addAsFields(event, fields);
        provider.logCustomEvent(name, fields);
    }
}

} // namespace

void AnalyticsController::bootstrap(engine::Action completion) {
    // Both the build's configuration and the environment have to allow sending. When one does not,
    // the providers are still created and booted, but ready() stays false and dispatch refuses
    // every call.
    sendAnalytics =
        MathfExtensions::parseBool(Gen::Vantry::BuildTimeConfigs::configForKey("sendAnalytics"), true) &&
        EnvironmentController::boolForKey("enable analytics");
    createProviders();
    // A provider that throws here stays in the list and still gets events later, and the ones
    // after it boot as usual.
    for (const auto& provider : providers) {
        try {
            provider->bootstrap();
        } catch (const std::exception& exception) {
            ZDebug::LogError("[AnalyticsController] Error booting provider '{}': {}", nameOf(*provider),
                             exception.what());
        }
    }
    // Has to be set before completion runs, so that events logged from there pass ready(), and
    // before tryLogErrors, which returns at once when analytics is not ready.
    bootstrapCompleted = true;
    completion();
    tryLogErrors();
}

void AnalyticsController::createProviders() {
    // Lets a repeated bootstrap replace the providers instead of adding a second set, which would
    // send events twice.
    providers.clear();
    // The hosted provider comes last, since it rewrites the flags among the shared fields.
    if (EnvironmentController::boolForKey("enable analytics kestrum")) {
        providers.push_back(std::make_unique<KestrumAnalyticsProvider>());
    }
    if (EnvironmentController::boolForKey("enable analytics game analytics")) {
        providers.push_back(std::make_unique<GameAnalyticsProvider>());
    }
}

Fields& AnalyticsController::initialiseAnalyticsDict() {
    // A reference from an earlier call points to this same dictionary, so an event has to be sent
    // before the next one is begun.
    analyticsDictCache.clear();
    return analyticsDictCache;
}

// Each call has a try block of its own, so one failure does not keep the event from the other
// providers. False therefore means that at least one threw, not that none took it. Providers have
// to throw types derived from std::exception, since others pass through to the caller.
bool AnalyticsController::dispatch(const Wording& wording,
                                   const std::function<void(AnalyticsProvider&)>& call) {
    if (!ready()) {
        ZDebug::LogError("[AnalyticsController] Unable to {} - The analytics controller is not ready yet",
                         wording.refused);
        return false;
    }
    bool allTookIt = true;
    for (const auto& provider : providers) {
        try {
            call(*provider);
        } catch (const std::exception& exception) {
            ZDebug::LogError("[AnalyticsController] Error {} for provider '{}'{}{}", wording.failed,
                             nameOf(*provider), wording.beforeReason, exception.what());
            addErrorToLogNextBoot(wording.remembered, exception.what());
            allTookIt = false;
        }
    }
    return allTookIt;
}

bool AnalyticsController::logCustomEvent(std::string_view eventName, Fields& eventData, bool logErrorEvents) {
    const Wording wording{.refused = fmt::format("log event '{}'", eventName),
                          .failed = fmt::format("logging event '{}'", eventName),
                          .remembered = keptIf(logErrorEvents, eventName)};
    return dispatch(wording,
                    [&](AnalyticsProvider& provider) { provider.logCustomEvent(eventName, eventData); });
}

bool AnalyticsController::logCustomEvent(std::string_view eventName, float value, Fields& eventData,
                                         bool logErrorEvents) {
    const Wording wording{.refused = fmt::format("log event '{}' with value '{}'", eventName, value),
                          .failed = fmt::format("logging event '{}'", eventName),
                          .remembered = keptIf(logErrorEvents, eventName)};
    return dispatch(
        wording, [&](AnalyticsProvider& provider) { provider.logCustomEvent(eventName, value, eventData); });
}

bool AnalyticsController::logProgressionEvent(const ProgressionEvent& event, Fields& customFields,
                                              std::string_view fallbackEventName, bool logErrorEvents) {
    const std::string parts = text::join(event.progressions, ", ");
    const Wording wording{.refused = fmt::format("log progression event for progressions '{}'", parts),
                          .failed = fmt::format("logging progression event for progressions '{}',", parts),
                          .remembered =
                              keptIf(logErrorEvents, "Progression-" + text::join(event.progressions, "-"))};
    return dispatch(wording, [&](AnalyticsProvider& provider) {
        if (provider.supportsProgressionEvents()) {
            provider.logProgressionEvent(event, customFields);
        } else {
            sendFallback(provider, fallbackEventName, event, customFields);
        }
    });
}

bool AnalyticsController::logResourceEvent(const ResourceEvent& event, Fields& customFields,
                                           std::string_view fallbackEventName, bool logErrorEvents) {
    const std::string change =
        fmt::format("{}-{}-{}", enumName(event.flowType), event.currency, event.amount);
    const Wording wording{.refused = fmt::format("log resource event '{}'", change),
                          .failed = fmt::format("logging resource event '{}',", change),
                          .remembered = keptIf(logErrorEvents, "Resource-" + change)};
    return dispatch(wording, [&](AnalyticsProvider& provider) {
        if (provider.supportsResourceEvents()) {
            provider.logResourceEvent(event, customFields);
        } else {
            sendFallback(provider, fallbackEventName, event, customFields);
        }
    });
}

bool AnalyticsController::logAdEvent(const AdEvent& event, Fields& customFields,
                                     std::string_view fallbackEventName, bool logErrorEvents) {
    const std::string_view action = enumName(event.adAction);
    const std::string_view kind = enumName(event.adType);
    const std::string_view reason = enumName(event.noAdReason);
    const std::string details =
        fmt::format("adType '{}', adSdkName '{}', noAdReason '{}'", kind, event.adSdkName, reason);
    const Wording wording{.refused = fmt::format("log ad event for adAction '{}', {}", action, details),
                          .failed = fmt::format("logging ad event for adAction '{}, {},", action, details),
                          .remembered = keptIf(logErrorEvents, fmt::format("Ad-{}-{}-{}-{}", action, kind,
                                                                           event.adSdkName, reason)),
                          .beforeReason = " : "};
    return dispatch(wording, [&](AnalyticsProvider& provider) {
        if (provider.supportsAdEvents()) {
            provider.logAdEvent(event, customFields);
        } else {
            sendFallback(provider, fallbackEventName, event, customFields);
        }
    });
}

void AnalyticsController::flushEvents() {
    // Neither this nor setUserID gives a remembered name, so their failures are logged but not
    // stored for the next start.
    dispatch({.refused = "flush events", .failed = "flusing events"}, &AnalyticsProvider::flushEvents);
}

void AnalyticsController::setUserID(std::string_view newUserID) {
    dispatch({.refused = fmt::format("set user ID '{}'", newUserID), .failed = "setting the user ID"},
             [newUserID](AnalyticsProvider& provider) { provider.setUserID(newUserID); });
}

std::string AnalyticsController::errorsToLogNextBoot() {
    return platform::preferences().getString(errorMemoryKey);
}

// Bars are taken out of the error because they separate the entries: with "A|x" stored, event B
// and error y give "A|x|B|y". The search for a known text covers the whole memory and ignores the
// event name, so the same error under a second event is not stored again.
void AnalyticsController::addErrorToLogNextBoot(std::string_view eventName, std::string_view error) {
    const std::string memory = errorsToLogNextBoot();
    const std::string kept =
        text::fromUtf16(text::toUtf16(text::replace(error, "|", "")).substr(0, longestErrorText));
    if (eventName.empty() || kept.empty() || text::contains(memory, kept)) {
        return;
    }
    platform::preferences().setString(
        errorMemoryKey, fmt::format("{}{}{}|{}", memory, memory.empty() ? "" : "|", eventName, kept));
}

void AnalyticsController::tryLogErrors() {
    const std::string memory = errorsToLogNextBoot();
    if (!ready() || memory.empty()) {
        return;
    }
    const std::vector<std::string> parts = text::split(memory, "|");
    // A last part without a partner can never be sent, and is dropped.
    std::span<const std::string> unsent(parts.data(), parts.size() / 2 * 2);
    // Runs once even without a pair, so that a lone leftover part is cleared from the preferences.
    // Seven stored pairs go out as two events, with five and two.
    do {
        Fields& fields = initialiseAnalyticsDict();
        for (std::size_t pair = 1; pair <= errorsPerEvent && !unsent.empty(); ++pair) {
            fields.set(fmt::format("error_{}_event", pair), {unsent[0]});
            fields.set(fmt::format("error_{}_error", pair), {unsent[1]});
            unsent = unsent.subspan(2);
        }
        // logErrorEvents is false so that a failure here does not add itself to the memory. This
        // batch and those after it then stay stored for the next start, even if some provider took
        // the event.
        if (!fields.empty() && !logCustomEvent("ANALYTICS_ERRORS", fields, false)) {
            return;
        }
        platform::preferences().setString(errorMemoryKey, text::join(unsent, "|"));
    } while (!unsent.empty());
}

// Integer division turns 95 into 3 steps, which gives 90. The limit is applied last, so the result
// need not be a multiple of 30: 130 with a maxTime of 100 becomes 120 and then 100. maxTime must
// not be negative, since std::clamp needs its bounds in order.
int AnalyticsController::roundTime(int time, int maxTime) {
    return std::clamp(time / timeStep * timeStep, 0, maxTime);
}

float AnalyticsController::roundTime(float time, float maxTime) {
    // In the default rounding mode halves go to the even step: 45 is 1.5 steps and becomes 60, and
    // 75 is 2.5 steps and becomes 60 too.
    return std::clamp(std::nearbyint(time / timeStep) * timeStep, 0.0f, maxTime);
}

int AnalyticsController::groupIntToIncrement(int seconds) {
    // The groups widen as the times grow: 100 to 120 all give 10, and 121 gives 11. Negative input
    // counts as 0, as it has no real square root.
    return static_cast<int>(std::sqrt(std::max(seconds, 0)));
}
