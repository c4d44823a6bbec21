#pragma once

#include "progression/achievements/AchievementHandler.h"

#include <algorithm>
#include <array>
#include <span>

// The kinds of achievement. Each hears its notifications and counts them; the goal, the saving, the chain and
// the badge are `AchievementHandler`'s. A kind's key is what "defineAchievement" names in its sixth field.
// Kinds whose counts come in bursts during a run send them to the backend once the run ends; the others send
// each count.

namespace achievement_kinds {

/// A name as a template argument.
template <std::size_t size>
struct Name {
    consteval Name(const char (&text)[size]) { std::copy_n(text, size, chars); }
    constexpr std::string_view view() const { return {chars, size - 1}; }
    char chars[size]{};
};

enum class Upload {
    /// After every count.
    EachCount,
    /// When the run ends ("GameDidEndNotification"), which the kind hears even after it stops counting.
    EndOfRun,
    /// When the tier stops counting.
    OnStop,
};

/// Hears the notifications of its names, and calls `heard` for each.
class Listening : public AchievementHandler {
public:
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;

protected:
    virtual std::span<const std::string_view> triggers() const = 0;
    virtual Upload upload() const = 0;
    virtual void heard(const engine::Value& payload);
};

/// Counts one for each notification it hears.
template <Name key, Upload uploads, Name... notifications>
class Counting : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::span<const std::string_view> triggers() const override { return names; }
    Upload upload() const override { return uploads; }

private:
    static constexpr std::array<std::string_view, sizeof...(notifications)> names{notifications.view()...};
};

} // namespace achievement_kinds

namespace achievement = achievement_kinds;
using achievement::Upload;

using AchievementHandlerAbilitiesActivated =
    achievement::Counting<"AbilitiesActivated", Upload::EachCount, "PlayerActivatedAbility">;
using AchievementHandlerAllDeaths = achievement::Counting<"AllDeaths", Upload::EndOfRun, "PlayerDied">;
using AchievementHandlerCharacterPurchased =
    achievement::Counting<"CharacterPurchased", Upload::EachCount, "CharacterPurchased">;
using AchievementHandlerCrumblingTiles =
    achievement::Counting<"CrumblingTiles", Upload::EndOfRun, "CrumblingTiles">;
using AchievementHandlerCrystalsCollected =
    achievement::Counting<"CrystalsCollected", Upload::EndOfRun, "PlayerCollectedCrystal">;
using AchievementHandlerDailyLevelsPlayed =
    achievement::Counting<"DailyLevelsPlayed", Upload::EachCount, "UniqueDailyLevelPlayed">;
using AchievementHandlerEnemiesDestroyed =
    achievement::Counting<"EnemiesDestroyed", Upload::EndOfRun, "PlayerDestroyedEnemy">;
using AchievementHandlerExampleHop =
    achievement::Counting<"ExampleAchievementHop", Upload::EndOfRun, "PlayerDidMoveUpNotification",
                          "PlayerDidTapNotification", "PlayerDidMoveRightNotification",
                          "PlayerDidMoveLeftNotification", "PlayerDidMoveDownNotification">;
using AchievementHandlerExampleStart =
    achievement::Counting<"ExampleAchievementStartGame", Upload::EachCount, "GameDidStartNotification">;
using AchievementHandlerLevelUpCharacters =
    achievement::Counting<"LevelUpCharacters", Upload::EachCount, "CharacterHasLevelledUp">;
using AchievementHandlerMaxLevelUp = achievement::Counting<"MaxLevelUp", Upload::EachCount, "MaxLevelUp">;
using AchievementHandlerMissionsClaimed =
    achievement::Counting<"MissionsClaimed", Upload::EachCount, "ChallengeClaimed">;
using AchievementHandlerReviveCharacters =
    achievement::Counting<"ReviveCharacters", Upload::EachCount, "CharacterRestored">;
using AchievementHandlerSpikeDeaths =
    achievement::Counting<"SpikeDeaths", Upload::OnStop, "PlayerDiedToSpike">;
using AchievementHandlerStarsCollected =
    achievement::Counting<"StarsCollected", Upload::EndOfRun, "PlayerCollectedStar">;
using AchievementHandlerStoriesViewed =
    achievement::Counting<"StoriesViewed", Upload::EachCount, "StoriesViewed">;
using AchievementHandlerWaterCrossed =
    achievement::Counting<"WaterCrossed", Upload::EndOfRun, "PlayerJumpedOffWaterSlice">;
using AchievementHandlerWaterDeaths =
    achievement::Counting<"WaterDeaths", Upload::EachCount, "PlayerDiedFromWater">;

/// The best score of a run, which "GameCompleted" carries: a count that only rises.
class AchievementHandlerHighScore : public achievement::Listening {
public:
    std::string behaviourKey() const override { return "HighScore"; }

protected:
    std::span<const std::string_view> triggers() const override { return names; }
    Upload upload() const override { return Upload::EndOfRun; }
    void heard(const engine::Value& payload) override;

private:
    static constexpr std::array<std::string_view, 1> names{"GameCompleted"};
};
