#pragma once

#include "engine/scene/Component.h"
#include "state/values/GameStateFlags.h"
#include "state/values/GameStateList.h"
#include "tutorial/TutorialDefinition.h"

#include <optional>

/// Watches one tutorial step: counts its trigger towards the goal, saves how far it has got under the step's
/// id, and opens the overlay when the goal is reached with the step before it complete.
///
/// Each kind of step derives from it and chooses the trigger; see TutorialKinds.h.
class TutorialHandler : public engine::Component {
public:
    static void describe(engine::Type<TutorialHandler>& type);

    virtual std::string behaviourKey() const { return "AbstractTutorialHandler"; }
    /// The kind's own saved values, after the four of every step.
    virtual void loadState(GameStateList& /*list*/) {}
    virtual void saveState(GameStateList& /*list*/) const {}
    virtual void startCheckingForProgress() {}
    virtual void stopCheckingForProgress() {}
    virtual std::int64_t count() const { return basicCounter; }
    virtual void calculateProgress();
    virtual std::string localizedTitle() const;
    virtual std::string localizedText() const;
    virtual int goalCount() const { return info ? info->goalCount : 0; }
    /// Opens the overlay for the step.
    virtual void launchTutorial();

    /// Lower case.
    std::string tutorialID() const;
    void load();
    void loadWithDefinition(TutorialDefinitionPtr definition);
    void save();
    void startTutorial();
    /// True without a step before this one, or when that step's handler is complete.
    bool hasPreReq() const;

    void incrementCounter(std::int64_t amount);
    void setSpecificCount(std::int64_t amount);
    void decrementCounter(std::int64_t amount);
    void checkProgress();
    void reportProgress();
    void reportProgressToListeners();
    void reportProgressToPlatform();
    void handleProgressResult(bool success);

    float progress() const { return info ? info->progress : 0; }
    bool isComplete() const { return isCompleted; }
    /// Completes the step without its overlay or its post action.
    void debugForceComplete();
    /// Forgets the saved row and starts again from nothing.
    void resetTutorial();
    /// Zeroes the step and saves the whole game at once.
    void ResetTutorial();

    TutorialDefinitionPtr info;
    float lastReportedProgress = 0;
    engine::Action delegateListener;
    bool isCompleted = false;
    std::int64_t basicCounter = 0;
    bool isCheckingForProgress = false;

private:
    /// Stores the railroad's end with the backend when this is the step that ends it. True if it is.
    bool completeRailroadIfDue() const;

    std::optional<GameStateList> stateList;
    GameStateFlags stateFlags;
};
