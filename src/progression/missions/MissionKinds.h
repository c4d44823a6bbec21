#pragma once

#include "progression/missions/MissionHandler.h"

#include <algorithm>
#include <array>
#include <span>

// The kinds of mission. Each hears its own notifications and counts them its own way; the counting towards
// the goal, the saving and the completion are `MissionHandler`'s. A kind's key is its class name.

namespace mission_kinds {

/// A class name as a template argument.
template <std::size_t size>
struct Name {
    consteval Name(const char (&text)[size]) { std::copy_n(text, size, chars); }
    constexpr std::string_view view() const { return {chars, size - 1}; }
    char chars[size]{};
};

/// A mission that listens for some notifications.
class Listening : public MissionHandler {
public:
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;

protected:
    virtual std::span<const std::string_view> triggers() const = 0;
    virtual void heard(std::string_view trigger, const engine::Value& payload) = 0;
    /// Whether the run's world counts for this mission.
    bool inValidWorld() const;
};

/// Counts each of its notifications, in any world or only in the mission's own.
template <Name key, bool checksWorld, Name... notifications>
class Plain : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::span<const std::string_view> triggers() const override { return names; }
    void heard(std::string_view /*trigger*/, const engine::Value& /*payload*/) override {
        if (!checksWorld || inValidWorld()) {
            incrementCounter(1);
        }
    }

private:
    static constexpr std::array<std::string_view, sizeof...(notifications)> names{notifications.view()...};
};

} // namespace mission_kinds

/// Obstacles that an ability blasts away.
class MissionClearBarrier : public mission_kinds::Plain<"MissionClearBarrier", false, "ClearObstacle"> {};
/// Crystals picked up.
class MissionCrystals : public mission_kinds::Plain<"MissionCrystals", true, "PlayerCollectedCrystal"> {};
class MissionDeaths : public mission_kinds::Plain<"MissionDeaths", false, "PlayerDied"> {};
/// Every hop and tap.
class MissionHops
    : public mission_kinds::Plain<"MissionHops", true, "PlayerDidMoveUpNotification",
                                  "PlayerDidTapNotification", "PlayerDidMoveRightNotification",
                                  "PlayerDidMoveLeftNotification", "PlayerDidMoveDownNotification"> {};
/// Characters brought back from their wait.
class MissionReviveChar : public mission_kinds::Plain<"MissionReviveChar", false, "CharacterRestored"> {};
/// Shots that a shield turned away.
class MissionShield : public mission_kinds::Plain<"MissionShield", false, "MissionShield"> {};
class MissionStars : public mission_kinds::Plain<"MissionStars", false, "PlayerCollectedStar"> {};
/// Enemies that a sword struck down.
class MissionSwordSlash : public mission_kinds::Plain<"MissionSwordSlash", false, "SwordSlashDeath"> {};
/// Water rows crossed.
class MissionWater : public mission_kinds::Plain<"MissionWater", false, "PlayerJumpedOffWaterSlice"> {};
/// Nothing posts its notification, so it never advances; it stays for configurations that name it.
class MissionWaterWalk : public mission_kinds::Plain<"MissionWaterWalk", false, "MissionWaterWalk"> {};

/// Crystals and stars picked up while a magnet is on; its arguments "crystal" or "star" narrow it to one.
class MissionMagnetMode : public mission_kinds::Listening {
public:
    std::string behaviourKey() const override { return "MissionMagnetMode"; }

protected:
    std::span<const std::string_view> triggers() const override;
    void heard(std::string_view trigger, const engine::Value& payload) override;

private:
    bool countsAll(std::string_view pickup) const;

    bool _magModeIsOn = false;
};

/// Seconds that characters stay in a level, in whole seconds per character.
class MissionStayAlive : public mission_kinds::Listening {
public:
    std::string behaviourKey() const override { return "MissionStayAlive"; }

protected:
    std::span<const std::string_view> triggers() const override;
    void heard(std::string_view trigger, const engine::Value& payload) override;
};
