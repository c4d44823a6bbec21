#pragma once

#include "state/values/StateText.h"

#include <map>
#include <optional>
#include <vector>

/// A record of named fields under one game-state key, stored as "unlocked,True,highscore,120".
///
/// Changes stay in memory until `save`. Nothing is escaped: names and values must not hold a comma.
class GameStateHash {
public:
    /// Binds to the key and loads it.
    explicit GameStateHash(std::string key);

    void load();
    void save() const;
    void reset();
    void removeFromState() const;
    int stateCount() const { return static_cast<int>(slotOfField.size()); }

    /// Takes a flag, a number, an enumeration value or a text.
    void setValueForKey(std::string_view field, const auto& value) { setText(field, stateText(value)); }
    void removeKey(std::string_view field);

    // A field that is absent or does not parse gives `fallback`.
    std::string stringForKey(std::string_view field, std::string_view fallback = {}) const;
    int intForKey(std::string_view field, int fallback = 0) const;
    std::int64_t longForKey(std::string_view field, std::int64_t fallback = 0) const;
    float floatForKey(std::string_view field, float fallback = 0) const;
    double doubleForKey(std::string_view field, double fallback = 0) const;
    bool boolForKey(std::string_view field, bool fallback = false) const;

private:
    struct Field {
        std::string name;
        std::string value;
    };

    void setText(std::string_view field, std::string value);

    std::string stateKey;
    /// In stored order. A new field takes the slot that was vacated last.
    std::vector<std::optional<Field>> slots;
    std::vector<std::size_t> vacantSlots;
    std::map<std::string, std::size_t, std::less<>> slotOfField;
};
