/*
 * Mirrors the game's texts to whichever cloud the device offers, and tells the game what that
 * cloud holds. `bootstrap` picks the source once; from there the desktop file and the Google Play
 * saver both deliver through `cloudStoreDidChange`, which replaces the copy in memory, calls the
 * update action and posts the notification. Reads are answered from that copy. Writes go to the
 * saver when there is one, else on a desktop into the copy, and `UploadCloudSave` commits them.
 */
#include "state/cloud/PlatformSpecificCloudSave.h"

#include "core/config/EnvironmentController.h"
#include "core/files/SystemHelper.h"
#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Services.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"

namespace {

/// The file answers late, as a real cloud would.
constexpr double fileLatencySeconds = 0.25;

std::string desktopFilePath() {
    return SystemHelper::documentFilePath("fakeICloudSave");
}

bool isAndroidBuildFor(EnvironmentMarketplace marketplace) {
    return platform::device().kind == platform::DeviceKind::Android &&
           EnvironmentController::marketplace() == marketplace;
}

} // namespace

PlatformSpecificCloudSave& PlatformSpecificCloudSave::instance() {
    return engine::service<PlatformSpecificCloudSave>();
}

bool PlatformSpecificCloudSave::isTestbot() {
    return platform::device().kind == platform::DeviceKind::Desktop;
}

bool PlatformSpecificCloudSave::isGooglePlay() {
    return isAndroidBuildFor(EnvironmentMarketplace::GooglePlay);
}

bool PlatformSpecificCloudSave::isAmazon() {
    return isAndroidBuildFor(EnvironmentMarketplace::Amazon);
}

bool PlatformSpecificCloudSave::isHuawei() {
    return isAndroidBuildFor(EnvironmentMarketplace::Huawei);
}

// The action goes in before the boot, because a boot without a cloud, or on Google Play, reports
// within this very call. A second call only replaces the action: `std::exchange` then answers
// true, and nothing is read again.
void PlatformSpecificCloudSave::bootstrap(UpdateAction action) {
    instance().cloudDidUpdateAction = std::move(action);
    if (!std::exchange(instance().hasBeenBootstrapped, true)) {
        instance().boot();
    }
}

void PlatformSpecificCloudSave::boot() {
    const bool isEnabled = EnvironmentController::boolForKey("enable platform cloud");
    ZDebug::Log("[PlatformSpecificCloudSave] Bootstrapping - {} - {}, platform cloud enabled: {}",
                engine::enumName(platform::device().kind),
                EnvironmentController::stringForKey("marketplaceForLinking"), text::flag(isEnabled));
    if (!isEnabled) {
        ZDebug::Log("[PlatformSpecificCloudSave] Cloud disabled");
        bootWithoutCloud();
    } else if (isTestbot()) {
        ZDebug::LogSeaFoam("[PlatformSpecificCloudSave] Bootstrapping EDITOR or TESTBOT");
        engine::tween::after(fileLatencySeconds, engine::whileAlive(*this, [this] {
                                 ZDebug::LogOrange("STARTING LOGIN FROM BOOTSTRAP");
                                 loadForEditor();
                             }));
    } else if (isGooglePlay()) {
        ZDebug::Log("[PlatformSpecificCloudSave] Bootstrapping GPGS");
        // An empty report first, so that the boot does not wait for the player to sign in.
        cloudStoreDidChange({});
        startGPGS();
    } else if (isHuawei()) {
        ZDebug::Log("[PlatformSpecificCloudSave] Cloud disabled on Huawei devices");
        bootWithoutCloud();
    } else {
        ZDebug::LogRed("[PlatformSpecificCloudSave] Running on something else");
    }
}

void PlatformSpecificCloudSave::bootWithoutCloud() {
    // Set before the report, so that the update action already finds the provider ready; in a
    // first report by the other paths it still reads false.
    cloudHasBooted = true;
    cloudStoreDidChange({});
}

// A restart replaces the saver, and with it any texts set but not yet uploaded. The new saver is
// stored before `start`, so a report that comes during the start finds it in place.
void PlatformSpecificCloudSave::startGPGS() {
    gpgsSaver =
        std::make_unique<GPGSCloudSave>([this](const JsonObject& content) { cloudStoreDidChange(content); });
    gpgsSaver->start();
}

void PlatformSpecificCloudSave::reloginGPGS() {
    if (isGooglePlay()) {
        ZDebug::Log("[PlatformSpecificCloudSave] relogging in GPGS");
        startGPGS();
    }
}

// `content` must not be `cloudStore` itself, which is emptied before `content` is read. A key that
// the report lacks is gone afterwards. Keys are lowered here and again in the getter, so
// "PlayerGold" is kept as "playergold" and found by either spelling.
void PlatformSpecificCloudSave::cloudStoreDidChange(const JsonObject& content) {
    ZDebug::Log("[PlatformSpecificCloudSave] cloudStoreDidChange: {}", content.size());
    cloudStore.clear();
    for (const auto& [key, value] : content) {
        cloudStore.set(text::toLower(key), value);
    }
    // A copy, since the first action puts another in its place while it runs.
    if (const UpdateAction action = cloudDidUpdateAction) {
        action(*this);
    }
    // Set after the action and before the notification: in a first report read from the desktop
    // file, texts set by the action are ignored, while listeners to the notification find the
    // provider ready.
    cloudHasBooted = true;
    NotificationServer::postNotification(didUpdateNotification);
}

void PlatformSpecificCloudSave::SetCloudSaveStringForKey(std::string_view key, std::string_view value) {
    if (gpgsSaver) {
        // The text waits in the saver's cache and not in `cloudStore`, so the getter keeps
        // answering from the last report.
        gpgsSaver->setCloudString(key, value);
    } else if (cloudHasBooted && isTestbot()) {
        cloudStore.set(key, value);
    }
}

std::optional<std::string> PlatformSpecificCloudSave::GetCloudSaveStringForKey(std::string_view key) const {
    const JsonValue* value = cloudStore.find(text::toLower(key));
    if (value && value->isNull()) {
        ZDebug::LogOrange("NULL VALUE FOR: {}", key);
        return std::nullopt;
    }
    return value ? std::optional(value->toText()) : std::nullopt;
}

void PlatformSpecificCloudSave::UploadCloudSave(Completion completion) {
    if (!completion) {
        completion = [](bool) {};
    }
    if (gpgsSaver) {
        ZDebug::Log("[PlatformSpecificCloudSave] saveToCloud Google: GPGSCloudSave");
        gpgsSaver->saveCloudStore(completion);
    } else {
        // The tests run from left to right, so the file is written only on a desktop that is
        // ready; elsewhere the completion gets false. Either way it runs before this method
        // returns.
        completion(cloudHasBooted && isTestbot() && saveForEditor());
    }
}

// The copy in memory goes too, or the next upload would write it back.
void PlatformSpecificCloudSave::deleteAll() {
    PlatformSpecificCloudSave& cloud = instance();
    cloud.cloudStore.clear();
    if (isTestbot()) {
        // A file from a start with the cloud switched on is there even when this one has not booted it.
        SystemHelper::deleteFileAtPath(desktopFilePath());
    }
    if (!cloud.cloudHasBooted) {
        return;
    }
    ZDebug::Log("[PlatformSpecificCloudSave] deleteAll!");
    if (cloud.gpgsSaver) {
        cloud.gpgsSaver->clearCloudStore();
    }
}

// Beyond a desktop this only logs. The reload replaces the copy in memory, so texts set but not
// uploaded are lost.
void PlatformSpecificCloudSave::forceRefresh() {
    ZDebug::Log("[PlatformSpecificCloudSave] forceRefresh");
    if (isTestbot()) {
        ZDebug::Log("[PlatformSpecificCloudSave] forceRefresh - Editor/Testbot");
        engine::tween::after(fileLatencySeconds, engine::whileAlive(*this, [this] { loadForEditor(); }));
    }
}

void PlatformSpecificCloudSave::loadForEditor() {
    cloudStore.clear();
    const auto json = SystemHelper::stringWithContentsOfFile(desktopFilePath());
    if (!json) {
        // No file yet means an empty cloud. It is still reported, since the first report is what
        // makes the provider ready.
        cloudStoreDidChange({});
        return;
    }
    ZDebug::Log("[PlatformSpecificCloudSave] loadForEditor: {}", desktopFilePath());
    if (const JsonValue content = GenericsJSONParser::JsonDecode(*json); content.asObject()) {
        cloudStoreDidChange(*content.asObject());
    }
}

bool PlatformSpecificCloudSave::saveForEditor() const {
    ZDebug::Log("[PlatformSpecificCloudSave] saveToCloud Editor/Testbot: {}", desktopFilePath());
    // Encoding comes first, so a store that cannot be encoded leaves the old file as it was.
    const auto json = GenericsJSONParser::JsonEncode(cloudStore);
    return json && SystemHelper::writeBytesToFile(desktopFilePath(), *json);
}
