#pragma once

#include <string>

namespace platform {

/// Shows a page or a file of the game's own, such as the privacy policy, in the desktop's program for it.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Hands `address`, a path on this machine, to the desktop's opener as its one argument, without a shell,
    /// and does not wait for it. Throws `std::runtime_error` when the opener cannot be started.
    virtual void open(const std::string& address);
};

} // namespace platform
