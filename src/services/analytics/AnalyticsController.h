#pragma once

#include "core/boot/BootableBehaviour.h"
#include "services/analytics/AnalyticsProvider.h"

/// Hands each event to the providers that the configuration switches on, and reports failed sends at the next
/// start.
///
/// The log operations answer false when analytics is not ready or a provider threw. A provider that lacks a
/// kind of event gets a custom event under `fallbackEventName`, if there is one, for which fields are added
/// to the caller's.
class AnalyticsController : public BootableBehaviour {
public:
    using CustomEventValue = analytics::CustomEventValue;
    using Fields = analytics::Fields;
    using ProgressionStatus = analytics::ProgressionStatus;
    using ResourceFlowType = analytics::ResourceFlowType;
    using AdAction = analytics::AdAction;
    using AdType = analytics::AdType;
    using AdError = analytics::AdError;

    /// Reads the environment, and so comes after the configuration.
    void bootstrap(engine::Action completion) override;
    bool ready() const { return sendAnalytics && bootstrapCompleted && !providers.empty(); }

    /// Empties the one dictionary in which every event is built.
    Fields& initialiseAnalyticsDict();

    bool logCustomEvent(std::string_view eventName, Fields& eventData, bool logErrorEvents = true);
    bool logCustomEvent(std::string_view eventName, float value, Fields& eventData,
                        bool logErrorEvents = true);
    bool logProgressionEvent(const analytics::ProgressionEvent& event, Fields& customFields,
                             std::string_view fallbackEventName, bool logErrorEvents = true);
    bool logResourceEvent(const analytics::ResourceEvent& event, Fields& customFields,
                          std::string_view fallbackEventName, bool logErrorEvents = true);
    bool logAdEvent(const analytics::AdEvent& event, Fields& customFields, std::string_view fallbackEventName,
                    bool logErrorEvents = true);
    void flushEvents();
    void setUserID(std::string_view newUserID);

    /// Event names and error texts in turn, between vertical bars.
    static std::string errorsToLogNextBoot();
    /// Keeps the start of `error`, unless that is known already.
    static void addErrorToLogNextBoot(std::string_view eventName, std::string_view error);
    void tryLogErrors();

    /// Down to a multiple of 30, from 0 to `maxTime`.
    static int roundTime(int time, int maxTime);
    /// To the nearest multiple of 30, from 0 to `maxTime`.
    static float roundTime(float time, float maxTime);
    static int groupIntToIncrement(int seconds);

protected:
    bool sendAnalytics = false;
    Fields analyticsDictCache;

private:
    /// How a call is spoken of when it fails.
    struct Wording {
        /// Follows "Unable to".
        std::string refused;
        /// Follows "Error".
        std::string failed;
        /// Its name in the error memory; empty to keep it out.
        std::string remembered;
        std::string_view beforeReason = ": ";
    };

    void createProviders();
    bool dispatch(const Wording& wording, const std::function<void(AnalyticsProvider&)>& call);

    bool bootstrapCompleted = false;
    std::vector<std::unique_ptr<AnalyticsProvider>> providers;
};
