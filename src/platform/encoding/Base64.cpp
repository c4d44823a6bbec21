#include "platform/encoding/Base64.h"

#include <openssl/evp.h>

namespace platform {
namespace {

using Codec = int(unsigned char*, const unsigned char*, int);

/// The length of the result, or -1.
int convert(Codec codec, std::string_view source, std::string& target) {
    return codec(reinterpret_cast<unsigned char*>(target.data()),
                 reinterpret_cast<const unsigned char*>(source.data()), static_cast<int>(source.size()));
}

} // namespace

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(convert(EVP_EncodeBlock, bytes, text));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.empty()) {
        return "";
    }
    std::string bytes(text.size(), '\0');
    // The decoder turns each padding character into a zero byte.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const int length = convert(EVP_DecodeBlock, text, bytes) - padding;
    if (length < 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace platform
