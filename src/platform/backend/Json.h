#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A value as it travels to and from the backend. Integers stay apart from floats, and keys keep their order.
///
/// Reading never throws, so a reply of any shape can be walked: `reply["account"]["email"].stringOr()`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(std::same_as<bool> auto flag) : content(flag) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer integer) : content(static_cast<std::int64_t>(integer)) {}
    Json(std::floating_point auto number) : content(static_cast<double>(number)) {}
    Json(const char* string) : content(std::string(string)) {}
    Json(std::string_view string) : content(std::string(string)) {}
    Json(std::string string) : content(std::move(string)) {}

    static Json array(Array elements = {});
    static Json arrayOf(const std::vector<std::string>& strings);
    /// `Json::object({{"currency", "CR"}, {"amount", 5}})`
    static Json object(Object members = {});

    /// Nothing unless `text` is strict JSON, at most 32 levels deep. An integer beyond 64 bits reads as a
    /// float.
    static std::optional<Json> parse(std::string_view text);

    /// Without blanks. Bytes that are not UTF-8 become U+FFFD.
    std::string toText() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(content); }

    // Each of these is null when the value is of another kind.
    const bool* asBool() const { return std::get_if<bool>(&content); }
    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&content); }
    const double* asFloat() const { return std::get_if<double>(&content); }
    const std::string* asString() const { return std::get_if<std::string>(&content); }
    const Array* asArray() const { return std::get_if<Array>(&content); }
    const Object* asObject() const { return std::get_if<Object>(&content); }

    /// Nothing unless this is an integer that fits.
    std::optional<std::int32_t> asInt32() const;

    bool boolOr(bool fallback) const { return asBool() ? *asBool() : fallback; }
    std::int64_t integerOr(std::int64_t fallback) const { return asInteger() ? *asInteger() : fallback; }
    std::string stringOr(std::string_view fallback = {}) const;

    /// Empty for anything but an array.
    const Array& elements() const;
    /// Empty for anything but an object.
    const Object& members() const;

    /// Null when there is no such key, which is not the same as a key that holds null.
    const Json* find(std::string_view key) const;
    /// A null value when there is no such key.
    const Json& operator[](std::string_view key) const;

    /// Replaces or adds a member. A value of another kind becomes an object first.
    void set(std::string_view key, Json value);
    void erase(std::string_view key);
    /// A value of another kind becomes an array first.
    void append(Json element);

    /// The order of keys counts.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> content;
};

} // namespace platform
