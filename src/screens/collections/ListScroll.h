#pragma once

/// Where a list scrolls to show row `index` (0 the first) of `rows`, `visible` of which fit on the screen at
/// once: a normalised position, 1 at the top. A list that all fits, or has no rows, stays at the top.
inline float listScrollPosition(int index, int rows, int visible) {
    const int hidden = rows - visible;
    if (hidden <= 0 || index <= 0) {
        return 1;
    }
    return index >= hidden ? 0 : 1 - static_cast<float>(index) / static_cast<float>(hidden);
}
