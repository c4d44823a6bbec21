/*
 * Holds the achievement definitions, makes a handler for each from a prefab, and passes
 * completion, awards and uploads between the handlers and the rest of the game. The booter first
 * calls bootstrap, which registers the defining command and loads the saved state; the definitions
 * then fill a list, which keeps their order, and a map for lookup by id. After that
 * bootstrapDidComplete makes the handlers, starts the chains, signs in to the games service and
 * syncs with the backend. Handlers are held through refs that are tested before use, as one may be
 * gone.
 */
#include "progression/achievements/AchievementController.h"

#include "backend/PlayFabController.h"
#include "backend/SocialWrapper.h"
#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementHandler.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "state/pause/ApplicationPauseController.h"

namespace {

constexpr std::string_view iconFolder = "AchievementSVGs/";
// Used before the first additions to a new account, and after both the adding and the updating
// pass of an upload.
constexpr float uploadPauseSeconds = 5;

} // namespace

void AchievementController::describe(engine::Type<AchievementController>& type) {
    type.field("handlerPrefabs", &AchievementController::handlerPrefabs);
    type.field("defaultIcon", &AchievementController::defaultIcon);
    type.field("TESTMode", &AchievementController::TESTMode);
}

// Undoes the registration made in bootstrap(), so that no pause is sent to a destroyed controller.
void AchievementController::onDestroyed() {
    ApplicationPauseController::deregisterForPauses(*this);
}

// Definitions

void AchievementController::defineAchievement(Command& command) {
    auto definition = std::make_shared<AchievementDefinition>(AchievementDefinition::fromCommand(command));
    const std::string id = definition->achievementID;
    if (id.empty()) {
        command.setError("an achievement needs an id");
        return;
    }
    // A second definition with the same id takes the place of the first in the list, so the order
    // stays as it was. The search cannot fail, because the list and the map are filled together
    // and nothing is taken out of either.
    if (achievementMap.contains(id)) {
        *std::ranges::find(achievementsInOrder, id, &AchievementDefinition::achievementID) = definition;
        // A handler that already runs is kept. Its progress is read while it still holds the old
        // definition and carried into the new one before info is switched.
        if (AchievementHandler* handler = handlerWithID(id)) {
            definition->progress = handler->progress();
            handler->info = definition;
        }
    } else {
        achievementsInOrder.push_back(definition);
    }
    achievementMap[id] = definition;
}

AchievementDefinitionPtr AchievementController::achievementDefinitionWithID(std::string_view id) const {
    // Only the id asked for is lowered, not the keys, so a definition is found here only if its
    // own id is in lower case.
    const auto found = achievementMap.find(text::toLower(id));
    return found == achievementMap.end() ? nullptr : found->second;
}

// The boot

void AchievementController::bootstrap() {
    // The command has to be known before the configuration runs, because that is what calls it.
    CommandDispatch::dispatcher().registerFunction("defineAchievement", *this,
                                                   &AchievementController::defineAchievement);
    loadState();
    loadedAchievements.clear();
    ApplicationPauseController::registerForPauses(*this);
}

void AchievementController::bootstrapDidComplete() {
    ZDebug::Log("[Achievement Controller] bootstrapDidComplete ");
    bootDidComplete = true;
    // The handlers come before the sign-in, since a user who is already signed in has the progress
    // of activeHandlers reported at once, within this call.
    startAchievements();
    if (isSupportedPlatform()) {
        const std::function<void(bool)> authenticated =
            whileAlive([this](bool success) { authenticationDidComplete(success); });
        if (userIsAuthenticated()) {
            authenticated(true);
        } else {
            SocialWrapper::localUser::Authenticate(authenticated);
        }
    }
    syncWithBackend();
}

void AchievementController::syncWithBackend() {
    const auto backend = PlayFabController::instance();
    if (!backend) {
        return;
    }
    const std::string flag = text::toLower(backend->cloudAchievementSyncEnabled);
    ZDebug::Log("[Achievement Controller] PlayFabController.instance.cloudAchievementSyncEnabled: {}", flag);
    // The flag is text, compared in lower case, so "True" counts as well. With it set, the cloud's
    // data updates the local achievements and nothing is uploaded from here. Any other text, an
    // empty one included, schedules the upload, which ends by marking the account as synced.
    if (flag == "true") {
        backend->GetUserInventoryAndUpdateLocalAchievementData({});
        ZDebug::Log("[Achievement Controller] updating local achievments from cloud ");
        return;
    }
    PlayFabController::AddToPlayfabSchedule({.action = whileAlive([this] {
                                                 ZDebug::Log("[Achievement Controller] updating cloud "
                                                             "achievments from locally saved achievments ");
                                                 start(uploadLocalAchievements());
                                             }),
                                             .kind = "UploadAchievements"});
}

// Values are read in the order in which saveState() pushes them, so a new value must go to the
// same position in both methods.
void AchievementController::loadState() {
    stateList.emplace(std::string(stateListKey));
    dailyQuestID = stateList->nextString();
}

void AchievementController::saveState() {
    // clearState() can save before anything was loaded, so the list is made here when it is
    // missing.
    if (!stateList) {
        stateList.emplace(std::string(stateListKey));
    }
    // Without the reset the new value would be added to what the list already holds.
    stateList->reset();
    stateList->pushState(dailyQuestID);
    stateList->save();
}

// Handlers

void AchievementController::startAchievements() {
    // This method runs more than once during a boot, so the starts are gathered afresh, and tiers
    // that have a handler are skipped below to avoid a second one.
    chainStartAchievements.clear();
    for (const AchievementDefinitionPtr& definition : achievementsInOrder) {
        if (!handlerWithID(definition->achievementID)) {
            loadAchievementHandlers(definition);
        }
    }
    // Chains start only after the loop above has made the handlers, so a chain can already find
    // its later tiers through handlerWithID().
    for (const auto& handler : activeHandlers) {
        if (handler && handler->isStartOfChain()) {
            chainStartAchievements.push_back(handler);
        }
    }
    for (const auto& handler : chainStartAchievements) {
        if (handler) {
            handler->startAchievementChain();
        }
    }
}

void AchievementController::loadAchievementHandlers(const AchievementDefinitionPtr& definition) {
    const engine::Object* prefab = handlerPrefabWithBehaviour(definition->behaviourKey);
    // The tier is left without a handler, and the next startAchievements() tries it again.
    if (!prefab) {
        ZDebug::LogError("[AchievementController] CANNOT FIND HANDLER PREFAB: {}", definition->behaviourKey);
        return;
    }
    engine::Object& copy = engine::instantiate(*prefab, &object());
    copy.setName(definition->achievementID);
    copy.setActive(true);
    // Cannot be null, as handlerPrefabWithBehaviour() returns only prefabs that carry an
    // AchievementHandler.
    auto* handler = copy.get<AchievementHandler>();
    // Listed before it loads its definition, so the handler is already among activeHandlers while
    // loadWithDefinition() runs.
    activeHandlers.emplace_back(handler);
    handler->loadWithDefinition(definition);
}

const engine::Object* AchievementController::handlerPrefabWithBehaviour(std::string_view behaviourKey) const {
    // The first match wins, so of two prefabs with the same key the later one is never used. Empty
    // entries and prefabs without a handler are passed over.
    for (const auto& prefab : handlerPrefabs) {
        const AchievementHandler* handler = prefab ? prefab->get<AchievementHandler>() : nullptr;
        if (handler && text::equalsIgnoringCase(handler->behaviourKey(), behaviourKey)) {
            return prefab.get();
        }
    }
    return nullptr;
}

AchievementHandler* AchievementController::handlerWithID(std::string_view id) const {
    for (const auto& handler : activeHandlers) {
        if (handler && text::equalsIgnoringCase(handler->achievementID(), id)) {
            return handler.get();
        }
    }
    return nullptr;
}

std::vector<AchievementHandler*> AchievementController::orderedAchievements() const {
    // The pointers own nothing and are good only while the handlers live, so a caller should not
    // keep them across frames.
    std::vector<AchievementHandler*> handlers;
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handlers.push_back(handler.get());
        }
    }
    return handlers;
}

bool AchievementController::hasUncollectedAchievements() const {
    return std::ranges::any_of(activeHandlers,
                               [](const auto& handler) { return handler && handler->needsToBeCollected(); });
}

// Completion and collection

void AchievementController::achievementDidComplete(AchievementHandler& handler) {
    // A tier that is already complete is not completed again and posts no second notification.
    if (handler.isCompleted) {
        return;
    }
    handler.achievementDidComplete();
    NotificationServer::postNotification("AchievementDidComplete", engine::Ref<AchievementHandler>(&handler));
}

void AchievementController::achievementWasCollected(AchievementHandler& handler) {
    handler.achievementWasCollected();
}

void AchievementController::processCompletedAchievement(AchievementHandler& handler) {
    if (!handler.needsToBeCollected()) {
        return;
    }
    // The tier is marked as collected before its award is shown, and listeners hear of it last,
    // when both are done.
    handler.achievementWasCollected();
    processReward(handler);
    NotificationServer::postNotification("AchievementWasCollected",
                                         engine::Ref<AchievementHandler>(&handler));
}

// Splits at spaces, then at the colon: "coins:50 gems:2" gives the entries "coins:50" and
// "gems:2". Doubled spaces leave empty pieces, which are skipped, and an empty text gives an empty
// list rather than nothing. One malformed piece, such as "coins" or "a:b:c", voids the whole
// award, including the pieces already read.
std::optional<std::vector<std::string>> AchievementController::awardPieces(std::string_view reward) {
    std::vector<std::string> pieces;
    for (const std::string& piece : text::split(reward, " ")) {
        if (piece.empty()) {
            continue;
        }
        const std::vector<std::string> parts = text::split(piece, ":");
        if (parts.size() != 2) {
            ZDebug::LogError(
                "[AchievementController] processAward() was given an award string of an invalid format: {}",
                piece);
            return std::nullopt;
        }
        pieces.push_back(fmt::format("{}:{}", parts[0], MathfExtensions::parseInt(parts[1], 0)));
    }
    return pieces;
}

void AchievementController::processReward(const AchievementHandler& handler) {
    const std::optional<std::vector<std::string>> pieces = awardPieces(handler.reward());
    if (!pieces) {
        return;
    }
    AwardOpenPanel::showAwards(*pieces, ChangeSource::AchievementReward, handler.achievementID(), "earned",
                               true, {}, false);
}

// Resets

void AchievementController::clearState() {
    // Saved at once, so a restart does not bring the old id back.
    dailyQuestID.clear();
    saveState();
    for (const AchievementDefinitionPtr& definition : achievementsInOrder) {
        AchievementHandler* handler = handlerWithID(definition->achievementID);
        if (!handler) {
            continue;
        }
        handler->wipeAchievement();
        // Only the first tier of a chain is started again; the later ones wait for the chain to
        // reach them.
        if (handler->isStartOfChain()) {
            handler->startAchievementChain();
        }
    }
}

// The games service

bool AchievementController::isSupportedPlatform() {
    return SocialWrapper::onPhoneOrTablet();
}

bool AchievementController::userIsAuthenticated() const {
    return SocialWrapper::localUser::authenticated();
}

void AchievementController::authenticationDidComplete(bool success) {
    // A failed sign-in changes nothing and is not tried again from here.
    if (!success) {
        ZDebug::Log("[AchievementController] Failed to authenticate");
        return;
    }
    ZDebug::Log("[AchievementController] Authenticated. Sweet");
    // Sends what was achieved before the sign-in, which the service may not have heard of.
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handler->reportProgressToPlatform();
        }
    }
}

void AchievementController::loadAchievementsFromSocial() {
    if (!isSupportedPlatform()) {
        return;
    }
    // The games service of this build describes no achievements of its own: the answer is always empty.
    achievementsDidTryLoad = true;
    ZDebug::LogError("[AchievementController] No achievements found");
}

// Images

engine::Art AchievementController::svgForAchievement(const AchievementHandler& handler) {
    const std::string path =
        std::string(iconFolder) + (handler.info ? handler.info->iconName : std::string());
    // An icon named "star" is kept under "AchievementSVGs/star". Without an icon name the path is
    // the bare folder, which is never put in the cache, so that case falls through to the default
    // below.
    if (const auto cached = cachedIcons.find(path); cached != cachedIcons.end()) {
        return cached->second;
    }
    // The default is not cached under the missing path, so the file is looked for again at the
    // next call.
    if (!handler.info || handler.info->iconName.empty() || !engine::Art::exists(path)) {
        return defaultIcon;
    }
    return cachedIcons.emplace(path, engine::Art(path)).first->second;
}

// The backend's copy

void AchievementController::StartAddingFirstAchievementsToCloud() {
    start(addFirstAchievementsToCloud());
}

std::vector<engine::Ref<AchievementHandler>> AchievementController::handlersWorthUploading() const {
    std::vector<engine::Ref<AchievementHandler>> handlers;
    for (const auto& handler : activeHandlers) {
        // Wider than the hasStarted() test of addFirstAchievementsToCloud(): one of the three
        // flags or any progress above zero is enough.
        if (handler &&
            (handler->isStarted || handler->isCollected || handler->isCompleted || handler->progress() > 0)) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

engine::Routine AchievementController::addFirstAchievementsToCloud() {
    co_await engine::seconds(uploadPauseSeconds);
    // A copy, taken after the wait, because the routine gives way between frames and
    // activeHandlers may grow meanwhile, which would upset a loop over it. The refs are still
    // tested at each turn, as a handler can go away in between.
    const std::vector<engine::Ref<AchievementHandler>> handlers = activeHandlers;
    for (const auto& handler : handlers) {
        if (handler && handler->hasStarted()) {
            PlayFabController::CallAddAchievement(handler->achievementID(), {});
            co_await engine::nextFrame();
        }
    }
}

engine::Routine AchievementController::uploadLocalAchievements() {
    ZDebug::Log("Adding local achievements into playfab Inventory");
    // Chosen once for both passes, so a tier that begins during the pause is not updated without
    // having been added first.
    const std::vector<engine::Ref<AchievementHandler>> handlers = handlersWorthUploading();
    for (const auto& handler : handlers) {
        if (handler) {
            PlayFabController::CallAddAchievement(handler->achievementID(), {});
        }
    }
    // The additions get time to arrive before the second pass sends the saved data for the same
    // tiers.
    co_await engine::seconds(uploadPauseSeconds);
    for (const auto& handler : handlers) {
        if (handler) {
            handler->updateSavedDataToCloud();
        }
    }
    // With both pauses of 5 seconds, the account is marked no sooner than 10 seconds after the
    // start. The backend is fetched only then, as it may have gone during the waits.
    co_await engine::seconds(uploadPauseSeconds);
    if (const auto backend = PlayFabController::instance()) {
        backend->markAchievementsSynced();
    }
}

// The boot step

void AchievementControllerBooter::describe(engine::Type<AchievementControllerBooter>& type) {
    type.base<BootableBehaviour>();
}

void AchievementControllerBooter::bootstrap(engine::Action completion) {
    const auto controller = AchievementController::instance();
    if (!controller) {
        ZDebug::Log("[AchievementControllerBooter] Cannot find AchievementController to boot it.");
        return;
    }
    needsCompletion = true;
    // The defining command is registered before completion lets the boot go on to the
    // configuration.
    controller->bootstrap();
    completion();
}

void AchievementControllerBooter::bootstrapDidComplete(engine::Action completion) {
    if (const auto controller = AchievementController::instance()) {
        controller->bootstrapDidComplete();
    }
    // Called with or without a controller, so a missing one does not hold up the end of the boot.
    completion();
}
