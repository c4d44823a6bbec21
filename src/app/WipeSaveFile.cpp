/*
 * Resets the player's progress. The stored state is deleted first, then the controllers that
 * manage parts of it are reset, and listeners are told that three balances are now zero.
 */
#include "core/boot/BootController.h"
#include "core/notifications/NotificationServer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/missions/MissionController.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "state/store/GameStateController.h"
#include "tutorial/TutorialController.h"

void BootController::WipeSaveFile() {
    GameStateController::instance()->deleteAll();

    WealthController::instance()->clearState();

    CharacterSaveController::instance()->InitSaveCharacters();

    // The tutorial, achievement and mission controllers may be absent, and are then skipped.
    if (const auto tutorials = TutorialController::instance()) {
        tutorials->clearState();
    }

    if (const auto achievements = AchievementController::instance()) {
        achievements->clearState();
    }
    if (const auto missions = MissionController::instance()) {
        missions->clearState();
    }

    for (const char* change : {"CrystalCountDidChange", "StarCountDidChange", "TicketCountDidChange"}) {
        NotificationServer::postNotification(change, std::int64_t{0});
    }
    // Saving comes last, so that it follows the resets above.
    GameStateController::save();
}
