#include "core/boot/BootController.h"
#include "core/notifications/NotificationServer.h"
#include "state/store/GameStateController.h"

void BootController::WipeSaveFile() {
    GameStateController::instance()->deleteAll();

    // TODO: WealthController::instance()->clearState().

    // TODO: CharacterSaveController::instance()->InitSaveCharacters().

    // TODO: TutorialController::instance()->clearState().

    // TODO: AchievementController::instance()->clearState().
    // TODO: MissionController::instance()->clearState().

    for (const char* change : {"CrystalCountDidChange", "StarCountDidChange", "TicketCountDidChange"}) {
        NotificationServer::postNotification(change, std::int64_t{0});
    }
    GameStateController::save();
}
