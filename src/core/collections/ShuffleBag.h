#pragma once

#include "core/collections/RemoveFirst.h"
#include "core/random/OrvelRandom.h"
#include "core/text/Text.h"

#include <span>

/// Hands out its items in random order, each once a round. Positions and loops see the working order.
template <class T>
class ShuffleBag {
public:
    ShuffleBag() = default;

    explicit ShuffleBag(std::size_t initialListSize) {
        data.reserve(initialListSize);
        dataUnshuffled.reserve(initialListSize);
    }

    explicit ShuffleBag(std::vector<T> initialListData) : dataUnshuffled(std::move(initialListData)) {
        resetBag();
    }

    /// The zero value from an empty bag.
    T Next() {
        if (cursor < 1) {
            resetBagCursor();
            return data.empty() ? T() : data.front();
        }
        std::swap(data[OrvelRandom::Range(0, cursor)], data[cursor]);
        return data[cursor--];
    }

    /// Starts a new round from the order in which the items were added.
    void resetBag() {
        data = dataUnshuffled;
        resetBagCursor();
    }

    void resetBagCursor() { cursor = Count() - 1; }

    void Add(const T& item) { AddRange({item}); }

    void AddRange(std::vector<T> items) {
        data.insert(data.end(), items.begin(), items.end());
        dataUnshuffled.insert(dataUnshuffled.end(), items.begin(), items.end());
        resetBagCursor();
    }

    /// The only change that lets the round go on.
    void Insert(int index, T item) {
        data.insert(data.begin() + std::clamp(index, 0, Count()), item);
        dataUnshuffled.push_back(std::move(item));
    }

    void RemoveAt(int index) {
        removeFirst(dataUnshuffled, data.at(index));
        data.erase(data.begin() + index);
        resetBagCursor();
    }

    bool Remove(T item) {
        const bool wasInData = removeFirst(data, item);
        const bool wasInUnshuffled = removeFirst(dataUnshuffled, item);
        resetBagCursor();
        return wasInData && wasInUnshuffled;
    }

    void Clear() {
        dataUnshuffled.clear();
        resetBag();
    }

    /// -1 for an item that is not there.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// `array` must have room for every item from `arrayIndex` on.
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        std::copy(begin(), end(), array.subspan(arrayIndex, data.size()).begin());
    }

    int Count() const { return static_cast<int>(data.size()); }
    bool IsReadOnly() const { return false; }
    std::string ToString() const { return text::bracketed(data); }

    T& operator[](int index) { return data.at(index); }
    const T& operator[](int index) const { return data.at(index); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    std::vector<T> data;
    std::vector<T> dataUnshuffled;
    int cursor = -1; ///< The last item not yet drawn this round.
};
