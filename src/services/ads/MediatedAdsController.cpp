#include "services/ads/MediatedAdsController.h"

#include "services/age_gate/GDPRConsentManager.h"

std::map<std::string, std::string> MediatedAdsController::requestExtras() {
    const engine::Ref<GDPRConsentManager> consent = GDPRConsentManager::instance();
    if (consent && consent->hasConsentData && consent->saveData.didConsent) {
        return {};
    }
    return {{"rdp", "1"}};
}
