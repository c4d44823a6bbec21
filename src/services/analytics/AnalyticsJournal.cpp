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
    const std::optional<double> number = value.is<std::string>() ? std::nullopt : text::toDouble(written);
    return number ? JsonValue(*number) : JsonValue(written);
}

std::string asOneLine(const JsonValue& record) {
    const std::optional<std::string> json = GenericsJSONParser::JsonEncode(record);
    if (!json) {
        throw std::invalid_argument("the event holds a number that JSON has no form for");
    }
    std::string line;
    for (const std::string& piece : text::split(*json, "\n")) {
        line += text::trim(piece);
    }
    return line;
}

} // namespace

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
