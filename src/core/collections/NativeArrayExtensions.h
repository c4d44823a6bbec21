#pragma once

#include "core/collections/ListExtensions.h"

#include <vector>

/// Forgiving access to a fixed-length buffer of plain values, such as a `std::span` or `std::array`.
namespace NativeArrayExtensions {

using ListExtensions::PickRandom;
using ListExtensions::Shuffle;

template <class Buffer>
std::vector<typename Buffer::value_type> ToList(const Buffer& source) {
    return {source.begin(), source.end()};
}

/// A copy that owns its values.
template <class Buffer>
auto Clone(const Buffer& source) {
    return ToList(source);
}

template <class Buffer>
auto First(const Buffer& source) {
    return source.empty() ? typename Buffer::value_type() : source.front();
}

template <class Buffer>
auto Last(const Buffer& source) {
    return source.empty() ? typename Buffer::value_type() : source.back();
}

/// Does nothing when an index is outside the buffer.
template <class Buffer>
void SwitchPlaces(Buffer&& source, int indexOne, int indexTwo) {
    if (std::min(indexOne, indexTwo) >= 0 && std::max(indexOne, indexTwo) < std::ssize(source)) {
        std::swap(source[indexOne], source[indexTwo]);
    }
}

} // namespace NativeArrayExtensions
