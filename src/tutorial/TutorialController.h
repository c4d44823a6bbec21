#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "engine/routine/Routine.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateList.h"
#include "tutorial/TutorialDefinition.h"
#include "ui_framework/radio/Listener.h"

#include <functional>
#include <map>
#include <optional>

class Command;
class TutorialElement;
class TutorialHandler;

/// Knows the tutorials and how far the player has got with each.
///
/// The configuration defines the steps with "defineTutorialItem"; at the end of the boot each gets a handler
/// of its kind, which counts, saves and opens the overlay. A row reads: id, (unused), heading key, picture,
/// kind, step before, overlay elements, alignment, post action, goal, seconds until it closes, whether it
/// pauses the run, level, character, and any further arguments.
class TutorialController : public SingletonBehaviour<TutorialController>, public IPauseable {
public:
    /// The step whose completion ends the first-time tutorial.
    static constexpr std::string_view lastFirstTimeTutorial = "newtute04h";

    static void describe(engine::Type<TutorialController>& type);

    void bootstrap();
    /// Runs twice: before the configuration, when there is nothing to make, and after it.
    void bootstrapDidComplete();

    /// Ignores case. Null for a step without a handler, which counts as not completed.
    TutorialHandler* handlerWithID(std::string_view tutorialId) const;
    TutorialDefinitionPtr tutorialDefinitionWithID(std::string_view tutorialId) const;
    TutorialHandler* firstTutorial() const;
    const std::vector<TutorialDefinitionPtr>& definitions() const { return tutorialsInOrder; }
    std::size_t handlerCount() const { return activeHandlers.size(); }

    /// Whether the step's handler exists and is complete; false without a controller.
    static bool hasCompleted(std::string_view tutorialId);
    /// False, with a warning, until the handlers exist.
    static bool FTUEComplete();
    /// Answers once the handlers exist, at once if they do. A later call replaces a waiting one.
    void CheckFTUEComplete(std::function<void(bool)> completion);

    /// Resets every step to nothing; the handlers stay and listen on.
    void clearState();

    /// Registers the element under each of its ids that no other element holds.
    void AddTutorialElement(TutorialElement& element);
    TutorialElement* GetTutorialElement(std::string_view tutorialId) const;

    /// Completes every step up to and including that one, without their overlays, or all of them without an
    /// id. Before the handlers exist it waits for them.
    void MarkAllTutorialsAsCompletedUpToTutorialId(std::optional<std::string> tutorialId);
    void DebugSkipTutorials();

    /// For a returning player whose account has been through the first-time tutorial.
    void PromptToSkipTutorial(const engine::ValueList& arguments);
    void SkipTutorialAndGoToHub();

    void prepareForPause() override { saveStateList(); }
    void appDidReturnFromPause() override {}

    /// Keeps elements shown that wait for a step. Only for trying screens out by hand.
    bool skipTutorialTEST = false;
    std::string lastRailroadTute = "newtute04h";

private:
    void onDestroyed() override;

    bool isReady() const { return bootDidComplete && !activeHandlers.empty(); }
    bool ftueState() const;
    void defineTutorial(Command& command);
    void startTutorials();
    void loadTutorialHandlers(const TutorialDefinitionPtr& definition, bool reset);
    const engine::Object* handlerPrefabWithBehaviour(std::string_view key) const;
    void saveStateList();
    void executeFTUECheck();
    engine::Routine checkForFinishedBoot(std::optional<std::string> tutorialId);

    std::vector<TutorialDefinitionPtr> tutorialsInOrder;
    std::map<std::string, TutorialDefinitionPtr, std::less<>> tutorialMap;
    std::vector<engine::Ref<engine::Object>> handlerPrefabs;
    std::vector<engine::Ref<TutorialHandler>> activeHandlers;
    std::map<std::string, engine::Ref<TutorialElement>, std::less<>> tuteElements;
    engine::RoutineHandle bootWait;
    bool bootDidComplete = false;
    std::vector<Corvane::Pulsira::PulsiraRadioSystem::Listener> sgnls;
    std::optional<std::string> ftueLastKey;
    bool ftueCheckPending = false;
    std::function<void(bool)> ftueCompletionCallback;
    std::optional<GameStateList> stateList;
};

/// Registers the tutorials' command before the configuration runs, and makes their handlers after it.
class TutorialControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<TutorialControllerBooter>& type);

    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
};
