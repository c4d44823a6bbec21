/*
 * Links the player's saved state to the platform's cloud save. The boot step fills the provider
 * list and, where the platform's provider needs a boot, holds its completion until that is done
 * and the cloud has been read into cloudState. For a newly created account, connectCloud also
 * registers an upload that waits for the provider's update notification and removes itself once it
 * has been sent.
 */
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/Random.h"
#include "platform/Platform.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/saves/PersistentStorage.h"
#include "state/store/GameStateController.h"

namespace {

constexpr std::string_view cloudSaveGameIdKey = "gameid";
constexpr std::string_view cloudSaveGameStateKey = "gamestate";

// For a polymorphic type, typeid on a reference gives the dynamic type, so the logs name the
// concrete provider and not the interface.
std::string nameOf(const ICloudSaveProvider& provider) {
    return engine::fullTypeName(typeid(provider));
}

} // namespace

// Lays 128 bits out as hex groups of 8, 4, 4, 4 and 12 digits. The shift binds tighter than the
// mask, so the second group is bits 16 to 31 of `high`. Zero padding keeps the length at 36: a
// first group of 0x2A prints as 0000002a.
std::string GameStateController::generateCloudSaveID() {
    const std::uint64_t high = engine::random::bits();
    const std::uint64_t low = engine::random::bits();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFF'FFFF'FFFF);
}

void GameStateController::bootstrapDidComplete(engine::Action completion) {
    // Emptying the list first keeps a repeated boot from adding the provider twice. With the
    // setting off it stays empty, and an upload then has nobody to go to.
    cloudSaveProviders.clear();
    if (!EnvironmentController::boolForKey("enable platform cloud")) {
        completion();
        return;
    }
    // The provider is listed before it has booted, which is why savePlayfabIDToCloud asks each one
    // whether it is ready.
    cloudSaveProviders.push_back(&PlatformSpecificCloudSave::instance());
    if (!PlatformSpecificCloudSave::needsBoot()) {
        completion();
        return;
    }
    ZDebug::Log("[GameStateController] PlatformSpecificCloudSave needs boot");
    PlatformSpecificCloudSave::bootstrap(whileAlive([this, completion](ICloudSaveProvider& provider) {
        connectCloud(provider);
        completion();
    }));
}

void GameStateController::connectCloud(ICloudSaveProvider& provider) {
    PlatformSpecificCloudSave::instance().cloudDidUpdateAction =
        whileAlive(&GameStateController::cloudDidUpdate);
    // Reads what the cloud holds already, without waiting for the next update to come in.
    cloudDidUpdate(provider);
    if (playfabAccountNewlyCreated && !newPlayfabAccountID.empty()) {
        NotificationServer::addObserver(*this, PlatformSpecificCloudSave::didUpdateNotification,
                                        &GameStateController::savePlayfabIDToCloud);
    }
}

void GameStateController::cloudDidUpdate(const ICloudSaveProvider& provider) {
    ZDebug::LogYellow("[GameStateController] cloudDidUpdate for {}", nameOf(provider));
    // A missing key and an empty text count alike as no save. An earlier cloudState is then left
    // as it was.
    const std::string state = provider.GetCloudSaveStringForKey(cloudSaveGameStateKey).value_or("");
    if (state.empty()) {
        ZDebug::LogYellow("[GameStateController] There is no cloud save");
        return;
    }
    if (provider.GetCloudSaveStringForKey(cloudSaveGameIdKey).value_or("").empty()) {
        ZDebug::LogError("[GameStateController] I HAVE A CLOUD SAVE BUT NO ID?!?! HOW DID THIS HAPPEN");
    }
    // Replaces and destroys the previous object, so no pointer into cloudState may be kept across
    // an update.
    cloudState = std::make_unique<PersistentStorage>(PersistentStorage::storageFromString(state));
}

void GameStateController::savePlayfabIDToCloud() {
    // Returning here, or skipping a provider that is not ready, leaves the observer registered, so
    // the next notification tries again.
    if (!stateHolder) {
        return;
    }
    ZDebug::LogSalmon(
        "[GameStateController] Saving Playfab ID to cloud, we have this many cloud providers: {}",
        cloudSaveProviders.size());
    for (ICloudSaveProvider* provider : cloudSaveProviders) {
        if (!provider->CloudSaveIsReady()) {
            ZDebug::Log("[GameStateController] Cloud saving is not ready for {}", nameOf(*provider));
            continue;
        }
        ZDebug::Log("[GameStateController] Cloud saving to {}...", nameOf(*provider));
        // The ID and the state belong together, so both are set before the upload starts.
        provider->SetCloudSaveStringForKey(cloudSaveGameIdKey, stateHolder->stringForKey(CloudGameIDKey));
        provider->SetCloudSaveStringForKey(cloudSaveGameStateKey, stateHolder->storeAsString());
        provider->UploadCloudSave({});
        platform::preferences().setInt("PFC_WDV", 1);
        NotificationServer::removeObserver(this, PlatformSpecificCloudSave::didUpdateNotification);
    }
}
