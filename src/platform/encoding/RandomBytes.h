#pragma once

#include <span>

namespace platform {

/// Fills `bytes` from the system's cryptographic source, for ids that nobody may guess. Throws
/// `std::runtime_error` when the system has no entropy to give.
void fillWithRandomBytes(std::span<unsigned char> bytes);

} // namespace platform
