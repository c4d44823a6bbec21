/*
 * Keeps a small set of daily missions on show and carries them across app starts. At boot the
 * saved day and mission ids are read, the configuration supplies definitions through
 * "defineMission", and the backend's day number then decides whether the saved ids are resumed or
 * dropped for a new draw. Each resumed or drawn id becomes a live handler, copied from the prefab
 * of its kind. Definitions must be in place before the day's answer arrives, because ids without
 * one are skipped.
 */
#include "progression/missions/MissionController.h"

#include "backend/PlayFabController.h"
#include "backend/SocialWrapper.h"
#include "core/config/CommandDispatch.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "progression/missions/MissionHandler.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/PLSR.h"

#include <algorithm>

namespace {

constexpr std::string_view stateListKey = "misCon";
constexpr std::string_view completedDailyLevelPreference = "OP_CDLT";
constexpr std::string_view noDailyDataError =
    "Failed to get daily level data so we probably shouldn't enable the daily UI for the player";

bool isUnsetLevel(std::string_view levelId) {
    return levelId.empty() || levelId == "none";
}

} // namespace

void MissionController::describe(engine::Type<MissionController>& type) {
    type.field("handlerPrefabs", &MissionController::handlerPrefabs);
    type.field("TESTMode", &MissionController::TESTMode);
    type.field("TESTDayIncrement", &MissionController::TESTDayIncrement);
    type.field("testMissions", &MissionController::testMissions);
}

// The boot

void MissionController::bootstrap() {
    // loadState must run before the registration for pauses, since a pause calls saveState, which
    // needs the list that loadState creates. Reading the ids needs no definitions, so it can
    // precede the configuration.
    CommandDispatch::dispatcher().registerFunction("defineMission", *this, &MissionController::defineMission);
    loadState();
    ApplicationPauseController::registerForPauses(*this);
}

void MissionController::bootstrapDidComplete() {
    // The sign-in only serves to report progress to the platform. The day is asked for regardless,
    // even on an unsupported platform or while the sign-in is still under way.
    if (isSupportedPlatform()) {
        const std::function<void(bool)> authenticated =
            whileAlive([this](bool success) { authenticationDidComplete(success); });
        if (SocialWrapper::localUser::authenticated()) {
            authenticated(true);
        } else {
            SocialWrapper::localUser::Authenticate(authenticated);
        }
    }
    // This build has no editor, so `TESTMode` never applies: the backend's day always rules.
    updateFromPlayFab();
}

bool MissionController::isSupportedPlatform() {
    return SocialWrapper::onPhoneOrTablet();
}

void MissionController::authenticationDidComplete(bool success) {
    if (!success) {
        ZDebug::Log("[MissionController] Failed to authenticate");
        return;
    }
    ZDebug::Log("[MissionController] Authenticated. Sweet");
    for (MissionHandler* handler : activeMissions()) {
        handler->reportProgressToPlatform();
    }
}

// The day

void MissionController::updateFromPlayFab() {
    // The backend is looked up when the queued action runs, not when it is queued. Both lambdas
    // capture this and may run later, hence whileAlive around each. An answer without data leaves
    // the saved day and ids untouched.
    PlayFabController::AddToPlayfabSchedule(
        {.action = whileAlive([this] {
             const auto backend = PlayFabController::instance();
             if (!backend) {
                 return;
             }
             backend->GetCurrentDailyLevelData(
                 whileAlive([this](const std::optional<PlayFabDailyLevelData>& data) {
                     if (!data) {
                         ZDebug::LogError("{}", noDailyDataError);
                         GenericErrorPanel::showPanel("generic_server_error");
                         return;
                     }
                     dailyLevelDataArrived(*data);
                 }));
         }),
         .kind = "GetCurrentDailyLevelData"});
}

void MissionController::dailyLevelDataArrived(const PlayFabDailyLevelData& data) {
    ZDebug::Log(
        "Got daily level data for day number '{}', which includes a seed value of '{}', and the daily "
        "level ends in {} minutes",
        data.DayNumber, data.Seed, text::general(data.GetTimeRemainingForCurrentDailyLevel().totalMinutes()));
    // With day 41 saved and 42 answered, clearState drops the old ids and startMissions draws
    // anew; with 42 saved, the loaded ids are resumed. The number must be stored after clearState,
    // which sets it to 0.
    if (data.DayNumber != dailyMissionNum) {
        clearState();
    }
    dailyMissionNum = data.DayNumber;
    // The second answer of an app start finds the day's missions set up, and keeps them.
    if (activeHandlers.empty()) {
        startMissions();
    }
    saveState();
    PLSR::Send("RefreshDailyMissions");
}

// Saved state

void MissionController::loadState() {
    // Reads in the order that saveState writes: day, number of ids, then the ids. An empty id is
    // read but not kept, so the reads stay in step with the count.
    stateList.emplace(std::string(stateListKey));
    dailyMissionNum = stateList->nextInt();
    const int count = stateList->nextInt();
    _prevMissions.clear();
    for (int index = 0; index < count; ++index) {
        const std::string id = stateList->nextString();
        if (!id.empty()) {
            _prevMissions.push_back(text::toLower(id));
        }
    }
}

void MissionController::saveState() {
    // There is no list until loadState has run, so an earlier save leaves the stored day and ids
    // alone.
    if (!stateList) {
        return;
    }
    // Before the backend's day has answered there are no handlers, only the saved ids; an offline start that
    // saved the handlers would lose the day's missions.
    if (handlersAreSetUp) {
        _prevMissions = activeIDs();
    }
    stateList->reset();
    stateList->pushState(dailyMissionNum);
    stateList->pushState(static_cast<int>(_prevMissions.size()));
    for (const std::string& id : _prevMissions) {
        stateList->pushState(id);
    }
    stateList->save();
}

void MissionController::clearState() {
    // Each handler wipes its mission before its object is destroyed, and the list is emptied
    // before saveState, which may rebuild the ids from it. Day 0 with no ids is stored, whether or
    // not handlers had been set up.
    dailyMissionNum = 0;
    SetCompletedDailyLevelToday(0);
    _prevMissions.clear();
    _missionDrops.clear();
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handler->wipeMission();
            handler->object().destroy();
        }
    }
    activeHandlers.clear();
    saveState();
}

int MissionController::CompletedDailyLevelToday() {
    return platform::preferences().getInt(completedDailyLevelPreference, 0);
}

void MissionController::SetCompletedDailyLevelToday(int value) {
    platform::preferences().setInt(completedDailyLevelPreference, value);
}

// Definitions

void MissionController::defineMission(Command& command) {
    auto definition = std::make_shared<MissionDefinition>(MissionDefinition::fromCommand(command));
    const std::string id = definition->missionID;
    // A repeated id replaces the earlier definition at its place in the list. Each id in the map
    // is also in the list, so the search result can be dereferenced. A live handler gets the new
    // record too, or it would go on holding the old one.
    if (missionMap.contains(id)) {
        *std::ranges::find(missionsInOrder, id, &MissionDefinition::missionID) = definition;
        if (MissionHandler* handler = handlerWithID(id)) {
            handler->info = definition;
        }
    } else {
        missionsInOrder.push_back(definition);
    }
    missionMap[id] = definition;
}

MissionDefinitionPtr MissionController::missionDefinitionWithID(std::string_view missionID) const {
    // Only the argument is lower-cased, so this relies on ids being defined in lower case.
    const auto found = missionMap.find(text::toLower(missionID));
    return found == missionMap.end() ? nullptr : found->second;
}

// Setting up the day

void MissionController::fillDropTable() {
    _missionDrops.clear();
    // Without a LevelSaveController, only missions whose level is empty or "none" get in. The bag
    // is reset last so that it starts from the entries just added.
    const auto levels = LevelSaveController::instance();
    for (const MissionDefinitionPtr& definition : missionsInOrder) {
        const auto& level = definition->unlockReq;
        if (level && (isUnsetLevel(*level) || (levels && levels->IsLevelUnlocked(*level)))) {
            _missionDrops.addEntry(definition->missionID, definition->weight);
        }
    }
    _missionDrops.resetBag();
}

void MissionController::startMissions() {
    fillDropTable();
    // With two saved ids, slots 0 and 1 resume them and slot 2 is drawn. The saved ids leave the
    // bag first, so that the draw cannot pick them again. A saved id that has lost its definition
    // leaves its slot unfilled.
    _missionDrops.removeEntriesFromBag(_prevMissions);
    const std::vector<std::string> resumed = _prevMissions;
    for (int slot = 0; slot < MAX_MISSIONS; ++slot) {
        const bool isNew = slot >= static_cast<int>(resumed.size());
        // An empty bag would refill itself and repeat a mission on show: two rows would count and pay as one.
        if (isNew && _missionDrops.bagIsEmpty()) {
            break;
        }
        const std::string id = isNew ? _missionDrops.dropLootFromBag() : resumed[slot];
        if (const MissionDefinitionPtr definition = missionDefinitionWithID(id)) {
            loadMissionHandlers(definition, isNew);
        }
    }
    _missionDrops.removeEntriesFromBag(activeIDs());
    handlersAreSetUp = true;
}

engine::Object* MissionController::handlerPrefab(std::string_view behaviourKey) const {
    for (const auto& prefab : handlerPrefabs) {
        const MissionHandler* handler = prefab ? prefab->get<MissionHandler>() : nullptr;
        if (handler && text::equalsIgnoringCase(handler->behaviourKey(), behaviourKey)) {
            return prefab.get();
        }
    }
    return nullptr;
}

const MissionHandler* MissionController::handlerPrefabWithBehaviour(std::string_view behaviourKey) const {
    const engine::Object* prefab = handlerPrefab(behaviourKey);
    return prefab ? prefab->get<MissionHandler>() : nullptr;
}

MissionHandler& MissionController::makeHandler(const engine::Object& prefab,
                                               const MissionDefinitionPtr& definition) {
    // The definition is attached before the caller runs load, because a handler's saved row is
    // kept under the mission's id. The component needs no null check: handlerPrefab only returns
    // prefabs that carry a MissionHandler.
    engine::Object& copy = engine::instantiate(prefab, &object());
    copy.setName(definition->missionID);
    copy.setActive(true);
    auto* handler = copy.get<MissionHandler>();
    handler->info = definition;
    return *handler;
}

void MissionController::loadMissionHandlers(const MissionDefinitionPtr& definition, bool reset) {
    const engine::Object* prefab = handlerPrefab(definition->behaviourKey);
    if (!prefab) {
        ZDebug::LogError("[MissionController] CANNOT FIND HANDLER PREFAB: {}", definition->behaviourKey);
        return;
    }
    MissionHandler& handler = makeHandler(*prefab, definition);
    handler.load();
    // A new draw may have a saved row from an earlier day, so it is recycled after the load. A
    // resumed mission keeps its progress and is not logged as presented again.
    if (reset) {
        handler.recycleMission();
    }
    activeHandlers.emplace_back(&handler);
    if (reset) {
        MirelayAnalyticsController::logMissionPresented(definition->missionID);
    }
}

MissionHandler* MissionController::refreshMission(std::string_view missionID) {
    // Take four missions A to D with A, B and C on show. Rerolling A draws D and empties the bag;
    // rerolling B then refills it with all four, takes out D, B and C, and draws A. Without the
    // removals, a refilled bag could hand out a mission still on show.
    if (_missionDrops.bagIsEmpty()) {
        _missionDrops.resetBag();
    }
    _missionDrops.removeEntriesFromBag(_prevMissions);
    _missionDrops.removeEntriesFromBag(activeIDs());
    const std::string wanted = text::toLower(missionID);
    const auto slot = std::ranges::find_if(
        activeHandlers, [&](const auto& handler) { return handler && handler->missionID() == wanted; });
    // As when the day is set up, a mission is never on show twice.
    if (slot == activeHandlers.end() || _missionDrops.bagIsEmpty()) {
        return nullptr;
    }
    const std::string drawn = _missionDrops.dropLootFromBag();
    // The definition and prefab are checked before the slot is touched, so a failed reroll leaves
    // the old handler in place.
    const MissionDefinitionPtr definition = missionDefinitionWithID(drawn);
    if (!definition) {
        return nullptr;
    }
    const engine::Object* prefab = handlerPrefab(definition->behaviourKey);
    if (!prefab) {
        ZDebug::LogError("[MissionController] CANNOT FIND HANDLER PREFAB: {}", definition->behaviourKey);
        return nullptr;
    }
    MissionHandler& handler = makeHandler(*prefab, definition);
    handler.load();
    // Its saved row may hold a day long gone, claimed or half done; a reroll brings it fresh.
    handler.recycleMission();
    handler.hasBeenRefreshed = true;
    handler.startMission();

    _missionDrops.removeEntriesFromBag({drawn});
    (*slot)->object().destroy();
    *slot = &handler;
    // Must follow the slot's replacement, since saveState takes the ids from the active handlers.
    saveState();
    MirelayAnalyticsController::logMissionPresented(drawn);
    return &handler;
}

MissionHandler* MissionController::handlerWithID(std::string_view missionID) const {
    for (const auto& handler : activeHandlers) {
        if (handler && text::equalsIgnoringCase(handler->missionID(), missionID)) {
            return handler.get();
        }
    }
    return nullptr;
}

std::vector<MissionHandler*> MissionController::activeMissions() const {
    std::vector<MissionHandler*> handlers;
    // Entries whose handler is gone are skipped, so an index here can differ from the slot number.
    // The pointers do not own the handlers, which clearState and refreshMission destroy.
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handlers.push_back(handler.get());
        }
    }
    return handlers;
}

std::vector<std::string> MissionController::activeIDs() const {
    std::vector<std::string> ids;
    for (const MissionHandler* handler : activeMissions()) {
        ids.push_back(handler->missionID());
    }
    return ids;
}

bool MissionController::hasUncollectedMissions() const {
    return std::ranges::any_of(activeMissions(), &MissionHandler::needsToBeCollected);
}

// Completion and claims

void MissionController::missionDidComplete(MissionHandler& handler) {
    if (handler.isCompleted) {
        return;
    }
    MirelayAnalyticsController::logMissionCompleted(handler.missionID());
    NotificationServer::postNotification("MissionDidComplete", engine::Ref<MissionHandler>(&handler));
    handler.missionDidComplete();
}

void MissionController::missionWasCollected(MissionHandler& handler) {
    handler.missionWasCollected();
}

void MissionController::processCompletedMission(MissionHandler& handler) {
    // A mission that is not waiting to be collected pays nothing, and the collection is recorded
    // before the reward is shown.
    if (handler.needsToBeCollected()) {
        handler.missionWasCollected();
        processReward(handler);
    }
}

std::optional<std::vector<std::string>> MissionController::awardPieces(std::string_view reward) {
    std::vector<std::string> pieces;
    // "crystals:50 stars:5" gives two pieces, and "crystals:x" gives "crystals:0", because an
    // unreadable amount counts as 0. One piece without an amount, such as "crystals", rejects the
    // whole award, so nothing is paid in part.
    for (const std::string& piece : text::split(reward, " ", text::EmptyPieces::Drop)) {
        const std::vector<std::string> parts = text::split(piece, ":");
        if (parts.size() != 2) {
            ZDebug::LogError(
                "[MissionController] processAward() was given an award string of an invalid format: {}",
                piece);
            return std::nullopt;
        }
        pieces.push_back(fmt::format("{}:{}", parts[0], text::toInt(parts[1]).value_or(0)));
    }
    return pieces;
}

void MissionController::processReward(MissionHandler& handler) {
    if (const auto pieces = awardPieces(handler.reward())) {
        AwardOpenPanel::showAwards(*pieces, ChangeSource::DailyMissionReward, handler.missionID(), "earned",
                                   true, {}, false);
    }
}

// The boot step

void MissionControllerBooter::describe(engine::Type<MissionControllerBooter>& type) {
    type.base<BootableBehaviour>();
}

void MissionControllerBooter::bootstrap(engine::Action completion) {
    const auto controller = MissionController::instance();
    if (!controller) {
        ZDebug::Log("[MissionControllerBooter] Cannot find MissionController to boot it.");
        return;
    }
    needsCompletion = true;
    controller->bootstrap();
    completion();
}

void MissionControllerBooter::bootstrapDidComplete(engine::Action completion) {
    // Completion does not wait for the backend's day, which arrives through a callback, so a slow
    // answer does not hold up the boot.
    if (const auto controller = MissionController::instance()) {
        controller->bootstrapDidComplete();
    }
    completion();
}
