/*
 * Stores each setting as text behind a type tag, which a getter must match to read it back.
 * Setters join tag and value into one string for `file`; getters strip the tag through `textOf`
 * and otherwise answer the fallback.
 */
#include "platform/storage/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace platform {
namespace {

// Each stored value starts with its type.
constexpr std::string_view intTag = "int ";
constexpr std::string_view floatTag = "float ";
constexpr std::string_view stringTag = "string ";

// With "int 5" stored, `intTag` leaves "5", while `floatTag` does not match and gives nothing,
// just as a missing key does.
std::optional<std::string> textOf(const std::optional<std::string>& stored, std::string_view tag) {
    return stored && stored->starts_with(tag) ? std::optional(stored->substr(tag.size())) : std::nullopt;
}

template <class Number>
Number numberOf(const std::optional<std::string>& stored, std::string_view tag, Number fallback) {
    // `from_chars` leaves its target alone when it fails, so text that is no number, or one out of
    // range, also yields the fallback.
    Number number = fallback;
    if (const auto text = textOf(stored, tag)) {
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return number;
}

} // namespace

int Preferences::getInt(std::string_view key, int fallback) const {
    return numberOf(file.get(key), intTag, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return numberOf(file.get(key), floatTag, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return textOf(file.get(key), stringTag).value_or(std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    file.set(key, fmt::format("{}{}", intTag, value));
}

void Preferences::setFloat(std::string_view key, float value) {
    file.set(key, fmt::format("{}{}", floatTag, value));
}

void Preferences::setString(std::string_view key, std::string_view value) {
    file.set(key, fmt::format("{}{}", stringTag, value));
}

} // namespace platform
