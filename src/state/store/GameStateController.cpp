/*
 * Owns the player's key and value store from boot to shutdown and offers it to the game through
 * static calls. Booting loads the store, drops it if its version differs, makes sure it has a
 * cloud ID, and then starts a loop that hands changes to a background write. The static getters
 * and setters reach the store through the single instance and cope with its absence. Explicit
 * saves share the background writer with the loop, so they first let a write under way finish.
 * Notifications tell listeners when the loop is about to save and when a save has reached the
 * disk.
 */
#include "state/store/GameStateController.h"

#include "core/animation/AnimationHelper.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Dates.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "platform/Platform.h"
#include "platform/encoding/Base64.h"
#include "state/saves/PersistentStorage.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr std::string_view versionKey = "pers_vers";

/// Without a save, settings such as "the tutorial is done" would describe a player who is gone.
void resetPreferencesButTheAge() {
    platform::Preferences& preferences = platform::preferences();
    // Both values must be read before everything is removed. The -1 stands for an absent age, and
    // an age of 0 or less is not written back.
    const int age = preferences.getInt(GameStateController::AgeGateAgeKey, -1);
    const std::string enteredAt = preferences.getString(GameStateController::AgeGateTimeKey);
    preferences.removeAll();
    if (age > 0) {
        preferences.setInt(GameStateController::AgeGateAgeKey, age);
    }
    if (!enteredAt.empty()) {
        preferences.setString(GameStateController::AgeGateTimeKey, enteredAt);
    }
}

// Null means either no store or no such key, so callers handle both with one test.
const std::string* valueIn(const PersistentStorage* storage, std::string_view key) {
    return storage ? storage->find(key) : nullptr;
}

} // namespace

// Both are defined here because the header only declares PersistentStorage, and a unique_ptr needs
// the complete type to destroy it.
GameStateController::GameStateController() = default;
GameStateController::~GameStateController() = default;

void GameStateController::onDestroyed() {
    if (stateHolder) {
        stateHolder->finishBackgroundSave();
    }
}

void GameStateController::describe(engine::Type<GameStateController>& type) {
    type.base<BootableBehaviour>();
    type.field("saveInterval", &GameStateController::saveInterval);
}

void GameStateController::bootstrap(engine::Action completion) {
    needsCompletion = true;
    // A repeated boot keeps the loaded store and completes at once, without starting a second
    // autosave loop.
    if (stateHolder) {
        completion();
        return;
    }
    stateHolder = std::make_unique<PersistentStorage>(PersistentStorage::storageFromSaveFile());
    if (!stateHolder->loadFromDisk()) {
        resetPreferencesButTheAge();
    }
    // The version check comes before the cloud ID, since deleting the old state afterwards would
    // take a newly made ID with it. The loop starts once both are settled.
    dropSaveOfOtherVersion();
    ensureCloudSaveID();
    start(autosave());
    // Until this point the unlock calls find no flags: items read as locked, and unlocking does
    // nothing.
    unlocker.emplace();
    PLSR::Send("GameStateBooted");
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}

void GameStateController::dropSaveOfOtherVersion() {
    // An absent version counts as the current one, so a new store is not deleted. A stored 1
    // differs from 2, so that state is deleted and 2 is written below.
    if (stateHolder->intForKey(versionKey, stateVersion) != stateVersion) {
        ZDebug::LogRed("DELETING OLD SAVE VERSION!");
        deleteAll();
    }
    stateHolder->setInt(versionKey, stateVersion);
}

void GameStateController::ensureCloudSaveID() {
    // An ID that is present is kept, so it stays the same from one boot to the next for as long as
    // the save lasts.
    if (const std::string* existing = stateHolder->find(CloudGameIDKey)) {
        ZDebug::Log("[GameStateController] Using existing cloudSaveID: {}", *existing);
        return;
    }
    const std::string id = generateCloudSaveID();
    ZDebug::Log("[GameStateController] generated cloudSaveID: {}", id);
    stateHolder->setString(CloudGameIDKey, id);
}

engine::Routine GameStateController::autosave() {
    while (true) {
        co_await engine::seconds(saveInterval);
        // Runs first, so a write that has ended is announced before the next one is handed over.
        reportFinishedSave();
        // While a write is under way, what has changed since goes out once it has finished.
        if (stateHolder->stateHasChanged() && !stateHolder->isSavingInBackground()) {
            NotificationServer::postNotification("GameStateWillSave");
            // False with no change left means that no write was needed, and so no later result
            // would announce it. False with changes still pending is a failure: nothing is posted,
            // and the next round tries again.
            if (!stateHolder->saveInBackground() && !stateHolder->stateHasChanged()) {
                // The newest copy on the disk holds this state already.
                NotificationServer::postNotification("GameStateDidSave");
            }
        }
    }
}

void GameStateController::reportFinishedSave() {
    // No value means there is nothing to collect yet, and false means the write failed. Neither is
    // announced.
    if (stateHolder->collectBackgroundSave().value_or(false)) {
        NotificationServer::postNotification("GameStateDidSave");
    }
}

// Null both without an instance and before bootstrap has made the store. Logs nothing, for callers
// to whom that is no error.
PersistentStorage* GameStateController::store() {
    const GameStateController* controller = instance();
    return controller ? controller->stateHolder.get() : nullptr;
}

PersistentStorage* GameStateController::storeFor(std::string_view operation) {
    PersistentStorage* storage = store();
    if (!storage) {
        ZDebug::LogError(
            "[GameStateController] {} was called before GameStateController has been properly booted",
            operation);
    }
    return storage;
}

std::string GameStateController::playerStringForKey(std::string_view key, std::string_view fallback) {
    const PersistentStorage* storage = storeFor("playerStringForKey");
    return storage ? storage->stringForKey(key, fallback) : std::string(fallback);
}

int GameStateController::playerIntForKey(std::string_view key, int fallback) {
    const PersistentStorage* storage = storeFor("playerIntForKey");
    return storage ? storage->intForKey(key, fallback) : fallback;
}

float GameStateController::playerFloatForKey(std::string_view key, float fallback) {
    const PersistentStorage* storage = storeFor("playerFloatForKey");
    return storage ? storage->floatForKey(key, fallback) : fallback;
}

double GameStateController::playerDoubleForKey(std::string_view key, double fallback) {
    const std::string* value = valueIn(store(), key);
    // The fallback is for an absent key only: with a fallback of 5, a text that does not parse
    // still answers 0. Unlike the int and float getters, this one stays silent before the boot.
    return value ? MathfExtensions::parseDouble(*value, 0) : fallback;
}

bool GameStateController::playerBoolForKey(std::string_view key, bool fallback) {
    const std::string* value = valueIn(storeFor("playerBoolForKey"), key);
    // A text that does not parse answers false, even when the fallback is true.
    return value ? MathfExtensions::parseBool(*value, false) : fallback;
}

platform::DateTime GameStateController::playerDateTimeForKey(std::string_view key,
                                                             platform::DateTime fallback) {
    if (!hasBooted()) {
        return fallback;
    }
    const std::string* value = store()->find(key);
    if (!value) {
        ZDebug::LogWarning("[GameStateController] Could not find state for key, return default: {} {}",
                           text::formatDate(fallback), key);
        return fallback;
    }
    const auto date = text::parseDate(*value);
    if (!date) {
        ZDebug::LogWarning("[GameStateController] Could not parse Time format: {}", *value);
    }
    // Differs from the numbers: a date that does not parse answers the fallback.
    return date.value_or(fallback);
}

bool GameStateController::playerKeyExists(std::string_view key) {
    return valueIn(store(), key) != nullptr;
}

void GameStateController::setPlayerStringForKey(std::string_view key, std::string_view value) {
    if (PersistentStorage* storage = storeFor("setPlayerStringForKey")) {
        storage->setString(key, value);
    }
}

void GameStateController::setPlayerIntForKey(std::string_view key, int value) {
    if (PersistentStorage* storage = storeFor("setPlayerIntForKey")) {
        storage->setInt(key, value);
    }
}

void GameStateController::setPlayerFloatForKey(std::string_view key, float value) {
    if (PersistentStorage* storage = storeFor("setPlayerFloatForKey")) {
        storage->setFloat(key, value);
    }
}

void GameStateController::setPlayerDoubleForKey(std::string_view key, double value) {
    if (PersistentStorage* storage = store()) {
        // Stored as text, which the matching getter parses again.
        storage->setString(key, text::general(value));
    }
}

void GameStateController::setPlayerBoolForKey(std::string_view key, bool value) {
    if (PersistentStorage* storage = storeFor("setPlayerBoolForKey")) {
        storage->setString(key, value ? "yes" : "no");
    }
}

void GameStateController::setPlayerDateTimeForKey(std::string_view key, platform::DateTime value) {
    if (PersistentStorage* storage = store()) {
        storage->setString(key, text::formatDate(value));
    }
}

int GameStateController::incrementPlayerIntForKey(std::string_view key, int amount) {
    // Adding in 64 bits avoids signed overflow, and the cast then wraps: 2147483647 plus 1 gives
    // -2147483648. Before the boot the old value reads as 0, so the amount itself is returned and
    // nothing is stored.
    const int sum = static_cast<int>(std::int64_t{playerIntForKey(key)} + amount);
    setPlayerIntForKey(key, sum);
    return sum;
}

void GameStateController::removePlayerKey(std::string_view key) {
    if (PersistentStorage* storage = store()) {
        storage->removeKey(key);
    }
}

void GameStateController::deleteAll() {
    if (stateHolder) {
        stateHolder->deleteAll();
    }
}

void GameStateController::save() {
    if (GameStateController* controller = instance()) {
        controller->saveState();
    }
}

void GameStateController::saveAsOnlyCopy() {
    GameStateController* controller = instance();
    // Without a store this does nothing and logs nothing. The error is only for a store that
    // reports failure.
    if (controller && controller->stateHolder && !controller->stateHolder->saveAsOnlyCopy()) {
        ZDebug::LogError("[GameStateController] An older copy of the save may be left on the disk");
    }
}

void GameStateController::saveState() {
    if (stateHolder) {
        // A write under way holds an older state, so this one follows it rather than being dropped. Asked for
        // by name, a save is written even when the newest copy holds it already; only the autosave skips.
        stateHolder->finishBackgroundSave();
        stateHolder->saveInBackground(PersistentStorage::Unchanged::Write);
    }
}

void GameStateController::waitForSaves() {
    if (const PersistentStorage* storage = store()) {
        storage->waitForBackgroundSave();
    }
}

std::vector<std::string> GameStateController::allStateKeys() const {
    return stateHolder ? stateHolder->allKeys() : std::vector<std::string>();
}

void GameStateController::dumpState(const std::string& path) {
    if (stateHolder) {
        stateHolder->saveToFile(path);
    }
}

std::string GameStateController::base64State() const {
    // An empty text stands for a store that is not there yet.
    return stateHolder ? platform::toBase64(stateHolder->storeAsString()) : "";
}

GameStateUnlocker* GameStateController::unlockFlags() {
    GameStateController* controller = instance();
    // Points into the controller's own optional, so it must not be kept beyond the controller's
    // life.
    return controller && controller->unlocker ? &*controller->unlocker : nullptr;
}

bool GameStateController::itemIsUnlocked(int flag) {
    const GameStateUnlocker* flags = unlockFlags();
    return flags && flags->itemIsUnlocked(flag);
}

void GameStateController::unlockItem(int flag) {
    if (GameStateUnlocker* flags = unlockFlags()) {
        flags->unlockItem(flag);
    }
}
