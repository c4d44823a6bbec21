#include "services/analytics/GameAnalyticsProvider.h"

#include "core/logging/ZDebug.h"
#include "engine/base/EnumNames.h"

#include <algorithm>

using namespace analytics;
using engine::enumName;

namespace {

constexpr std::size_t mostProgressions = 3;

/// Turns flags into 1 and 0, in place.
void FixEventData(Fields& fields) {
    // Works on the caller's own map, so whoever reads the fields after a log call finds numbers
    // where flags were.
    for (auto& [key, field] : fields) {
        if (const auto flag = field.Value.get<bool>()) {
            field.Value = *flag ? 1 : 0;
        }
    }
}

// Answers a copy without the keys in `leftOut`. The caller's map keeps those keys, but its flags
// are converted too.
Fields FilterCustomFields(Fields& fields, std::initializer_list<std::string_view> leftOut = {}) {
    FixEventData(fields);
    Fields kept = fields;
    for (const std::string_view key : leftOut) {
        kept.erase(key);
    }
    return kept;
}

ProgressionStatus MorphProgressionStatus(ProgressionStatus status) {
    // Relies on the order of the enumeration: the statuses from Start to Fail have to stay
    // together, with Undefined outside them.
    if (status >= ProgressionStatus::Start && status <= ProgressionStatus::Fail) {
        return status;
    }
    ZDebug::LogError("[GameAnalyticsProvider] logProgressionEvent is not set up to handle a "
                     "ProgressionStatus value of '{}'",
                     status == ProgressionStatus::Undefined ? "Undefined"
                                                            : std::to_string(static_cast<int>(status)));
    return ProgressionStatus::Undefined;
}

ResourceFlowType knownFlow(ResourceFlowType flow) {
    // An empty name marks a number for which the enumeration has no name.
    if (!enumName(flow).empty()) {
        return flow;
    }
    ZDebug::LogError(
        "[GameAnalyticsProvider] logResourceEvent is not set up to handle a ResourceFlowType value of '{}'",
        static_cast<int>(flow));
    return ResourceFlowType::Undefined;
}

JsonArray oneToThree(const std::vector<std::string>& progressions) {
    if (progressions.empty()) {
        ZDebug::LogError(
            "[GameAnalyticsProvider] logProgressionEvent should not have a null 'progressions' array, "
            "1 to 3 progressions must be provided");
        // The record is sent all the same, with this as its only part.
        return {"EMPTY"};
    }
    JsonArray parts(progressions.begin(), progressions.end());
    if (parts.size() > mostProgressions) {
        ZDebug::LogWarning(
            "[GameAnalyticsProvider] logProgressionEvent only supports up to 3 'progressions' but "
            "the provided array contains {}, only the first 3 will be used",
            parts.size());
        // Drops parts from the end, so the order in which a caller lists them decides what
        // survives: of a, b, c, d the record keeps a, b, c.
        parts.resize(mostProgressions);
    }
    return parts;
}

/// Takes the important fields out of `fields`, and answers "name:key_value:key_value".
std::string foldIntoId(std::string_view name, Fields& fields) {
    // Collected first and erased later, because erasing during the loop over `fields` would
    // invalidate its iterator. The pairs sort by order, and by key where two orders are equal.
    std::vector<std::pair<int, std::string>> folded;
    for (const auto& [key, field] : fields) {
        if (field.IsImportantValue) {
            folded.emplace_back(field.ImportantValueOrder, key);
        }
    }
    std::ranges::sort(folded);
    std::string id(name);
    for (const auto& [order, key] : folded) {
        // The value has to be read before its field is erased. With interactionType "talk" at
        // order 0 and characterID "fox" at order 1, HUB_INTERACTION becomes
        // "HUB_INTERACTION:interactionType_talk:characterID_fox".
        id += fmt::format(":{}_{}", key, fields[key].Value.toString());
        fields.erase(key);
    }
    return id;
}

} // namespace

void GameAnalyticsProvider::logAdEvent(const AdEvent& event, Fields& fields) {
    JsonObject record{{"kind", "ad"},
                      {"action", enumName(event.adAction)},
                      {"type", enumName(event.adType)},
                      {"sdk", event.adSdkName},
                      {"placement", event.adPlacement}};
    // A reason for showing no ad takes precedence over a duration. The duration -1 means that
    // there is none, while 0 is still recorded.
    if (event.noAdReason != AdError::Undefined) {
        record.set("noAdReason", enumName(event.noAdReason));
    } else if (event.duration != -1) {
        record.set("duration", event.duration);
    }
    send(std::move(record), FilterCustomFields(fields));
}

void GameAnalyticsProvider::logProgressionEvent(const ProgressionEvent& event, Fields& fields) {
    JsonObject record{{"kind", "progression"},
                      {"status", enumName(MorphProgressionStatus(event.status))},
                      {"parts", oneToThree(event.progressions)}};
    // A negative score means none; 0 is a real score and is sent.
    if (event.score >= 0) {
        record.set("score", event.score);
    }
    send(std::move(record), FilterCustomFields(fields, {"level_id", "score"}));
}

void GameAnalyticsProvider::logResourceEvent(const ResourceEvent& event, Fields& fields) {
    send({{"kind", "resource"},
          {"flow", enumName(knownFlow(event.flowType))},
          {"currency", event.currency},
          {"amount", event.amount},
          {"itemType", event.itemType},
          {"itemId", event.itemId}},
         FilterCustomFields(fields));
}

void GameAnalyticsProvider::logCustomEvent(std::string_view name, Fields& fields) {
    sendDesignEvent(name, std::nullopt, fields);
}

void GameAnalyticsProvider::logCustomEvent(std::string_view name, float value, Fields& fields) {
    sendDesignEvent(name, value, fields);
}

void GameAnalyticsProvider::sendDesignEvent(std::string_view name, std::optional<float> value,
                                            Fields& fields) {
    // Folding erases fields, so it works on the copy and the caller's map keeps its important
    // ones. It must also come before send(), or those fields would go out twice, in the id and
    // beside it.
    Fields plain = FilterCustomFields(fields);
    JsonObject record{{"kind", "design"}, {"event", foldIntoId(name, plain)}};
    if (value) {
        record.set("value", *value);
    }
    send(std::move(record), plain);
}

void GameAnalyticsProvider::send(JsonObject record, const Fields& fields) {
    // Until an id has been set, records carry no user at all.
    if (!userID.empty()) {
        record.set("user", userID);
    }
    journal.add(std::move(record), fields);
}
