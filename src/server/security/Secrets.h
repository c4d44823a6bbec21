#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// Lower-case hexadecimal of the SHA-256 digest of `bytes`.
std::string sha256Hex(std::string_view bytes);

/// `count` bytes from the system's entropy, in lower-case hexadecimal. Throws when there is none.
std::string randomHex(std::size_t count);

/// A salted PBKDF2 hash of `password`, in one text that also names the rounds and the salt.
std::string hashPassword(std::string_view password, int rounds);

/// Whether `password` gives `stored`, as made by `hashPassword`. Takes as long as the hash did.
bool passwordMatches(std::string_view password, const std::string& stored);

/// Compares in a time that does not depend on where the texts differ.
bool equalInConstantTime(std::string_view first, std::string_view second);

} // namespace server
