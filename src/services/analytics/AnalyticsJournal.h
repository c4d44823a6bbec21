#pragma once

#include "core/json/JsonValue.h"
#include "platform/files/Journal.h"
#include "services/analytics/AnalyticsProvider.h"

/// Where a provider's events end up: a file in the data folder, with one JSON object a line. Nothing leaves
/// the machine.
class AnalyticsJournal {
public:
    explicit AnalyticsJournal(std::string_view fileName);

    /// Writes `record` with the time and any `fields`. Throws when it cannot.
    void add(JsonObject record, const analytics::Fields& fields);
    void sync() { file.sync(); }

private:
    platform::Journal file;
};
