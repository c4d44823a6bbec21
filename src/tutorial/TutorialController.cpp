#include "tutorial/TutorialController.h"

#include "backend/PlayFabController.h"
#include "backend/PlayFabLevelCompletedData.h"
#include "backend/SocialWrapper.h"
#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "run/control/GameplayControl.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/results/GameEndMenu.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialElement.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr std::string_view stateListKey = "tutCon";
constexpr float bootCheckSeconds = 0.25f;

} // namespace

void TutorialController::describe(engine::Type<TutorialController>& type) {
    type.field("handlerPrefabs", &TutorialController::handlerPrefabs);
    type.field("skipTutorialTEST", &TutorialController::skipTutorialTEST);
    type.method("DebugSkipTutorials", &TutorialController::DebugSkipTutorials);
}

void TutorialController::onDestroyed() {
    for (const auto& listener : sgnls) {
        listener.Dispose();
    }
    sgnls.clear();
}

// The boot

void TutorialController::bootstrap() {
    CommandDispatch::dispatcher().registerFunction("defineTutorialItem", *this,
                                                   &TutorialController::defineTutorial);
    stateList.emplace(std::string(stateListKey));
    tuteElements.clear();
    ApplicationPauseController::registerForPauses(*this);
    sgnls.push_back(PLSR::Listener(*this, "PlayFabConnectedAndFoundFTUEFinished",
                                   &TutorialController::PromptToSkipTutorial));
    sgnls.push_back(
        PLSR::Listener(*this, "SkipTutorialClicked", &TutorialController::SkipTutorialAndGoToHub));
}

void TutorialController::bootstrapDidComplete() {
    bootDidComplete = true;
    if (SocialWrapper::onPhoneOrTablet()) {
        const std::function<void(bool)> authenticated = whileAlive([this](bool success) {
            if (!success) {
                ZDebug::Log("[TutorialController] Failed to authenticate");
                return;
            }
            ZDebug::Log("[TutorialController] Authenticated. Sweet");
            for (const auto& handler : activeHandlers) {
                if (handler) {
                    handler->reportProgressToPlatform();
                }
            }
        });
        if (SocialWrapper::localUser::authenticated()) {
            authenticated(true);
        } else {
            SocialWrapper::localUser::Authenticate(authenticated);
        }
    }
    startTutorials();
    saveStateList();
    if (ftueCheckPending) {
        executeFTUECheck();
    }
}

void TutorialController::saveStateList() {
    if (stateList) {
        stateList->reset();
        stateList->save();
    }
}

// Definitions and handlers

void TutorialController::defineTutorial(Command& command) {
    auto definition = std::make_shared<TutorialDefinition>(TutorialDefinition::fromCommand(command));
    const std::string id = definition->tutorialID;
    if (tutorialMap.contains(id)) {
        const auto same = std::ranges::find(tutorialsInOrder, id, &TutorialDefinition::tutorialID);
        *same = definition;
        const auto handler = std::ranges::find_if(
            activeHandlers, [&](const auto& each) { return each && each->info->tutorialID == id; });
        if (handler != activeHandlers.end()) {
            (*handler)->info = definition;
        }
    } else {
        tutorialsInOrder.push_back(definition);
    }
    tutorialMap[id] = definition;
}

void TutorialController::startTutorials() {
    // Handlers are made once: the first run of the second phase comes before the configuration, with no
    // steps.
    if (!activeHandlers.empty()) {
        return;
    }
    for (const TutorialDefinitionPtr& definition : tutorialsInOrder) {
        loadTutorialHandlers(tutorialMap.at(definition->tutorialID), false);
    }
}

const engine::Object* TutorialController::handlerPrefabWithBehaviour(std::string_view key) const {
    for (const auto& prefab : handlerPrefabs) {
        const TutorialHandler* handler = prefab ? prefab->get<TutorialHandler>() : nullptr;
        if (handler && text::equalsIgnoringCase(handler->behaviourKey(), key)) {
            return prefab.get();
        }
    }
    return nullptr;
}

void TutorialController::loadTutorialHandlers(const TutorialDefinitionPtr& definition, bool reset) {
    if (isUnsetTutorialField(definition->behaviourKey)) {
        ZDebug::LogWarning("WARNING: Tutorial defintion {} has no behaviour so will be ignored",
                           definition->tutorialID);
        return;
    }
    const engine::Object* prefab = handlerPrefabWithBehaviour(definition->behaviourKey);
    if (!prefab) {
        ZDebug::LogError("[TutorialController] CANNOT FIND HANDLER PREFAB: {}", definition->behaviourKey);
        return;
    }
    engine::Object& copy = engine::instantiate(*prefab, &object());
    copy.setName(definition->tutorialID);
    copy.setActive(true);
    auto* handler = copy.get<TutorialHandler>();
    activeHandlers.emplace_back(handler);
    handler->info = definition;
    handler->load();
    if (reset) {
        handler->resetTutorial();
    }
}

TutorialHandler* TutorialController::handlerWithID(std::string_view tutorialId) const {
    for (const auto& handler : activeHandlers) {
        if (handler && text::equalsIgnoringCase(handler->tutorialID(), tutorialId)) {
            return handler.get();
        }
    }
    return nullptr;
}

TutorialDefinitionPtr TutorialController::tutorialDefinitionWithID(std::string_view tutorialId) const {
    const auto found = tutorialMap.find(text::toLower(tutorialId));
    return found == tutorialMap.end() ? nullptr : found->second;
}

TutorialHandler* TutorialController::firstTutorial() const {
    return activeHandlers.empty() ? nullptr : activeHandlers.front().get();
}

// Questions

bool TutorialController::hasCompleted(std::string_view tutorialId) {
    const auto controller = instance();
    const TutorialHandler* handler = controller ? controller->handlerWithID(tutorialId) : nullptr;
    return handler && handler->isCompleted;
}

bool TutorialController::ftueState() const {
    const TutorialHandler* last = handlerWithID(lastFirstTimeTutorial);
    return last && last->isCompleted;
}

bool TutorialController::FTUEComplete() {
    const auto controller = instance();
    if (!controller || !controller->isReady()) {
        ZDebug::LogWarning("[TutorialController] FTUEComplete called before initialization. Use "
                           "CheckFTUEComplete for safer checking.");
        return false;
    }
    return controller->ftueState();
}

void TutorialController::CheckFTUEComplete(std::function<void(bool)> completion) {
    ftueCompletionCallback = std::move(completion);
    ftueCheckPending = true;
    if (isReady()) {
        executeFTUECheck();
    }
}

void TutorialController::executeFTUECheck() {
    auto completion = std::move(ftueCompletionCallback);
    ftueCompletionCallback = {};
    ftueCheckPending = false;
    if (completion) {
        completion(isReady() && ftueState());
    }
}

void TutorialController::clearState() {
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handler->resetTutorial();
        }
    }
    GameStateController::removePlayerKey(stateListKey);
    saveStateList();
}

// Elements

void TutorialController::AddTutorialElement(TutorialElement& element) {
    for (const std::string& id : element.ftueIDList) {
        tuteElements.try_emplace(text::toLower(id), &element);
    }
}

TutorialElement* TutorialController::GetTutorialElement(std::string_view tutorialId) const {
    const auto found = tuteElements.find(text::toLower(tutorialId));
    return found == tuteElements.end() ? nullptr : found->second.get();
}

// Completing steps without playing them

void TutorialController::MarkAllTutorialsAsCompletedUpToTutorialId(std::optional<std::string> tutorialId) {
    if (activeHandlers.empty()) {
        bootWait = start(checkForFinishedBoot(std::move(tutorialId)));
        return;
    }
    if (tutorialId) {
        tutorialId = text::toLower(*tutorialId);
    }
    // A copy, since completing a step can make the screens change anything.
    const std::vector<engine::Ref<TutorialHandler>> handlers = activeHandlers;
    for (const auto& handler : handlers) {
        if (!handler) {
            continue;
        }
        handler->debugForceComplete();
        NotificationServer::postNotification("TutorialShadowNextClicked", handler->info);
        if (tutorialId && handler->tutorialID() == *tutorialId) {
            NotificationServer::postNotification("TutorialNextClicked", handler->info);
            return;
        }
    }
}

engine::Routine TutorialController::checkForFinishedBoot(std::optional<std::string> tutorialId) {
    while (!isReady()) {
        co_await engine::seconds(bootCheckSeconds);
    }
    MarkAllTutorialsAsCompletedUpToTutorialId(std::move(tutorialId));
}

void TutorialController::DebugSkipTutorials() {
    MarkAllTutorialsAsCompletedUpToTutorialId(lastRailroadTute);
}

// The offer to skip

void TutorialController::PromptToSkipTutorial(const engine::ValueList& arguments) {
    ftueLastKey = arguments.empty() ? std::nullopt : arguments.front().get<std::string>();
    PLSR::UIViewControl("Prompts - SkipTutorial", true);
}

void TutorialController::SkipTutorialAndGoToHub() {
    const auto run = GameplayControl::instance();
    if (run) {
        run->isEnteringAfterSkip = true;
    }
    std::optional<std::string> upTo = ftueLastKey;
    if (!upTo || upTo->empty()) {
        upTo = EnvironmentController::stringForKey("tutorialIdForRailroadComplete");
        if (upTo->empty()) {
            upTo.reset();
        }
    }
    MarkAllTutorialsAsCompletedUpToTutorialId(upTo);
    if (const auto backend = PlayFabController::instance()) {
        backend->SetTutorialRailroadComplete(true, {});
    }
    // The offer may come while the first level's story or a step's overlay is up; neither goes on.
    NarrativePanel::hidePanel();
    TutorialPanel::HideTutorial();

    const std::string levelId = run ? run->GetCurrLevel() : std::string();
    const auto levels = LevelSaveController::instance();
    const LevelItem* level = levels ? levels->GetLevelItem(levelId) : nullptr;
    const bool runStarted = run && level && !run->GetPlayerCharacterList().empty();
    if (!runStarted) {
        // Nothing has been played yet, so there is no run to show as won: the map is the place to be.
        if (!level) {
            ZDebug::LogWarning("Level data for '{}' is missing", levelId);
        }
        if (run) {
            run->isEnteringAfterSkip = false;
        }
        YorvWorldPanel::HardClearToMap();
        return;
    }

    std::vector<CharacterPtr> team;
    for (const auto& member : run->GetPlayerCharacterList()) {
        if (member) {
            team.push_back(member);
        }
    }
    const platform::DateTime now = CloudTime::UtcTime();
    const PlayFabLevelCompletedData report(levelId, team, {}, 0, 0, 0, 0, 0, false, true, now, now, 0, 0,
                                           false, 0, 0, 0, 0);
    if (const auto backend = PlayFabController::instance()) {
        backend->CallLevelCompletedFunction(report, [](bool success) {
            if (!success) {
                ZDebug::LogWarning("Failed to sync level completion data to PlayFab.");
            }
        });
    }
    const engine::Art chest = levels->GetRewardChestImage(level->chestImage);
    run->CleanResetAfterSkipPrompt();
    GameEndMenu::GameEndMenuData data{
        .win = true,
        .topScore = 0,
        .levelCompletedId = levelId,
        .characterData = GameEndMenu::EndMenuPlug::RetrieveCurrentLevelCharacters(),
        .rewardsRaw = std::nullopt,
        .earnedRewards = {},
        .collectedRewards = GameEndMenu::EndMenuPlug::GetCurrentLevelVariableCollectedRewards(),
        .chestIconVarient = chest,
    };
    if (const auto menu = GameEndMenu::Instance()) {
        menu->DisplayMenu(data, false);
    }
}

// The boot step

void TutorialControllerBooter::describe(engine::Type<TutorialControllerBooter>& type) {
    type.base<BootableBehaviour>();
}

void TutorialControllerBooter::bootstrap(engine::Action completion) {
    const auto controller = TutorialController::instance();
    if (!controller) {
        ZDebug::Log("[TutorialControllerBooter] Cannot find TutorialController to boot it.");
        return;
    }
    needsCompletion = true;
    controller->bootstrap();
    completion();
}

void TutorialControllerBooter::bootstrapDidComplete(engine::Action completion) {
    if (const auto controller = TutorialController::instance()) {
        controller->bootstrapDidComplete();
    }
    completion();
}
