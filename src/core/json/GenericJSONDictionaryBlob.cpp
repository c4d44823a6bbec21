#include "core/json/GenericJSONDictionaryBlob.h"

#include "core/files/SystemHelper.h"
#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"

GenericJSONDictionaryBlob::GenericJSONDictionaryBlob(JsonValue value)
    : blob(value.asObject() ? std::move(value) : JsonValue()) {}

std::optional<GenericJSONDictionaryBlob> GenericJSONDictionaryBlob::blobFromString(std::string_view json) {
    JsonValue value = GenericsJSONParser::JsonDecode(json);
    if (value.isNull()) {
        ZDebug::LogRed("CANNOT PARSE JSON: {}", json);
        return std::nullopt;
    }
    return GenericJSONDictionaryBlob(std::move(value));
}

std::optional<GenericJSONDictionaryBlob> GenericJSONDictionaryBlob::blobFromFile(const std::string& path) {
    const auto json = SystemHelper::stringWithContentsOfFile(path);
    return json ? blobFromString(*json) : std::nullopt;
}

std::optional<std::string> GenericJSONDictionaryBlob::ToString() const {
    return GenericsJSONParser::JsonEncode(blob);
}

std::vector<std::string> GenericJSONDictionaryBlob::allKeys() const {
    return hasMap() ? blob.asObject()->keys() : std::vector<std::string>();
}

bool GenericJSONDictionaryBlob::hasKey(std::string_view key) const {
    return hasMap() && blob.asObject()->contains(key);
}

const JsonValue* GenericJSONDictionaryBlob::itemWithKey(std::string_view key) const {
    const JsonValue* item = hasMap() ? blob.asObject()->find(key) : nullptr;
    return item && !item->isNull() ? item : nullptr;
}

std::optional<GenericJSONDictionaryBlob>
GenericJSONDictionaryBlob::genericJSONDictionaryWithKey(std::string_view key) const {
    const JsonValue* item = itemWithKey(key);
    return item ? std::optional(GenericJSONDictionaryBlob(*item)) : std::nullopt;
}

void GenericJSONDictionaryBlob::setItemForKey(std::string_view key, JsonValue value) {
    if (!hasMap()) {
        blob = JsonObject();
    }
    blob.asObject()->set(key, std::move(value));
}

void GenericJSONDictionaryBlob::addEntriesFromDictionary(const JsonObject& entries) {
    for (const auto& [key, value] : entries) {
        setItemForKey(key, value);
    }
}

const JsonArray* GenericJSONDictionaryBlob::listWithKey(std::string_view key) const {
    static const JsonArray emptyList;
    const JsonValue* item = itemWithKey(key);
    return item ? item->asArray() : &emptyList;
}

std::vector<std::string> GenericJSONDictionaryBlob::stringListWithKey(std::string_view key) const {
    std::vector<std::string> strings;
    if (const JsonArray* list = listWithKey(key)) {
        for (const JsonValue& element : *list) {
            strings.push_back(element.asString() ? *element.asString() : "");
        }
    }
    return strings;
}

std::string GenericJSONDictionaryBlob::stringWithKey(std::string_view key, std::string_view fallback) const {
    const JsonValue* item = itemWithKey(key);
    if (!item) {
        return std::string(fallback);
    }
    return item->asString() ? *item->asString() : "";
}

int GenericJSONDictionaryBlob::intWithKey(std::string_view key, int fallback) const {
    return MathfExtensions::parseInt(textWithKey(key), fallback);
}

std::int64_t GenericJSONDictionaryBlob::longWithKey(std::string_view key, std::int64_t fallback) const {
    return MathfExtensions::parseLong(textWithKey(key), fallback);
}

float GenericJSONDictionaryBlob::floatWithKey(std::string_view key, float fallback) const {
    return MathfExtensions::parseFloat(textWithKey(key), fallback);
}

double GenericJSONDictionaryBlob::doubleWithKey(std::string_view key, double fallback) const {
    return MathfExtensions::parseDouble(textWithKey(key), fallback);
}

bool GenericJSONDictionaryBlob::boolWithKey(std::string_view key, bool fallback) const {
    return MathfExtensions::parseBool(textWithKey(key), fallback);
}

std::string GenericJSONDictionaryBlob::textWithKey(std::string_view key) const {
    const JsonValue* item = itemWithKey(key);
    return item ? item->toText() : "";
}
