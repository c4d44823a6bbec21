#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet, padded, on one line.
std::string toBase64(std::string_view bytes);

/// Nothing when `text` is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

} // namespace platform
