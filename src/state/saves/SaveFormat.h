#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The separators, checksum and scramble of a save. docs/saves-and-time.md shows the whole format.
namespace SaveFormat {

/// Ends the checksum and every pair.
inline constexpr std::string_view lineBreak = "%$%";
/// Stands between a key and its value.
inline constexpr std::string_view tab = "!%#%!";

/// False when the pair would not read back as written, since the format escapes nothing.
bool canHold(std::string_view key, std::string_view value);

/// The wrapping sum of the text's UTF-16 units.
std::uint32_t checksumForString(std::string_view source);

/// The build's scramble key, in lower case. Saves written with one key cannot be read with another.
std::string scrambleKey();

/// Adds the key's characters to the text's UTF-16 units, and takes them away again.
std::string obfuscate(std::string_view plain, std::string_view key);
std::string unobfuscate(std::string_view scrambled, std::string_view key);

} // namespace SaveFormat
