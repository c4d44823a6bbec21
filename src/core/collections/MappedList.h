#pragma once

#include "core/collections/OrderedMap.h"
#include "core/collections/RemoveFirst.h"

/// A list whose items can also be found by a key, whatever its case. Meant for handles and small values.
template <class T>
class MappedList {
public:
    explicit MappedList(std::size_t initialCapacity = 0) { dataList.reserve(initialCapacity); }

    /// Replacing a key's item moves it to the end of the list.
    void Add(T item, std::string_view key) {
        if (const T* replaced = dataMap.find(key)) {
            removeFirst(dataList, *replaced);
        }
        dataMap.set(text::toLower(key), item);
        dataList.push_back(std::move(item));
    }

    bool remove(std::string_view key) {
        if (const T* item = dataMap.find(key)) {
            removeFirst(dataList, *item);
        }
        return dataMap.erase(key);
    }

    void Clear() {
        dataList.clear();
        dataMap.clear();
    }

    /// Assigning here changes the list only, not the item of any key.
    T& operator[](std::size_t position) { return dataList.at(position); }
    const T& operator[](std::size_t position) const { return dataList.at(position); }
    const T& lastItem() const { return dataList.at(dataList.size() - 1); }

    /// The zero value for an unknown key.
    T itemWithKey(std::string_view key) const { return dataMap.valueOr(key, T()); }
    bool containsKey(std::string_view key) const { return dataMap.contains(key); }
    bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

    int Count() const { return static_cast<int>(dataList.size()); }
    std::vector<T> mappedValues() const { return dataList; }
    std::vector<std::string> keys() const { return dataMap.keys(); }

    auto begin() const { return dataList.begin(); }
    auto end() const { return dataList.end(); }

private:
    std::vector<T> dataList;
    CaseBlindMap<T> dataMap;
};
