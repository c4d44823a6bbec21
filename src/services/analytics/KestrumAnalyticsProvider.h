#pragma once

#include "services/analytics/AnalyticsJournal.h"

/// The engine's back end, which knows only custom events without a value.
class KestrumAnalyticsProvider : public AnalyticsProvider {
public:
    enum class Result { NothingSent = -1, Ok, WriteFailed };

    using AnalyticsProvider::logCustomEvent;
    void logCustomEvent(std::string_view name, analytics::Fields& fields) override;
    void flushEvents() override { journal.sync(); }

    Result lastResult = Result::NothingSent;

private:
    Result send(std::string_view name, const analytics::Fields& fields);

    AnalyticsJournal journal{"analytics-kestrum.jsonl"};
};
