/*
 * Declares a provider that supports all three typed kinds of event as well as custom ones, and
 * writes them to a single journal through send().
 */
#pragma once

#include "services/analytics/AnalyticsJournal.h"

/// The hosted back end, which knows typed events and folds important fields into the ids of the others.
class GameAnalyticsProvider : public AnalyticsProvider {
public:
    // Keeps a copy, which marks the records sent from then on; an empty id leaves the user out of
    // them.
    void setUserID(std::string_view id) override { userID = id; }

    bool supportsAdEvents() const override { return true; }
    void logAdEvent(const analytics::AdEvent& event, analytics::Fields& fields) override;
    bool supportsProgressionEvents() const override { return true; }
    void logProgressionEvent(const analytics::ProgressionEvent& event, analytics::Fields& fields) override;
    bool supportsResourceEvents() const override { return true; }
    void logResourceEvent(const analytics::ResourceEvent& event, analytics::Fields& fields) override;

    void logCustomEvent(std::string_view name, analytics::Fields& fields) override;
    void logCustomEvent(std::string_view name, float value, analytics::Fields& fields) override;

private:
    // Serves both custom overloads: without a value, the record has no "value" entry, which
    // differs from a value of 0.
    void sendDesignEvent(std::string_view name, std::optional<float> value, analytics::Fields& fields);
    void send(JsonObject record, const analytics::Fields& fields);

    AnalyticsJournal journal{"analytics-hosted.jsonl"};
    std::string userID;
};
