#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of `text`. Each malformed or zero byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
