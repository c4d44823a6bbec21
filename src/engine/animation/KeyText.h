#pragma once

#include <string_view>

/// The pieces that curves and other timelines are written in. Bad text throws `std::invalid_argument`.
namespace engine::keyText {

/// A finite number.
float number(std::string_view text);

struct Entry {
    float time = 0;
    std::string_view value;
};

/// Splits `time:value` at its first colon.
Entry entry(std::string_view word);

/// Throws unless `time` comes after `previous`.
void requireOrder(float previous, float time);

} // namespace engine::keyText
