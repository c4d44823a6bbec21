#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int lowestNamedValue = -1;
inline constexpr int namedValueCount = 65;

// The compiler spells the argument as "[value = Fruit::Apple]", or "[value = (Fruit)7]" when it has no name.
template <auto value>
constexpr std::string_view spelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.rfind("value = ")));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum, int... index>
constexpr auto spelledNames(std::integer_sequence<int, index...>) {
    return std::array{spelledName<static_cast<Enum>(index + lowestNamedValue)>()...};
}

template <class Enum>
inline constexpr auto enumNames = spelledNames<Enum>(std::make_integer_sequence<int, namedValueCount>());

} // namespace detail

/// The name of an `enum class` value as the source spells it; empty without one. Knows the values -1 to 63.
template <class Enum>
constexpr std::string_view enumName(Enum value) {
    const auto index = static_cast<long>(value) - detail::lowestNamedValue;
    return index >= 0 && index < detail::namedValueCount ? detail::enumNames<Enum>[index] : "";
}

/// The value with exactly this name.
template <class Enum>
constexpr std::optional<Enum> enumNamed(std::string_view name) {
    for (int index = 0; index < detail::namedValueCount && !name.empty(); ++index) {
        if (detail::enumNames<Enum>[index] == name) {
            return static_cast<Enum>(index + detail::lowestNamedValue);
        }
    }
    return std::nullopt;
}

} // namespace engine
