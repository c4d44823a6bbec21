/*
 * Opens an address by launching `xdg-open` with it, without waiting for it.
 */
#include "platform/device/AddressOpener.h"

#include "platform/Platform.h"

namespace platform {

void AddressOpener::open(const std::string& address) {
    operatingSystem().launch({"xdg-open", address});
}

} // namespace platform
