#include "engine/base/Services.h"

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

} // namespace engine
