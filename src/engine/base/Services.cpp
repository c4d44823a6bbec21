#include "engine/base/Services.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::shared_ptr<void>>& services() {
    static std::vector<std::shared_ptr<void>> all;
    return all;
}

} // namespace

void detail::keepService(std::shared_ptr<void> service) {
    services().push_back(std::move(service));
}

void endServices() {
    while (!services().empty()) {
        // Off the list first: a destructor may ask for another service.
        const std::shared_ptr<void> newest = std::move(services().back());
        services().pop_back();
    }
}

void endServicesExcept(std::span<const void* const> kept) {
    std::vector<std::shared_ptr<void>> survivors;
    while (!services().empty()) {
        std::shared_ptr<void> newest = std::move(services().back());
        services().pop_back();
        if (std::ranges::find(kept, newest.get()) != kept.end()) {
            survivors.push_back(std::move(newest));
        }
    }
    // A destructor above may have asked for a new service; it went the same way.
    std::ranges::reverse(survivors);
    services() = std::move(survivors);
}

} // namespace engine
