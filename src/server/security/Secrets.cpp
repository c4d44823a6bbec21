/*
 * Wraps OpenSSL's digest, random source and PBKDF2 so that results come back as lower-case
 * hexadecimal text. hashPassword draws a salt and packs scheme, rounds, salt and hash into one
 * string; passwordMatches takes that string apart, derives the hash again with the same salt and
 * rounds, and compares the two texts. Nothing is kept between calls.
 */
#include "server/security/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t hashBytes = 32;
constexpr std::string_view scheme = "pbkdf2-sha256";

/// Lower-case, two digits a byte. Every request and ticket goes through it, so it formats nothing.
std::string hex(const unsigned char* bytes, std::size_t count) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(count * 2, '0');
    for (std::size_t index = 0; index < count; ++index) {
        // The high half of the byte comes first: 0xAF becomes "af".
        text[2 * index] = digits[bytes[index] >> 4];
        text[2 * index + 1] = digits[bytes[index] & 0xf];
    }
    return text;
}

std::string pbkdf2(std::string_view password, std::string_view salt, int rounds) {
    std::array<unsigned char, hashBytes> hash{};
    // OpenSSL reports success as 1. Any other result throws, so the zero-filled buffer is never
    // returned as a hash.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), static_cast<int>(hash.size()), hash.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return hex(hash.data(), hash.size());
}

} // namespace

std::string sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return hex(digest.data(), digest.size());
}

std::string randomHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no entropy to give");
    }
    return hex(bytes.data(), count);
}

std::string hashPassword(std::string_view password, int rounds) {
    // 16 random bytes become 32 hexadecimal digits. That text itself, not the bytes it stands for,
    // is the salt given to PBKDF2, and passwordMatches must use it the same way.
    const std::string salt = randomHex(saltBytes);
    return fmt::format("{}${}${}${}", scheme, rounds, salt, pbkdf2(password, salt, rounds));
}

bool passwordMatches(std::string_view password, const std::string& stored) {
    // scheme$rounds$salt$hash
    const std::size_t first = stored.find('$');
    const std::size_t second = stored.find('$', first + 1);
    const std::size_t third = stored.find('$', second + 1);
    if (third == std::string::npos || std::string_view(stored).substr(0, first) != scheme) {
        return false;
    }
    int rounds = 0;
    const char* roundsEnd = stored.data() + second;
    // The number must fill the whole field, so "12a" is refused. One too large for an int leaves
    // rounds at 0 and is refused by the second test.
    if (std::from_chars(stored.data() + first + 1, roundsEnd, rounds).ptr != roundsEnd || rounds < 1) {
        return false;
    }
    const std::string salt = stored.substr(second + 1, third - second - 1);
    // The rounds come from the stored text, so hashes made with an earlier setting still match
    // after the caller changes it. Both sides are hexadecimal text, 64 digits for a 32-byte hash.
    return equalInConstantTime(pbkdf2(password, salt, rounds), std::string_view(stored).substr(third + 1));
}

bool equalInConstantTime(std::string_view first, std::string_view second) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes have to agree
    // before it is called.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace server
