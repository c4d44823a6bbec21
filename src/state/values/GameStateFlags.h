#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The flags 0 to 31 in one integer. A set that is bound to a game-state key stores every change at once.
class GameStateFlags {
public:
    /// A set that is bound to no key.
    explicit GameStateFlags(std::int32_t rawValue = 0) : flagInt(rawValue) {}
    /// Binds to the key and loads it.
    explicit GameStateFlags(std::string key);

    /// A number outside 0 to 31 reads as not set, and setting it does nothing.
    bool flagIsSet(int flag) const;
    bool operator[](int flag) const { return flagIsSet(flag); }
    void setFlag(int flag, bool isSet);

    /// Replaces all the flags.
    void clear(std::int32_t rawValue = 0);
    std::int32_t intValue() const { return flagInt; }

    void save() const;
    void removeFromState() const;

private:
    std::optional<std::string> stateKey;
    std::int32_t flagInt;
};
