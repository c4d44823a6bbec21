#pragma once

#include "core/json/JsonValue.h"
#include "state/cloud/GPGSCloudSave.h"

#include <memory>

/// The platform's cloud copy of the game state: a saved game on Google Play, a local file on a desktop.
class PlatformSpecificCloudSave : public ICloudSaveProvider, public engine::Tracked {
public:
    using UpdateAction = std::function<void(ICloudSaveProvider&)>;

    /// Posted after every report of the cloud's content.
    static constexpr std::string_view didUpdateNotification = "CloudStoreDidUpdateNotification";

    static PlatformSpecificCloudSave& instance();
    static bool needsBoot() { return !instance().hasBeenBootstrapped; }
    /// Starts reading the cloud, once. On a platform that the game does not know, no report ever comes.
    static void bootstrap(UpdateAction action);

    // The provider is ready from its first report on. Before that it stores, uploads and deletes nothing.

    bool CloudSaveIsReady() const override { return cloudHasBooted; }
    void SetCloudSaveStringForKey(std::string_view key, std::string_view value) override;
    std::optional<std::string> GetCloudSaveStringForKey(std::string_view key) const override;
    void UploadCloudSave(Completion completion) override;
    std::vector<std::string> cloudKeys() const { return cloudStore.keys(); }
    static void deleteAll();

    void forceRefresh();
    void reloginGPGS();
    /// Reports `content` as what the cloud now holds.
    void cloudStoreDidChange(const JsonObject& content);

    static bool isTestbot();
    static bool isGooglePlay();
    static bool isAmazon();
    static bool isHuawei();

    /// Told of every report.
    UpdateAction cloudDidUpdateAction;

private:
    void boot();
    void bootWithoutCloud();
    void startGPGS();
    void loadForEditor();
    bool saveForEditor() const;

    /// The last known content, by lower-cased key.
    JsonObject cloudStore;
    std::unique_ptr<GPGSCloudSave> gpgsSaver;
    bool hasBeenBootstrapped = false;
    bool cloudHasBooted = false;
};
