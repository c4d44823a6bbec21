#include "services/update/InAppUpdateManager.h"

#include "core/logging/ZDebug.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"

#include <memory>
#include <optional>
#include <tuple>

namespace {

using platform::AppUpdateError;

template <class... Values>
struct Answer {
    bool arrived = false;
    std::tuple<Values...> values;
};

} // namespace

void InAppUpdateManager::describe(engine::Type<InAppUpdateManager>& type) {
    type.field("inAppStatus", &InAppUpdateManager::inAppStatus);
    type.field("UpdatePanel", &InAppUpdateManager::UpdatePanel);
    type.field("storePageAddress", &InAppUpdateManager::storePageAddress);
    type.field("statusSeconds", &InAppUpdateManager::statusSeconds);
    type.method("OpenAppStoreForUpdate", &InAppUpdateManager::OpenAppStoreForUpdate);
}

void InAppUpdateManager::onCreate() {
    UpdatePanel->setActive(false);
    start(CheckForUpdate());
}

engine::Routine InAppUpdateManager::CheckForUpdate() {
    const auto informed = std::make_shared<Answer<std::optional<platform::AppUpdateInfo>, AppUpdateError>>();
    platform::appUpdates().requestUpdateInfo(
        [informed](std::optional<platform::AppUpdateInfo> info, AppUpdateError error) {
            *informed = {.arrived = true, .values = {info, error}};
        });
    co_await engine::until([informed] { return informed->arrived; });
    const auto& [info, error] = informed->values;
    if (error == AppUpdateError::ServiceUnavailable) {
        ZDebug::Log("[InAppUpdateManager] This device has no update service");
        co_return;
    }
    if (error != AppUpdateError::None || !info) {
        ZDebug::Log("App update has failed");
        co_return;
    }

    const bool available = info->availability == platform::UpdateAvailability::UpdateAvailable;
    if (available) {
        UpdatePanel->setActive(true);
        inAppStatus->setLocalizationKey("generic_update_text");
    } else {
        inAppStatus->setLocalizationKey("app_update_not_available");
        ZDebug::Log("No app update available or update type not allowed.");
    }
    co_await engine::realSeconds(statusSeconds);
    if (!available) {
        UpdatePanel->setActive(false);
    }
    // Asked also when there is no update: the store refuses then.
    co_await StartImmediateUpdate(*info, {.immediate = true, .allowAssetPackDeletion = false});
}

engine::Routine InAppUpdateManager::StartImmediateUpdate(platform::AppUpdateInfo appUpdateInfoOp_i,
                                                         platform::AppUpdateOptions appUpdateOptions_i) {
    const auto started = std::make_shared<bool>(false);
    platform::appUpdates().startUpdate(appUpdateInfoOp_i, appUpdateOptions_i,
                                       [started](AppUpdateError /*error*/) { *started = true; });
    co_await engine::until([started] { return *started; });
    // The store answers only when the update did not take over.
    ZDebug::Log("Update Error Occured or No Update Avaliable");
}

void InAppUpdateManager::OpenAppStoreForUpdate() {
    if (storePageAddress.empty()) {
        ZDebug::LogWarning("[InAppUpdateManager] The game has no store page to open");
        return;
    }
    try {
        platform::addressOpener().open(storePageAddress);
    } catch (const std::runtime_error& failure) {
        ZDebug::LogError("[InAppUpdateManager] Cannot open the store page: {}", failure.what());
    }
}
