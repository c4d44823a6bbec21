#pragma once

#include "core/json/JsonValue.h"
#include "platform/files/Journal.h"
#include "services/analytics/AnalyticsProvider.h"

/// Where a provider's events end up: a file in the data folder, with one JSON object a line. Nothing leaves
/// the machine.
class AnalyticsJournal {
public:
    /// Every provider's file is named so.
    static constexpr std::string_view namePrefix = "analytics-";
    static constexpr std::string_view nameSuffix = ".jsonl";

    explicit AnalyticsJournal(std::string_view fileName);

    /// Writes `record` with the time and any `fields`. Throws when it cannot.
    void add(JsonObject record, const analytics::Fields& fields);
    void sync() { file.sync(); }

    /// Removes every provider's file and its older part from the data folder, whether its provider runs or
    /// not. A later event starts a new file. Throws when a file cannot be removed.
    static void eraseAll();

private:
    platform::Journal file;
};
