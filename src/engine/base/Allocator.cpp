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

namespace {

std::size_t statistic(const std::string& name) {
    std::size_t value = 0;
    std::size_t size = sizeof value;
    mallctl(name.c_str(), &value, &size, nullptr, 0);
    return value;
}

const std::string everyArena = std::to_string(MALLCTL_ARENAS_ALL);

} // namespace

std::size_t bytesInUse() {
    // The statistics are a snapshot taken when the epoch moves on. What the threads' caches hold counts
    // as allocated, though the program has freed it.
    std::uint64_t epoch = 1;
    mallctl("epoch", nullptr, nullptr, &epoch, sizeof epoch);
    return statistic("stats.allocated") - statistic("stats.arenas." + everyArena + ".tcache_bytes");
}

void returnFreePages() {
    mallctl(("arena." + everyArena + ".purge").c_str(), nullptr, nullptr, nullptr, 0);
}

#endif

} // namespace engine::allocator
