#include "screens/map/YorvWorldPanel.h"

#include "backend/PlayFabController.h"
#include "core/boot/BootController.h"
#include "core/notifications/NotificationServer.h"
#include "run/control/GameplayControl.h"
#include "screens/panels/PanelHelper.h"

void YorvWorldPanel::showWorldSelect() {
    if (PlayFabController::FTUECompletedLocally()) {
        PanelHelper::clearToPanels(panelGroup);
        return;
    }
    BootController::WipeSaveFile();
    NotificationServer::postNotification("GameStart");
}

void YorvWorldPanel::HardClearToMap() {
    if (const auto run = GameplayControl::instance()) {
        run->SilentKillGame(true);
    }
    PanelHelper::clearToPanels(panelGroup);
}
