/*
 * Calls engine::registerType once for each component type of the services, from ads and age gate
 * to store review and updates. Every type is named by hand, so including a new component's header
 * is not enough to register it. The function keeps no state of its own.
 */
#include "services/ServicesTypes.h"

#include "services/ads/MediatedAdsController.h"
#include "services/ads/PlaceholderAdPanel.h"
#include "services/age_gate/AgeGateController.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/age_gate/PlayerAgeRegistration.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/crash/CrashlyticsBooter.h"
#include "services/device/QualityController.h"
#include "services/device/ScreenFit.h"
#include "services/haptics/HapticsController.h"
#include "services/reminders/LocalNotificationsController.h"
#include "services/review/StoreReviewController.h"
#include "services/telemetry/AndroidPerformanceTunerBooter.h"
#include "services/update/InAppUpdateManager.h"
#include "services/update/InAppUpdateManageriOS.h"

void registerServicesTypes() {
    // AdsBooter is implemented together with MediatedAdsController, so it has no include under its
    // own name.
    engine::registerType<AdsBooter>();
    engine::registerType<AgeGateController>();
    engine::registerType<AdjustCanvasScaler>();
    engine::registerType<GDPRConsentManager>();
    engine::registerType<HapticsBooter>();
    engine::registerType<HapticsController>();
    engine::registerType<MediatedAdsController>();
    engine::registerType<MirelayAnalyticsController>();
    engine::registerType<PlaceholderAdPanel>();
    engine::registerType<PlayerAgeRegistration>();
    engine::registerType<QualityControlDisableAnim>();
    engine::registerType<QualityController>();
    engine::registerType<QualityControllerBooter>();
    engine::registerType<ScreenSafeController>();
    engine::registerType<ScreenBars>();

    // No condition on the platform stands here: the Android and iOS types are registered side by
    // side, whichever the build is for.
    engine::registerType<AndroidPerformanceTunerBooter>();
    engine::registerType<CrashlyticsBooter>();
    engine::registerType<InAppUpdateManager>();
    engine::registerType<InAppUpdateManageriOS>();
    engine::registerType<LocalNotificationsController>();
    engine::registerType<StoreReviewController>();
}
