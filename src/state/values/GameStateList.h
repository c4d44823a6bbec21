#pragma once

#include "platform/time/DateTime.h"
#include "state/values/StateText.h"

#include <vector>

/// A row of values under one game-state key, stored as "5,x,2.5" and read back in the order it was written.
///
/// Changes stay in memory until `save`. Nothing is escaped: an entry must not hold a comma.
class GameStateList {
public:
    /// Binds to the key and loads it. The flag makes an absent or empty value log an error.
    explicit GameStateList(std::string key, bool throwErrorIfDataDoesntExist = false);
    /// Binds to the key but loads `raw`.
    GameStateList(std::string key, std::string_view raw);
    /// Keeps a literal from being taken for the flag.
    GameStateList(std::string key, const char* raw) : GameStateList(std::move(key), std::string_view(raw)) {}

    void load(bool throwErrorIfDataDoesntExist = false);
    void load(std::string_view raw);
    void load(const char* raw) { load(std::string_view(raw)); }
    void save() const;
    void reset();
    void removeFromState() const;

    int stateCount() const { return static_cast<int>(gameState.size()); }
    std::vector<std::string> allEntries() const { return gameState; }

    /// Takes a flag, a number, an enumeration value, a text or null.
    void pushState(const auto& value) { gameState.push_back(stateText(value)); }
    void pushFloatState(float value) { pushState(value); }
    void pushDateTimeState(platform::DateTime date);

    // Each of these moves on by one entry. One that is missing or does not parse gives `fallback`, so a row
    // that an older version saved reads its new fields as their defaults.
    std::string nextString(std::string_view fallback = {});
    int nextInt(int fallback = 0);
    std::int64_t nextLong(std::int64_t fallback = 0);
    float nextFloat(float fallback = 0);
    double nextDouble(double fallback = 0);
    bool nextBool(bool fallback = false);
    platform::DateTime nextDate(platform::DateTime fallback = {});

private:
    const std::string* nextEntry();

    std::string stateKey;
    std::vector<std::string> gameState;
    std::size_t readIndex = 0;
};
