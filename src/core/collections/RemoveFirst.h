#pragma once

#include <algorithm>
#include <vector>

/// Removes the first element that equals `item`. False when there is none.
template <class T, class Item>
bool removeFirst(std::vector<T>& list, const Item& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}
