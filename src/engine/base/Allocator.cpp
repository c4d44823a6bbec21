#include "engine/base/Allocator.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <jemalloc/jemalloc.h>

#include <cstdint>
#include <string>
#endif

namespace engine::allocator {

#if __has_feature(address_sanitizer)

std::size_t bytesInUse() {
    return __sanitizer_get_current_allocated_bytes();
}

void returnFreePages() {
    __sanitizer_purge_allocator();
}

#else

std::size_t bytesInUse() {
    // The statistics are a snapshot taken when the epoch moves on.
    std::uint64_t epoch = 1;
    mallctl("epoch", nullptr, nullptr, &epoch, sizeof epoch);
    std::size_t allocated = 0;
    std::size_t size = sizeof allocated;
    mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    return allocated;
}

void returnFreePages() {
    const std::string everyArena = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
    mallctl(everyArena.c_str(), nullptr, nullptr, nullptr, 0);
}

#endif

} // namespace engine::allocator
