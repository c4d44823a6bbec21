#pragma once

#include <cstddef>

/// The heap, as the allocator that serves this program sees it.
namespace engine::allocator {

/// What the blocks that the program holds take together, in bytes.
std::size_t bytesInUse();

/// Gives the system back the pages of freed blocks that the allocator still keeps.
void returnFreePages();

} // namespace engine::allocator
