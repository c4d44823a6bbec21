#pragma once

#include "core/notifications/NotificationServer.h"
#include "platform/Platform.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/storage/Preferences.h"
#include "progression/wheel/WheelController.h"
#include "services/age_gate/AgeGateController.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "state/values/GameStateHash.h"
#include "tutorial/TutorialController.h"

// Nearly every test plays a game that has been started before: the player has passed the age gate and the
// first-time tutorial on this device, and the save holds nothing else. The first start is the tutorial's own
// tests' business.

/// Leaves in a data folder what a player of 30 who let ads be personalised leaves at the age gate, and unless
/// `pastTutorial` is false the mark of a finished first-time tutorial, as the game writes them, so that the
/// game boots straight on, to the world map or to the tutorial. Call it before the game starts on that
/// folder.
inline void leaveWhatAFirstStartLeaves(const std::string& folder, platform::DateTime now,
                                       bool pastTutorial = true) {
    constexpr int adult = 30;
    platform::Files disk;
    const platform::DataFolder data(folder);
    platform::Preferences preferences(disk, data.pathOf(platform::Preferences::fileName));
    AgeGateController::storeAge(preferences, adult, now);
    if (pastTutorial) {
        preferences.setInt("FTUEComplete", 1);
    }
    GDPRConsentManager::writeConsentFile(disk, data.pathOf(GDPRConsentManager::consentSavePath),
                                         {.didConsent = true});
}

/// Once the game has booted on such a folder: completes the first-time tutorial, as the development skip
/// does, and the step that follows it at the next start, without showing any of them, and takes the day's
/// free spin of the prize wheel, which would otherwise open by itself over the map.
inline void completeTheFirstTimeTutorial() {
    if (const auto tutorials = TutorialController::instance()) {
        tutorials->DebugSkipTutorials();
        // And the step that opens at the next start after the guided part. Those of the camp and the daily
        // levels wait for their first visit.
        tutorials->MarkAllTutorialsAsCompletedUpToTutorialId("newTute05a");
    }
    GameStateHash wheel{std::string(WheelController::WHEEL_STATE_KEY)};
    wheel.setValueForKey(WheelController::LastSpinKey, platform::clock().localNow().ticks());
    wheel.save();
    // The map has counted the spin as due already.
    NotificationServer::postNotification("ResetFreeSpin");
}
