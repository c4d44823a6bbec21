#pragma once

#include "core/text/Numbers.h"
#include "engine/base/EnumNames.h"

#include <concepts>
#include <string>

/// How a value is written inside a `GameStateHash` or `GameStateList`. This is part of the save format.
template <class T>
std::string stateText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return std::string(text::flag(value));
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return text::general(value);
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = engine::enumName(value);
        return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else {
        return std::string(value);
    }
}
