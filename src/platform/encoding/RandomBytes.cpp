#include "platform/encoding/RandomBytes.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

void fillWithRandomBytes(std::span<unsigned char> bytes) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system has no entropy for a random id");
    }
}

} // namespace platform
