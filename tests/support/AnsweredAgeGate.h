#pragma once

#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/storage/Preferences.h"
#include "services/age_gate/AgeGateController.h"
#include "services/age_gate/GDPRConsentManager.h"

/// Leaves in a data folder what a player of 30 who let ads be personalised leaves at the age gate, as the
/// game writes it, so that the game goes straight on to the boot. Call it before the game starts on that
/// folder.
inline void answerAgeGateAsConsentingAdult(const std::string& folder, platform::DateTime now) {
    constexpr int adult = 30;
    platform::Files disk;
    const platform::DataFolder data(folder);
    platform::Preferences preferences(disk, data.pathOf(platform::Preferences::fileName));
    AgeGateController::storeAge(preferences, adult, now);
    GDPRConsentManager::writeConsentFile(disk, data.pathOf(GDPRConsentManager::consentSavePath),
                                         {.didConsent = true});
}
