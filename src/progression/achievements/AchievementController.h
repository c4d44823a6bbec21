#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "engine/render/Art.h"
#include "engine/routine/Routine.h"
#include "progression/achievements/AchievementDefinition.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateList.h"

#include <map>
#include <optional>

class AchievementHandler;
class Command;

/// Runs the achievements: chains of tiers defined by "defineAchievement" (see `AchievementDefinition`), each
/// tier kept by a handler of its kind. A chain runs one tier at a time, and collecting a tier's award starts
/// the next. The handlers are made at the end of the boot, once the configuration has defined the tiers; a
/// tier defined later gets none until the next start.
///
/// It also keeps the backend's copy in step: a boot that finds the account not yet synced sends every tier
/// that has begun, and then marks the account.
class AchievementController : public SingletonBehaviour<AchievementController>, public IPauseable {
public:
    static constexpr std::string_view stateListKey = "achCon";

    static void describe(engine::Type<AchievementController>& type);

    void defineAchievement(Command& command);
    /// Ignores case.
    AchievementDefinitionPtr achievementDefinitionWithID(std::string_view id) const;

    void bootstrap();
    /// Runs twice: before the configuration, when there is nothing to make, and after it.
    void bootstrapDidComplete();
    void loadState();
    void saveState();
    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override {}

    /// Makes a handler for each tier that has none, then starts the current tier of each chain.
    void startAchievements();
    void loadAchievementHandlers(const AchievementDefinitionPtr& definition);

    /// Ignores case.
    AchievementHandler* handlerWithID(std::string_view id) const;
    const engine::Object* handlerPrefabWithBehaviour(std::string_view behaviourKey) const;
    /// Every handler, in the order of definition.
    std::vector<AchievementHandler*> orderedAchievements() const;
    /// Some tier is complete and its award not yet taken.
    bool hasUncollectedAchievements() const;

    void achievementDidComplete(AchievementHandler& handler);
    void achievementWasCollected(AchievementHandler& handler);
    /// Collects a completed tier and opens the award chest with its award.
    void processCompletedAchievement(AchievementHandler& handler);
    /// Opens the award chest with the tier's award text; nothing for a text that does not read.
    static void processReward(const AchievementHandler& handler);
    /// An award text as the chest takes it, one piece an entry; nothing, with an error, for a piece that is
    /// not "name:amount".
    static std::optional<std::vector<std::string>> awardPieces(std::string_view reward);

    /// Every tier back to nothing and every chain at its first tier. The handlers stay.
    void clearState();

    /// Android and iOS.
    static bool isSupportedPlatform();
    bool userIsAuthenticated() const;
    void authenticationDidComplete(bool success);

    /// The tier's image, or the default one when it has none.
    engine::Art svgForAchievement(const AchievementHandler& handler);

    /// For an account that the backend has just made: adds the begun tiers to it, one a frame.
    void StartAddingFirstAchievementsToCloud();
    /// Asks the games service for its descriptions of the achievements.
    void loadAchievementsFromSocial();

    const std::vector<AchievementDefinitionPtr>& definitions() const { return achievementsInOrder; }

    bool TESTMode = false;

private:
    void onDestroyed() override;

    engine::Routine addFirstAchievementsToCloud();
    engine::Routine uploadLocalAchievements();
    /// Tiers that the backend should know of: begun, or with any progress.
    std::vector<engine::Ref<AchievementHandler>> handlersWorthUploading() const;
    void syncWithBackend();

    std::vector<AchievementDefinitionPtr> achievementsInOrder;
    std::map<std::string, AchievementDefinitionPtr, std::less<>> achievementMap;
    engine::Art defaultIcon;
    std::map<std::string, engine::Art, std::less<>> cachedIcons;
    std::vector<std::string> loadedAchievements;
    std::vector<engine::Ref<engine::Object>> handlerPrefabs;
    std::vector<engine::Ref<AchievementHandler>> activeHandlers;
    std::vector<engine::Ref<AchievementHandler>> chainStartAchievements;
    bool bootDidComplete = false;
    bool achievementsDidTryLoad = false;
    std::optional<GameStateList> stateList;
    std::string dailyQuestID;
};

/// Registers "defineAchievement" before the configuration runs, and makes the handlers after it.
class AchievementControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<AchievementControllerBooter>& type);

    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
};
