#pragma once

#include "core/random/OrvelRandom.h"

#include <algorithm>
#include <iterator>

/// Random picks and orders that follow `OrvelRandom`, for any list with random access.
namespace ListExtensions {

/// The zero value for an empty list.
template <class List>
auto PickRandom(const List& list) -> std::iter_value_t<decltype(std::begin(list))> {
    if (std::empty(list)) {
        return {};
    }
    return list[OrvelRandom::index(std::size(list))];
}

template <class List>
void Shuffle(List&& list) {
    const int size = static_cast<int>(std::size(list));
    for (int unplaced = size; unplaced > 1; --unplaced) {
        const int drawn = std::min(OrvelRandom::Range(0, unplaced), size - 1);
        std::iter_swap(std::begin(list) + drawn, std::begin(list) + unplaced - 1);
    }
}

} // namespace ListExtensions
