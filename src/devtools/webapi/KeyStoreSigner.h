#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// A key store that cannot be opened, or a key that cannot sign. The text never holds the password.
class SigningError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The RSASSA-PKCS1-v1_5 signature over the SHA-256 hash of `data`, by the private RSA key of a PKCS#12 key
/// store given as its bytes. Throws `SigningError`.
std::string signWithKeyStore(std::string_view keyStore, const std::string& password, std::string_view data);

/// The URL-safe alphabet without padding (RFC 4648, section 5).
std::string toBase64Url(std::string_view bytes);
