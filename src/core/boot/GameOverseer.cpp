/*
 * Provides the hooks on either side of the boot. `preBoot` registers the loot configuration
 * methods; `bootDidComplete` starts panels, gameplay and pause handling, then picks the first
 * screen and only afterwards removes the boot screen. Progress is kept in a service, so the static
 * `bootDidFinish` needs no instance.
 */
#include "core/boot/GameOverseer.h"

#include "core/boot/BootUI.h"
#include "core/config/BuildTimeConfigs.h"
#include "core/loot/LootDropTableController.h"
#include "core/notifications/NotificationServer.h"
#include "run/control/GameplayControl.h"
#include "screens/daily/EventsPanel.h"
#include "screens/hub/HubPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/settings/CloudLoginPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"

namespace {

struct BootProgress {
    bool didFinish = false;
};

} // namespace

void GameOverseer::describe(engine::Type<GameOverseer>& type) {
    type.method("preBoot", &GameOverseer::preBoot);
    type.method("bootDidComplete", &GameOverseer::bootDidComplete);
}

void GameOverseer::preBoot() {
    ZDebug::LogGreen("[GameOverseer] Pre Boot");
    LootDropTableController::instance().registerConfigsMethods();
}

void GameOverseer::bootDidComplete() {
    ZDebug::LogGreen("[GameOverseer] bootDidComplete");
    PanelHelper::instance()->bootstrap();

    GameplayControl::instance()->bootstrap();

    ApplicationPauseController::instance()->appDidCompleteBooting();
    showFirstScreen();
    BootUI::BootComplete();
    // Set after `showFirstScreen`, so code that runs inside that call still sees `bootDidFinish`
    // as false.
    engine::service<BootProgress>().didFinish = true;
    // The tuner may be absent. Where it exists, the recorded loading time includes opening the
    // first screen.
    if (const engine::Ref<AndroidPerformanceTunerBooter> telemetry =
            AndroidPerformanceTunerBooter::instance()) {
        telemetry->StopRecordingLoadingTime();
    }
    MirelayAnalyticsController::logEventAppOpened();
}

bool GameOverseer::bootDidFinish() {
    return engine::service<BootProgress>().didFinish;
}

bool GameOverseer::IsPellumBuild() {
    // Only the start of the bundle ID is compared, so any ending matches.
    return Gen::Vantry::BuildTimeConfigs::configForKey("bundleID").starts_with("com.pellum");
}

void GameOverseer::showHub() {
    HubPanel::clearToHub();
}

void GameOverseer::hideMainNavigation() {
    PanelHelper::hide("UI/TopEdgeNavigation");
    PanelHelper::hide("UI/BottomEdgeNavigation");
}

void GameOverseer::showFirstScreen() {
    // Saves before any of the three ways out below is taken.
    GameStateController::save();
    // A leaderboard reward that waits from a finished cycle comes first.
    if (EventsPanel::CanPlayerCollectDailyRewards()) {
        // This way skips both the world selection and the sign-in offer, so "GameStart" has to be
        // posted here.
        NotificationServer::postNotification("GameStart");
        return;
    }
    // Before the first-time tutorial is complete this wipes the save and starts the tutorial.
    YorvWorldPanel::showWorldSelect();
    // The sign-in offer at the start posts "GameStart" itself, as the player leaves it.
    if (CloudLoginPanel::shouldShowCloudLoginAtBoot()) {
        // Cleared before the panel is shown, so it is already false when the panel opens.
        CloudLoginPanel::_cloudLoginSettings = false;
        PanelHelper::show(CloudLoginPanel::resourcePath);
        return;
    }
    NotificationServer::postNotification("GameStart");
}
