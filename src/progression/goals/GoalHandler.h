#pragma once

#include "engine/scene/Component.h"
#include "state/values/GameStateFlags.h"
#include "state/values/GameStateList.h"

#include <memory>
#include <optional>
#include <string>

/// What an achievement tier and a daily mission have in common: a count towards the goal of a definition, a
/// saved row under the definition's id, and reports to listeners and to the games service. A goal runs
/// started → completed → collected; the class that derives says what each step does, and each kind of it
/// chooses what it hears.
///
/// The row holds the flags (completed, collected, started, then the deriving class's own), the progress, the
/// progress last reported, the count, and then the kind's own values.
///
/// `key` is the definition's id, which is also the key of the row and of the title.
template <class Definition, std::string Definition::* key>
class GoalHandler : public engine::Component {
public:
    /// Reads the saved row of `info`, which must be set.
    virtual void load() = 0;
    virtual void save() = 0;
    /// The kind's own saved values, after the four of every goal.
    virtual void loadState(GameStateList& /*list*/) {}
    virtual void saveState(GameStateList& /*list*/) const {}
    virtual void startCheckingForProgress() {}
    virtual void stopCheckingForProgress() {}
    virtual int count() const { return basicCounter; }
    virtual void calculateProgress();
    virtual std::string localizedTitle() const;
    /// With `includeProgress`, "<1>" is what is left to do; otherwise the goal.
    virtual std::string localizedFlavor(bool includeProgress) const;
    virtual int goalCount() const { return info ? info->goalCount : 0; }

    void loadWithDefinition(std::shared_ptr<Definition> definition);

    void incrementCounter(int amount);
    void setSpecificCount(int amount);
    void checkProgress();
    void reportProgress();
    void reportProgressToListeners();
    virtual void reportProgressToPlatform();
    void handleProgressResult(bool success);

    std::string reward() const { return info ? info->reward : std::string(); }
    float progress() const { return info ? info->progress : 0; }
    bool isComplete() const { return isCompleted; }
    bool isActive() const { return isStarted && !isCollected; }
    bool hasStarted() const { return isStarted; }
    bool needsToBeCollected() const { return isCompleted && !isCollected; }
    bool isCompleteAndCollected() const { return isCompleted && isCollected; }

    std::shared_ptr<Definition> info;
    /// What the platform last took, plus 0.01.
    float lastReportedProgress = 0;
    engine::Action delegateListener;
    bool isCompleted = false;
    bool isCollected = false;
    bool isStarted = false;
    int basicCounter = 0;
    bool isCheckingForProgress = false;

protected:
    /// Called by `calculateProgress` each time the count stands at the goal or above it.
    virtual void reachedGoal() = 0;
    /// Whether a count still moves the progress on.
    virtual bool countsOn() const { return !isCompleted; }
    /// The id that the games service knows the goal by.
    virtual std::string platformID() const { return info ? definitionID() : std::string(); }
    /// Flags of the deriving class, after the three of every goal.
    virtual void loadOwnFlags(const GameStateFlags& /*flags*/) {}
    virtual void saveOwnFlags(GameStateFlags& /*flags*/) const {}

    /// The id as the definition writes it; `info` must be set.
    const std::string& definitionID() const { return (*info).*key; }
    /// Lower case.
    std::string lowerCaseID() const;
    /// Whether there is a row to write: the goal has a definition and has been loaded.
    bool hasRow() const { return stateList && info; }
    /// Reads the row of `info`, which must be set, and keeps it open.
    void readRow();
    /// Writes the row of `info`, which must be set, opening it first if it is not open.
    void writeRow();
    /// Removes the saved row; the next load starts from nothing.
    void forgetRow();

    void startCounting();
    void stopCounting();
    void uncollect();

private:
    std::optional<GameStateList> stateList;
    GameStateFlags stateFlags;
};
