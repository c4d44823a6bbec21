/*
 * Writes custom events to a journal, unless their name or one of their keys begins with the
 * reserved prefix. A failed write comes back from send() as a result, which logCustomEvent()
 * keeps, logs and hands to AnalyticsController for the next boot.
 */
#include "services/analytics/KestrumAnalyticsProvider.h"

#include "core/logging/ZDebug.h"
#include "platform/files/Files.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr std::string_view reservedPrefix = "kestrum";
constexpr std::string_view refusal = "kestrum is a reserved prefix. See docs/services.md";

// One reserved key refuses the whole event, not just that field.
bool isAllowed(std::string_view name, const analytics::Fields& fields) {
    if (name.starts_with(reservedPrefix)) {
        ZDebug::LogError("[KestrumAnalyticsProvider] Unable to log event {}: {}", name, refusal);
        return false;
    }
    for (const auto& [key, field] : fields) {
        if (key.starts_with(reservedPrefix)) {
            ZDebug::LogError("[KestrumAnalyticsProvider] Unable to log event data key {} {}: {}", name, key,
                             refusal);
            return false;
        }
    }
    return true;
}

} // namespace

void KestrumAnalyticsProvider::logCustomEvent(std::string_view name, analytics::Fields& fields) {
    if (!isAllowed(name, fields)) {
        // A refused event leaves `lastResult` as the previous one set it.
        return;
    }
    lastResult = send(name, fields);
    if (lastResult != Result::Ok) {
        const std::string_view reason = engine::enumName(lastResult);
        ZDebug::LogError("[KestrumAnalyticsProvider] Kestrum Analytics error for event {}: {}", name, reason);
        AnalyticsController::addErrorToLogNextBoot(name, reason);
    }
}

KestrumAnalyticsProvider::Result KestrumAnalyticsProvider::send(std::string_view name,
                                                                const analytics::Fields& fields) {
    // Only a FileError becomes a result; other exceptions pass on to the caller.
    try {
        journal.add({{"event", name}}, fields);
        return Result::Ok;
    } catch (const platform::FileError&) {
        return Result::WriteFailed;
    }
}
