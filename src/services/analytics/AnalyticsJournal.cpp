/*
 * Writes an event as one line of JSON, with its fields and the current UTC time, and appends it to
 * the journal file. eraseAll works from file names alone, so it needs no journal object and no
 * list of providers.
 */
#include "services/analytics/AnalyticsJournal.h"

#include "core/json/GenericsJSONParser.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"

namespace {

JsonValue toJson(const engine::Value& value) {
    if (const auto flag = value.get<bool>()) {
        return *flag;
    }
    const std::string written = value.toString();
    // Only a value that is not a text is tried as a number: the text "12" stays a string, while
    // the int 12 is written as the number 12.
    const std::optional<double> number = value.is<std::string>() ? std::nullopt : text::toDouble(written);
    return number ? JsonValue(*number) : JsonValue(written);
}

std::string asOneLine(const JsonValue& record) {
    const std::optional<std::string> json = GenericsJSONParser::JsonEncode(record);
    if (!json) {
        throw std::invalid_argument("the event holds a number that JSON has no form for");
    }
    std::string line;
    // JSON escapes a line break inside a text, so the breaks cut here are only layout, and the
    // record keeps to one line.
    for (const std::string& piece : text::split(*json, "\n")) {
        line += text::trim(piece);
    }
    return line;
}

/// "analytics-hosted.jsonl", and the ".old" that it became at its limit.
bool isJournalName(std::string_view name) {
    return name.starts_with(AnalyticsJournal::namePrefix) &&
           (name.ends_with(AnalyticsJournal::nameSuffix) ||
            name.ends_with(std::string(AnalyticsJournal::nameSuffix) + ".old"));
}

} // namespace

void AnalyticsJournal::eraseAll() {
    platform::Files& files = platform::files();
    for (const std::string& path : files.list(platform::dataFolder().path())) {
        if (isJournalName(path.substr(path.rfind('/') + 1))) {
            files.remove(path);
        }
    }
}

AnalyticsJournal::AnalyticsJournal(std::string_view fileName)
    : file(platform::dataFolder().pathOf(fileName)) {}

void AnalyticsJournal::add(JsonObject record, const analytics::Fields& fields) {
    JsonObject values;
    for (const auto& [key, field] : fields) {
        values.set(key, toJson(field.Value));
    }
    if (!values.empty()) {
        record.set("fields", std::move(values));
    }
    record.set("time", platform::clock().utcNow().toIso8601());
    file.addLine(asOneLine(std::move(record)));
}
