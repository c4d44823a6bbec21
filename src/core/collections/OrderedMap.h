#pragma once

#include "core/text/Text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map from text that lists its entries in the order their keys were first added.
///
/// As with a vector, adding or erasing moves the values, so pointers to them do not outlive a change.
template <class T, class KeyRule = text::ExactKey>
class OrderedMap {
public:
    using value_type = std::pair<std::string, T>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) {
            set(key, value);
        }
    }

    /// The key's value, or null.
    const T* find(std::string_view key) const {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
    }

    T* find(std::string_view key) { return const_cast<T*>(std::as_const(*this).find(key)); }

    bool contains(std::string_view key) const { return find(key) != nullptr; }

    T valueOr(std::string_view key, T fallback) const {
        const T* value = find(key);
        return value ? *value : std::move(fallback);
    }

    /// A key that is already there keeps its place and its spelling.
    T& set(std::string_view key, T value) {
        if (T* existing = find(key)) {
            return *existing = std::move(value);
        }
        std::string ownKey(key);
        positions.emplace(ownKey, entries.size());
        return entries.emplace_back(std::move(ownKey), std::move(value)).second;
    }

    T& operator[](std::string_view key) {
        T* existing = find(key);
        return existing ? *existing : set(key, T());
    }

    /// Takes time in proportion to the map's size. False when the key was not there.
    bool erase(std::string_view key) {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            return false;
        }
        const std::size_t erased = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + erased);
        for (auto& [otherKey, position] : positions) {
            position -= position > erased ? 1 : 0;
        }
        return true;
    }

    void clear() {
        entries.clear();
        positions.clear();
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> result;
        result.reserve(entries.size());
        for (const auto& [key, value] : entries) {
            result.push_back(key);
        }
        return result;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    /// A loop may change the values but must leave the keys alone.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
    std::unordered_map<std::string, std::size_t, KeyRule, KeyRule> positions;
};

/// An `OrderedMap` in which keys that differ only in case are one key.
template <class T>
using CaseBlindMap = OrderedMap<T, text::CaseBlindKey>;
