#include "platform/device/DeviceId.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view idKey = "id";

// The id is a credential, so it cannot come from the engine's predictable generator.
std::string randomId() {
    std::array<unsigned char, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a device id");
    }
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

DeviceId::DeviceId(Files& files, std::string path, const std::string& newId)
    : file(files, std::move(path)), id(file.get(idKey).value_or(newId)) {
    if (id.empty()) {
        id = randomId();
    }
    file.set(idKey, id);
}

} // namespace platform
