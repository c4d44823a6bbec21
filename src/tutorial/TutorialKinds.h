#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "run/roster/PlayerCharacter.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialRows.h"

#include <algorithm>

// The kinds of tutorial step. Each hears one notification and counts it its own way; the counting towards
// the goal, the step before, the saving and the completion are `TutorialHandler`'s. A kind's key is its class
// name, but for `TutorialStart`'s. A kind goes on listening after its step is complete, and stops the next
// time its trigger arrives.

namespace tutorial_kinds {

/// A class name as a template argument.
template <std::size_t size>
struct Name {
    consteval Name(const char (&text)[size]) { std::copy_n(text, size, chars); }
    constexpr std::string_view view() const { return {chars, size - 1}; }
    char chars[size]{};
};

/// A step that listens for one notification.
class Listening : public TutorialHandler {
public:
    void stopCheckingForProgress() override;

protected:
    virtual std::string_view trigger() const = 0;
    virtual void heard(const engine::Value& payload) = 0;

    void startCheckingForProgress() override;
    /// True, having stopped listening, once the step is complete.
    bool stoppedWhenComplete();
};

/// Counts each trigger.
template <Name key, Name notification>
class Plain : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    void heard(const engine::Value& /*payload*/) override {
        if (!stoppedWhenComplete()) {
            incrementCounter(1);
        }
    }
};

/// Counts a trigger whose character or level, if it names one, is the step's.
template <Name key, Name notification, bool needsCharacter = false>
class CharacterFilter : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    void heard(const engine::Value& payload) override;
    /// The character matched the one that the step names.
    virtual void countedNamedCharacter() {}
};

template <Name key, Name notification>
class LevelFilter : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    void heard(const engine::Value& payload) override;
};

/// Takes the balance as the count, so that the goal is an amount to reach.
template <Name key, Name notification>
class Balance : public Listening {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    void heard(const engine::Value& payload) override {
        if (!stoppedWhenComplete()) {
            setSpecificCount(payload.valueOr<std::int64_t>(0));
        }
    }
};

/// Hears nothing: complete at once with a goal of 0 or less, or only when forced.
template <Name key>
class Silent : public TutorialHandler {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }
};

/// Marks a button of a list row as the step's element when the row is shown, and counts a moment later.
class RowHighlight : public Listening {
protected:
    struct Target {
        engine::Ref<engine::Object> host;
        engine::Ref<engine::Object> addTarget;
    };

    void heard(const engine::Value& payload) override;
    /// Nothing when the payload is no row of the step's.
    virtual std::optional<Target> targetOf(const engine::Value& payload) const = 0;
    /// The wait before the count.
    virtual engine::Routine delayIncrement();
};

template <Name key, Name notification, engine::Ref<engine::Object> TutorialCharacterRow::* button>
class CharacterRowItem : public RowHighlight {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    std::optional<Target> targetOf(const engine::Value& payload) const override;
};

template <Name key, Name notification, engine::Ref<engine::Object> TutorialLevelRow::* button>
class LevelRowItem : public RowHighlight {
public:
    std::string behaviourKey() const override { return std::string(key.view()); }

protected:
    std::string_view trigger() const override { return notification.view(); }
    std::optional<Target> targetOf(const engine::Value& payload) const override;
    engine::Routine delayIncrement() override;
};

// The templates' bodies

template <Name key, Name notification, bool needsCharacter>
void CharacterFilter<key, notification, needsCharacter>::heard(const engine::Value& payload) {
    const CharacterPtr character = payload.valueOr<CharacterPtr>(nullptr);
    if (!character && needsCharacter) {
        return;
    }
    if (stoppedWhenComplete()) {
        return;
    }
    const bool named = character && !info->characterID.empty();
    if (named && info->characterID != character->id) {
        return;
    }
    incrementCounter(1);
    if (named) {
        countedNamedCharacter();
    }
}

template <Name key, Name notification>
void LevelFilter<key, notification>::heard(const engine::Value& payload) {
    const std::optional<std::string> level = payload.get<std::string>();
    if (stoppedWhenComplete()) {
        return;
    }
    if (level && !info->levelID.empty() && info->levelID != *level) {
        return;
    }
    incrementCounter(1);
}

template <Name key, Name notification, engine::Ref<engine::Object> TutorialCharacterRow::* button>
auto CharacterRowItem<key, notification, button>::targetOf(const engine::Value& payload) const
    -> std::optional<Target> {
    const std::optional<TutorialCharacterRow> row = payload.get<TutorialCharacterRow>();
    if (!row || row->characterId != info->characterID) {
        return std::nullopt;
    }
    return Target{(*row).*button, (*row).*button};
}

template <Name key, Name notification, engine::Ref<engine::Object> TutorialLevelRow::* button>
auto LevelRowItem<key, notification, button>::targetOf(const engine::Value& payload) const
    -> std::optional<Target> {
    const std::optional<TutorialLevelRow> row = payload.get<TutorialLevelRow>();
    if (!row || row->levelPath != info->levelID) {
        return std::nullopt;
    }
    return Target{row->row, (*row).*button};
}

template <Name key, Name notification, engine::Ref<engine::Object> TutorialLevelRow::* button>
engine::Routine LevelRowItem<key, notification, button>::delayIncrement() {
    co_await engine::nextFrame();
    incrementCounter(1);
}

} // namespace tutorial_kinds

namespace kinds = tutorial_kinds;

// Plain counts
using TutorialCharLevelUpClose = kinds::Plain<"TutorialCharLevelUpClose", "TutorialCharLevelUpClose">;
using TutorialCompleteGames = kinds::Plain<"TutorialCompleteGames", "GameCompleted">;
using TutorialCooldownCharacter = kinds::Plain<"TutorialCooldownCharacter", "CharacterInCooldown">;
using TutorialDailyChallengeCollect = kinds::Plain<"TutorialDailyChallengeCollect", "ChallengeComplete">;
using TutorialLevelStart = kinds::Plain<"TutorialLevelStart", "GameDidStartNotification">;
using TutorialLevelUpCharacter = kinds::Plain<"TutorialLevelUpCharacter", "CharacterCanLevelUp">;
using TutorialMissionClaimFinished = kinds::Plain<"TutorialMissionClaimFinished", "ChallengeClaimed">;
using TutorialPickupCrystal = kinds::Plain<"TutorialPickupCrystal", "CrystalPickup">;
using TutorialPickupStar = kinds::Plain<"TutorialPickupStar", "StarPickup">;
using TutorialStart = kinds::Plain<"TutorialStartGame", "GameStart">;
using TutorialSwipeLeft = kinds::Plain<"TutorialSwipeLeft", "PlayerDidMoveLeftNotification">;
using TutorialViewDailyEvent = kinds::Plain<"TutorialViewDailyEvent", "DailyEventWasViewed">;
using TutorialViewHub = kinds::Plain<"TutorialViewHub", "ReturnToHub">;
using TutorialViewQuickPlay = kinds::Plain<"TutorialViewQuickPlay", "QuickPlayViewed">;
using TutorialViewShop = kinds::Plain<"TutorialViewShop", "QuickAccessShop">;

// Filters by character or level
using TutorialCharacterBought = kinds::CharacterFilter<"TutorialCharacterBought", "CharacterBought">;
using TutorialCharacterHasLevelledUp =
    kinds::CharacterFilter<"TutorialCharacterHasLevelledUp", "CharacterHasLevelledUp">;
using TutorialCharacterSpawned =
    kinds::CharacterFilter<"TutorialCharacterSpawned", "CharacterSpawnFinished", true>;
using TutorialDeath = kinds::CharacterFilter<"TutorialDeath", "CharacterDied">;
using TutorialViewLevelUpCharacter =
    kinds::CharacterFilter<"TutorialViewLevelUpCharacter", "CharacterViewedWithLevelUp">;
using TutorialLevelBought = kinds::LevelFilter<"TutorialLevelBought", "TutorialLevelBought">;

// Balances
using TutorialCrystalsCollected = kinds::Balance<"TutorialCrystalsCollected", "CrystalCountDidChange">;
using TutorialStarsCollected = kinds::Balance<"TutorialStarsCollected", "StarCountDidChange">;
using TutorialTicketsCollected = kinds::Balance<"TutorialTicketsCollected", "TicketCountDidChange">;

// No trigger
using TutorialHowToSelectTeam = kinds::Silent<"TutorialHowToSelectTeam">;
using TutorialPlayerRecievesTicket = kinds::Silent<"TutorialPlayerRecievesTicket">;
using TutorialStarToUnlockLevel = kinds::Silent<"TutorialStarToUnlockLevel">;

// Rows
using TutorialCharRestoreItem = kinds::CharacterRowItem<"TutorialCharRestoreItem", "CharLevelUpItemEnabled",
                                                        &TutorialCharacterRow::restoreButton>;
using TutorialCharSelectItem = kinds::CharacterRowItem<"TutorialCharSelectItem", "CharSelectItemEnabled",
                                                       &TutorialCharacterRow::selectButton>;
using TutorialLevelBuyItem =
    kinds::LevelRowItem<"TutorialLevelBuyItem", "LevelBuyItemEnabled", &TutorialLevelRow::purchaseButton>;
using TutorialLevelSelectItem =
    kinds::LevelRowItem<"TutorialLevelSelectItem", "LevelSelectItemEnabled", &TutorialLevelRow::selectButton>;

/// Counts an unlock as its filter says, and tells the analytics when it was the named character.
class TutorialCharacterUnlocked
    : public kinds::CharacterFilter<"TutorialCharacterUnlocked", "CharacterUnlocked"> {
protected:
    void countedNamedCharacter() override;
};

/// Points at the level-up button, keeping every tap off the screen for the second before it counts.
class TutorialCharLevelUpItem
    : public kinds::CharacterRowItem<"TutorialCharLevelUpItem", "CharLevelUpItemEnabled",
                                     &TutorialCharacterRow::levelUpButton> {
protected:
    engine::Routine delayIncrement() override;
};

/// Points at the world's button on the map.
class TutorialWorldSelectItem : public kinds::RowHighlight {
public:
    std::string behaviourKey() const override { return "TutorialWorldSelectItem"; }

protected:
    std::string_view trigger() const override { return "WorldSelectItemEnabled"; }
    std::optional<Target> targetOf(const engine::Value& payload) const override;
    engine::Routine delayIncrement() override;
};

/// Completes once the score of the run reaches the goal.
class TutorialLevelSlice : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialLevelSlice"; }

protected:
    std::string_view trigger() const override { return "PlayerMovedForward"; }
    void heard(const engine::Value& payload) override;
};

/// Marks the claim button of a mission that has been done, and counts at once.
class TutorialMissionCanBeClaimed : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialMissionCanBeClaimed"; }

protected:
    std::string_view trigger() const override { return "ChallengeComplete"; }
    void heard(const engine::Value& payload) override;
};

/// Follows the closing of the step before it.
class TutorialDefault : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialDefault"; }

protected:
    std::string_view trigger() const override { return "TutorialNextClicked"; }
    void heard(const engine::Value& payload) override;
};

/// Counts swipes to the right, and tells the analytics when it stops after the controls have been shown.
class TutorialSwipeRight : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialSwipeRight"; }
    void stopCheckingForProgress() override;

protected:
    std::string_view trigger() const override { return "PlayerDidMoveRightNotification"; }
    void heard(const engine::Value& payload) override;
};

/// Counts a return to the hub with at least the first argument's stars, unless the level of the second is
/// open.
class TutorialViewHubWithStars : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialViewHubWithStars"; }

protected:
    std::string_view trigger() const override { return "ReturnToHub"; }
    void heard(const engine::Value& payload) override;
};

/// Counts a return to the hub with any tickets.
class TutorialViewHubWithTickets : public kinds::Listening {
public:
    std::string behaviourKey() const override { return "TutorialViewHubWithTickets"; }

protected:
    std::string_view trigger() const override { return "ReturnToHub"; }
    void heard(const engine::Value& payload) override;
};

/// Hears nothing; its overlay also lets the offer packs show, an hour on. Its step completes as the steps
/// load, before the first screen would clear an overlay away, so the overlay waits for the map.
class TutorialUnlockSpecialPacks : public TutorialHandler {
public:
    std::string behaviourKey() const override { return "TutorialUnlockSpecialPacks"; }
    void launchTutorial() override;

    bool allowedPacksToShow = false;

private:
    engine::Tween waitingForMap;
};
