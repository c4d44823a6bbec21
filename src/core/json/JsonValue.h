#pragma once

#include "core/collections/OrderedMap.h"

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<JsonValue>;

/// Null, a flag, a number, a text, an array or an object. Every number is a double.
class JsonValue {
public:
    JsonValue() = default;
    JsonValue(std::same_as<bool> auto flag) : content(flag) {}
    template <class Number>
        requires std::is_arithmetic_v<Number> && (!std::same_as<Number, bool>)
    JsonValue(Number number) : content(static_cast<double>(number)) {}
    JsonValue(const char* string) : content(std::string(string)) {}
    JsonValue(std::string_view string) : content(std::string(string)) {}
    JsonValue(std::string string) : content(std::move(string)) {}
    JsonValue(JsonArray array) : content(std::move(array)) {}
    JsonValue(JsonObject object) : content(std::move(object)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content); }

    /// Each of these is null when the value is of another kind.
    const bool* asBool() const { return std::get_if<bool>(&content); }
    const double* asNumber() const { return std::get_if<double>(&content); }
    const std::string* asString() const { return std::get_if<std::string>(&content); }
    const JsonArray* asArray() const { return std::get_if<JsonArray>(&content); }
    const JsonObject* asObject() const { return std::get_if<JsonObject>(&content); }
    JsonArray* asArray() { return std::get_if<JsonArray>(&content); }
    JsonObject* asObject() { return std::get_if<JsonObject>(&content); }

    /// What the lenient parsers read: a text as it is, a number's general form, "True" or "False", nothing
    /// for null, and the JSON of an array or object.
    std::string toText() const;

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, JsonArray, JsonObject> content;
};
