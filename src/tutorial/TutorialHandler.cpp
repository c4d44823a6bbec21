/*
 * Takes a tutorial step from its saved row to its overlay. Loading restores the row, evaluates an
 * unfinished step once and then starts the listening that a derived kind supplies. Each count runs
 * calculateProgress and then reportProgress, which tells the platform and the listener and saves.
 * The definition in `info` holds the progress and is handed on to the panel, while the counter and
 * the completed flag live in the handler. A definition must be set before load, and load must run
 * before save has anywhere to write.
 */
#include "tutorial/TutorialHandler.h"

#include "backend/PlayFabController.h"
#include "backend/SocialWrapper.h"
#include "core/config/EnvironmentController.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "state/store/GameStateController.h"
#include "terrain/grid/TerrainMachine.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"

namespace {

// Position of the completed flag within the saved flags. Save and load both use it, so changing it
// would misread rows already stored.
constexpr int completedFlag = 0;
constexpr std::string_view railroadKey = "tutorialIdForRailroadComplete";

std::string configuredRailroad() {
    return EnvironmentController::stringForKey(railroadKey);
}

/// Tells the install-attribution service that the guided part of the first levels is over.
void sendRailroadAttribution(std::string_view tutorialId) {
    platform::Attribution& attribution = platform::attribution();
    const bool tracking = attribution.isTracking();
    ZDebug::Log("Checking if we can send AppsFlyer Event, Result = {}", text::flag(tracking));
    if (!tracking) {
        return;
    }
    ZDebug::Log("Sending AppsFlyer Tutorial Completed Event");
    attribution.logEvent({.name = "af_tutorial_completion",
                          .fields = {{"af_success", "True"},
                                     {"af_tutorial_id", std::string(tutorialId)},
                                     {"af_content", configuredRailroad()}}});
}

} // namespace

void TutorialHandler::describe(engine::Type<TutorialHandler>& /*type*/) {}

std::string TutorialHandler::tutorialID() const {
    return info ? text::toLower(info->tutorialID) : std::string();
}

std::string TutorialHandler::localizedTitle() const {
    return info ? SimplifiedLocControl::localString(info->headingLoc) : std::string();
}

// The step's id doubles as the localization key of its body text; the title has a key of its own.
std::string TutorialHandler::localizedText() const {
    return info ? SimplifiedLocControl::localString(info->tutorialID) : std::string();
}

// Loading and saving

void TutorialHandler::loadWithDefinition(TutorialDefinitionPtr definition) {
    info = std::move(definition);
    load();
}

void TutorialHandler::load() {
    if (!info) {
        ZDebug::LogError("[TutorialHandler] load was called without a definition");
        return;
    }
    // Builds a new list in place of any earlier one, so a repeated load reads from the start. The
    // reads below must keep the order of the pushes in save: flags, progress, last reported
    // progress, counter, then the kind's own values.
    stateList.emplace(info->tutorialID);
    stateFlags = GameStateFlags(stateList->nextInt());
    const float savedProgress = stateList->nextFloat();
    if (savedProgress > info->progress) {
        info->progress = savedProgress;
    }
    lastReportedProgress = stateList->nextFloat();
    basicCounter = stateList->nextLong();
    isCompleted = stateFlags[completedFlag];
    loadState(*stateList);
    // A goal of 0 or less completes here without any trigger, since a counter of 0 is not below
    // it, provided that the step before is complete.
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
    startTutorial();
}

void TutorialHandler::save() {
    if (!stateList || !info) {
        return;
    }
    // Emptied first because the values are pushed afresh on each save; without this they would
    // follow the old ones and load would read those.
    stateList->reset();
    stateFlags.clear();
    stateFlags.setFlag(completedFlag, isCompleted);
    stateList->pushState(stateFlags.intValue());
    stateList->pushFloatState(info->progress);
    stateList->pushFloatState(lastReportedProgress);
    stateList->pushState(basicCounter);
    saveState(*stateList);
    stateList->save();
}

void TutorialHandler::startTutorial() {
    // Load can run more than once, as resetTutorial shows, and the flag keeps a second run from
    // registering the listener twice.
    if (!isCheckingForProgress) {
        startCheckingForProgress();
        isCheckingForProgress = true;
    }
    save();
}

bool TutorialHandler::hasPreReq() const {
    // Also true without a definition, so callers that go on to read `info` need their own check,
    // as calculateProgress has.
    if (!info || isUnsetTutorialField(info->preReqTuteID)) {
        return true;
    }
    return TutorialController::hasCompleted(info->preReqTuteID);
}

// Counting

void TutorialHandler::incrementCounter(std::int64_t amount) {
    // Triggers that arrive while the step before is open are dropped, not kept for later.
    if (!hasPreReq()) {
        return;
    }
    basicCounter += amount;
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void TutorialHandler::setSpecificCount(std::int64_t amount) {
    if (!hasPreReq()) {
        return;
    }
    // Replaces the count, so progress can fall: with a goal of 100, a balance of 40 and then 25
    // gives 0.4 and then 0.25. It saves even when the step is complete.
    basicCounter = amount;
    save();
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void TutorialHandler::decrementCounter(std::int64_t amount) {
    if (hasPreReq()) {
        // Progress is left as it was: with a goal of 10, going from 5 to 4 still shows 0.5 until
        // calculateProgress next runs.
        basicCounter -= amount;
        save();
    }
}

void TutorialHandler::checkProgress() {
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void TutorialHandler::calculateProgress() {
    if (!info || !hasPreReq()) {
        return;
    }
    // Below the goal, progress is a fraction, so 3 of 4 stores 0.75; reaching the goal stores 100.
    if (const int goal = goalCount(); basicCounter < goal) {
        info->progress = static_cast<float>(basicCounter) / static_cast<float>(goal);
        return;
    }
    info->progress = 100;
    // Callers skip this method once the flag is set, so the railroad check and the overlay happen
    // once per completion.
    isCompleted = true;
    if (completeRailroadIfDue()) {
        sendRailroadAttribution(info->tutorialID);
    }
    if (const auto terrain = TerrainMachine::instance()) {
        terrain->isPlayfabTutorialCompleted = false;
    }
    launchTutorial();
}

bool TutorialHandler::completeRailroadIfDue() const {
    const std::string railroad = configuredRailroad();
    if (railroad.empty()) {
        ZDebug::LogError("[TutorialHandler] Failed to get a value for config key '{}'", railroadKey);
        return false;
    }
    if (!text::equalsIgnoringCase(railroad, info->tutorialID)) {
        return false;
    }
    // Without a backend only this call is skipped: the game is still saved and the result is still
    // true, so the attribution event can follow.
    if (const auto backend = PlayFabController::instance()) {
        backend->SetTutorialRailroadComplete(true, {});
    }
    GameStateController::save();
    return true;
}

// Virtual so that a kind can put the overlay off, as TutorialUnlockSpecialPacks does before
// calling this version.
void TutorialHandler::launchTutorial() {
    ZDebug::Log("TUTE: {}", tutorialID());
    TutorialPanel::displayTutorial(info);
}

// Reports

void TutorialHandler::reportProgress() {
    // The platform report goes first because it caps the progress that the listener may read and
    // that save then stores.
    reportProgressToPlatform();
    reportProgressToListeners();
    save();
}

void TutorialHandler::reportProgressToListeners() {
    if (delegateListener) {
        delegateListener();
    }
}

void TutorialHandler::reportProgressToPlatform() {
    if (!info) {
        return;
    }
    info->progress = std::min(info->progress, 100.0f);
    SocialWrapper::ReportGoalProgress(info->tutorialID, info->progress, lastReportedProgress,
                                      whileAlive([this](bool success) { handleProgressResult(success); }));
}

void TutorialHandler::handleProgressResult(bool success) {
    if (success && info) {
        // Uses the progress at the time of the reply, which may have moved since the report was
        // sent: 0.5 is kept as 0.51. A failed report leaves the old value.
        lastReportedProgress = info->progress + 0.01f;
        save();
    }
}

// Forced completion and resets

void TutorialHandler::debugForceComplete() {
    if (!info) {
        return;
    }
    // Sets the fields directly because calculateProgress would also open the overlay and send the
    // attribution event.
    basicCounter = goalCount();
    info->progress = 100;
    isCompleted = true;
    completeRailroadIfDue();
    if (const auto terrain = TerrainMachine::instance()) {
        terrain->setTutorialCheck();
    }
    reportProgress();
}

void TutorialHandler::resetTutorial() {
    if (info) {
        GameStateController::removePlayerKey(info->tutorialID);
        // Loading never lowers the progress, so a step that was complete would stay at 100 without this.
        info->progress = 0;
    }
    load();
}

// Unlike resetTutorial, this keeps the row and overwrites it with zeroes. It does not load, so
// nothing is evaluated and no listening is started.
void TutorialHandler::ResetTutorial() {
    if (info) {
        info->progress = 0;
    }
    isCompleted = false;
    basicCounter = 0;
    lastReportedProgress = 0;
    // The row is written before the whole game is saved, so that the zeroes can be part of that
    // save.
    save();
    GameStateController::save();
}
