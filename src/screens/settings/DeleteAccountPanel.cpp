/*
 * Deletes the player's account through three screens: a confirmation, a countdown and a closing
 * message. confirmPressed asks the backend, and only its success leads to accountWasDeleted, which
 * wipes the local records and starts the countdown. onFrame then runs the countdown from the
 * stored start time and opens the last screen at zero. exitPressed wipes once more, in the smaller
 * form, and asks the engine to quit.
 */
#include "screens/settings/DeleteAccountPanel.h"

#include "backend/PlayFabController.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/missions/MissionController.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/panels/PanelHelper.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/store/GameStateController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"

#include <cmath>

namespace {

void setShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

/// Files that describe the player without being part of the save or the settings.
void removeOtherRecords() {
    platform::secureStorage().removeAll();
    // A file error is logged and goes no further, so the rest of the deletion carries on.
    try {
        AnalyticsJournal::eraseAll();
        platform::files().remove(platform::dataFolder().pathOf(GDPRConsentManager::consentSavePath));
    } catch (const platform::FileError& error) {
        ZDebug::LogError("[DeleteAccountPanel] A record of the player was left on the disk: {}",
                         error.what());
    }
}

} // namespace

void DeleteAccountPanel::describe(engine::Type<DeleteAccountPanel>& type) {
    type.field("screen1Parent", &DeleteAccountPanel::screen1Parent);
    type.field("confirmationToggle", &DeleteAccountPanel::confirmationToggle);
    type.field("descText1", &DeleteAccountPanel::descText1);
    type.field("confirmButton", &DeleteAccountPanel::confirmButton);
    type.field("confirmButtonLook", &DeleteAccountPanel::confirmButtonLook);
    type.field("confirmButtonAlphaWhenDisabled", &DeleteAccountPanel::confirmButtonAlphaWhenDisabled);
    type.field("screen2Parent", &DeleteAccountPanel::screen2Parent);
    type.field("countdownText", &DeleteAccountPanel::countdownText);
    type.field("countdownTime", &DeleteAccountPanel::countdownTime);
    type.field("screen3Parent", &DeleteAccountPanel::screen3Parent);
    type.field("descText3", &DeleteAccountPanel::descText3);
    type.field("deleteErrorWindow", &DeleteAccountPanel::deleteErrorWindow);
    type.method("confirmButtonSetActive", &DeleteAccountPanel::confirmButtonSetActive);
    type.method("confirmationToggleValueChange", &DeleteAccountPanel::confirmationToggleValueChange);
    type.method("confirmPressed", &DeleteAccountPanel::confirmPressed);
    type.method("backButtonWasPressed", &DeleteAccountPanel::backButtonWasPressed);
    type.method("exitPressed", &DeleteAccountPanel::exitPressed);
}

// With everything false, the saved levels and the cloud save are not reset again; the other
// records are cleared either way.
void DeleteAccountPanel::wipeLocalRecords(bool everything) {
    if (everything) {
        LevelSaveController::instance()->ResetAllSavedLevels();
    }
    GameStateController::instance()->deleteAll();
    if (everything) {
        PlatformSpecificCloudSave::deleteAll();
    }
    WealthController::instance()->clearState();
    CharacterSaveController::instance()->InitSaveCharacters();
    // This controller and the two after it may not exist, in which case there is nothing to clear;
    // the ones above must exist.
    if (const auto tutorials = TutorialController::instance()) {
        tutorials->clearState();
    }
    if (const auto achievements = AchievementController::instance()) {
        achievements->clearState();
    }
    if (const auto missions = MissionController::instance()) {
        missions->clearState();
    }
    // Runs after the controllers, so that anything they put in the preferences while clearing goes
    // as well.
    platform::preferences().removeAll();
    // The older copies of the save would otherwise keep the progress for a later recovery to bring back.
    GameStateController::saveAsOnlyCopy();
    removeOtherRecords();
}

void DeleteAccountPanel::panelWillMoveIn() {
    setShown(screen1Parent, true);
    descText1->setLocalizationKey("delete_account_explanation");
    confirmationToggle->setOnQuietly(false);
    confirmButtonSetActive(false);
    setShown(screen2Parent, false);
    setShown(screen3Parent, false);
    setShown(deleteErrorWindow, false);
}

void DeleteAccountPanel::confirmButtonSetActive(bool active) {
    confirmButton->setInteractable(active);
    confirmButtonLook->setAlpha(active ? 1 : confirmButtonAlphaWhenDisabled);
}

void DeleteAccountPanel::confirmationToggleValueChange(bool isOn) {
    confirmButtonSetActive(isOn);
}

void DeleteAccountPanel::confirmPressed() {
    const auto backend = PlayFabController::instance();
    // While an answer is pending a second press does nothing, so one request is out at a time.
    // Without a backend nothing is sent or wiped.
    if (deleting || !backend) {
        return;
    }
    deleting = true;
    SpinnerPanel::showSpinner(true);
    backend->CallDeleteAccountFunction(whileAlive([this](bool success) {
        SpinnerPanel::hideSpinner();
        // Cleared for either answer, so a failed deletion can be tried again.
        deleting = false;
        if (!success) {
            ZDebug::LogError("[DeleteAccountPanel] PlayFab failed to delete the player's account");
            setShown(deleteErrorWindow, true);
            return;
        }
        accountWasDeleted();
    }));
}

void DeleteAccountPanel::accountWasDeleted() {
    wipeLocalRecords(true);
    countdownStartTime = engine::time::now();
    setShown(screen1Parent, false);
    setShown(screen2Parent, true);
    showCountdown(static_cast<int>(std::ceil(countdownTime)));
    // Logged after the wipe, which erases the analytics journal and could take this event with it.
    MirelayAnalyticsController::logPlayfabDeleteAccount();
}

std::optional<int> DeleteAccountPanel::secondsLeft() const {
    if (!countdownStartTime) {
        return std::nullopt;
    }
    const double left = countdownTime - (engine::time::now() - *countdownStartTime);
    // Rounds up, so 2.3 seconds left show as 3 and 0 comes only when the time is over. The small
    // amount taken off keeps a rounding error such as 3.0000000001 from showing as 4, and the
    // lower limit holds at 0 afterwards.
    return std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
}

void DeleteAccountPanel::onFrame() {
    // The start time is checked here, which is why secondsLeft can be read below without a test.
    // Once the third screen has replaced the second, this returns at once.
    if (!screen2Parent || !screen2Parent->isActiveSelf() || !countdownStartTime) {
        return;
    }
    const int left = *secondsLeft();
    showCountdown(left);
    if (left == 0) {
        setShown(screen2Parent, false);
        setShown(screen3Parent, true);
        descText3->setLocalizationKey("delete_account_complete");
    }
}

void DeleteAccountPanel::showCountdown(int seconds) {
    // Stores the new number and compares the old one in one step; the text is set about once a
    // second although onFrame calls this in every frame of the countdown.
    if (std::exchange(shownSeconds, seconds) != seconds) {
        countdownText->setLocalizationKey("delete_account_progress", seconds);
    }
}

void DeleteAccountPanel::backButtonWasPressed() {
    if (deleteErrorWindow->isActiveSelf()) {
        setShown(deleteErrorWindow, false);
    } else {
        PanelHelper::hide(resourcePath);
    }
}

void DeleteAccountPanel::exitPressed() {
    // Clears again what may have been recorded since the first wipe, before the game quits.
    wipeLocalRecords(false);
    engine::Engine::current().requestQuit();
}
