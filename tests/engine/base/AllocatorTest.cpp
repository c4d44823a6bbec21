#include "engine/base/Allocator.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// The figure is that of the allocator that really serves the program's `new`: one that another allocator
// has taken over from counts nothing.
TEST(Allocator, CountsABlockWhileItIsHeldAndNotOnceItIsFreed) {
    constexpr std::size_t block = 24 << 20;
    const std::size_t before = engine::allocator::bytesInUse();
    auto held = std::make_unique<std::vector<unsigned char>>(block, 1);
    const std::size_t holding = engine::allocator::bytesInUse();
    EXPECT_EQ(std::accumulate(held->begin(), held->end(), std::size_t{0}), block);
    held.reset();
    const std::size_t after = engine::allocator::bytesInUse();

    EXPECT_GE(holding, before + block);
    EXPECT_LE(after + block, holding);
    engine::allocator::returnFreePages();
    EXPECT_LE(engine::allocator::bytesInUse(), after + (1 << 20));
}

} // namespace
