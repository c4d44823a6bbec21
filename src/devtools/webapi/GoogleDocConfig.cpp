#include "devtools/webapi/GoogleDocConfig.h"

#include "core/config/EnvironmentController.h"
#include "core/files/SystemHelper.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "devtools/webapi/DownloadHelper.h"
#include "devtools/webapi/WebApiSettings.h"
#include "engine/resources/Resources.h"
#include "platform/Platform.h"

#include <memory>
#include <utility>

namespace {

/// The dot-separated parts of a version.
std::vector<std::string> partsOf(const std::string& version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot - start));
        if (dot == std::string::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

} // namespace

void GoogleDocConfig::describe(engine::Type<GoogleDocConfig>& type) {
    type.field("localConfigFile", &GoogleDocConfig::localConfigFile);
    type.field("configID", &GoogleDocConfig::configID);
    type.field("configurationUrl", &GoogleDocConfig::configurationUrl);
}

std::string GoogleDocConfig::configFile() {
    if (const auto cached = SystemHelper::stringWithContentsOfFile(localConfigCacheFilepath())) {
        const std::string cachedVersion =
            SystemHelper::stringWithContentsOfFile(localConfigCacheFilepath() + "_version").value_or("");
        EnvironmentController::addEnvironmentValueForKey(cachedVersion,
                                                         "configurationFileLoaded_" + configID);
        ZDebug::LogRed("Loading locally saved configs for {} version: {}", configurationName(),
                       cachedVersion);
        return *cached;
    }
    ZDebug::LogRed("Loading factory configs for {}", configurationName());
    return engine::resources::read(localConfigFile).value_or("");
}

std::string GoogleDocConfig::localConfigCacheFilepath() const {
    return SystemHelper::documentFilePath(configurationName());
}

void GoogleDocConfig::getLatestConfigFromCloud(Completion onComplete) {
    if (_isBootstrapped) {
        return;
    }
    // Whatever fails, the game goes on with the configuration it has, and hears of completion once.
    const auto completed = std::make_shared<bool>(false);
    const Completion completeOnce = [onComplete, completed] {
        if (onComplete && !std::exchange(*completed, true)) {
            onComplete();
        }
    };
    const Failure fallback = whileAlive([this, completeOnce](const std::string&, const std::string&) {
        ZDebug::LogRed("Cloud {} failed to download.", configurationName());
        loadConfiguration();
        _isBootstrapped = true;
        completeOnce();
    });
    ZDebug::LogGreen("[S3 CONFIG] {} bundle version to check: {}", object().name(), bundleVersion());
    downloadManifest(whileAlive([this, completeOnce, fallback](const std::string& body) {
                         version = MathfExtensions::parseInt(body, -1);
                         if (version >= 0) {
                             downloadCloudConfig(completeOnce, fallback);
                         } else {
                             const std::string message =
                                 "[GoogleDocConfig] Failed to parse version string '" + body + "'";
                             ZDebug::LogError("{}", message);
                             fallback("", message);
                         }
                     }),
                     fallback);
}

void GoogleDocConfig::downloadManifest(std::function<void(const std::string& body)> onComplete,
                                       Failure onFailure) {
    std::string url;
    try {
        url = manifestUrl();
    } catch (const WebApiSettingMissing& missing) {
        ZDebug::LogError("[GoogleDocConfig] {}", missing.what());
        return onFailure("", missing.what());
    }
    ZDebug::LogGreen("[S3 CONFIG] Downloading manifest: {}", url);
    DownloadHelper::download(
        *this, url,
        [onComplete](const std::string&, const DownloadHelper::Download& request) {
            onComplete(request.data);
        },
        onFailure, "downloadManifest", 5, DownloadHelper::DownloadType::Standard);
}

void GoogleDocConfig::downloadConfiguration(Completion onComplete, Failure onFailure) {
    const std::string url = configurationUri();
    ZDebug::LogGreen("[S3 CONFIG] Downloading manifest: {}", url);
    DownloadHelper::download(
        *this, url,
        whileAlive(
            [this, onComplete, onFailure](const std::string&, const DownloadHelper::Download& request) {
                bundleDidDownload(request.bundle, onComplete, onFailure);
            }),
        [onFailure](const std::string&, const std::string& message) {
            ZDebug::LogLtBlue("[ASSET BUNDLE] www download error:{}", message);
            onFailure("", "WWW download had an error:");
        },
        "downloadConfiguration", 10, DownloadHelper::DownloadType::AssetBundle);
}

void GoogleDocConfig::downloadCloudConfig(Completion onComplete, Failure onFailure) {
    if (version < 0) {
        ZDebug::LogLtBlue("[ASSET BUNDLE] failed to get version");
        return onFailure("", "Failed to get version number from manifest.");
    }
    const int minimum = MathfExtensions::parseInt(minorVersionNumber(), 0);
    if (version < minimum) {
        ZDebug::LogLtBlue("[ASSET BUNDLE] asset version:{} is older than our minor version:{}", version,
                          minimum);
        return onFailure("", "Asset version is too old.");
    }
    downloadConfiguration([] {}, onFailure);
    _isBootstrapped = true;
    onComplete();
}

void GoogleDocConfig::bundleDidDownload(const std::optional<ResourceBundle>& bundle,
                                        const Completion& onComplete, const Failure& onFailure) {
    ZDebug::LogLtBlue("[ASSET BUNDLE] www download complete");
    if (!bundle) {
        ZDebug::LogLtBlue("[ASSET BUNDLE] null bundle. getting out.");
        return onFailure("", "Error loading bundle. Failing..");
    }
    ZDebug::LogLtBlue("[ASSET BUNDLE] www download: {}", SystemHelper::listToString(bundle->names()));
    const std::optional<std::string> text = bundle->text(localConfigFile);
    if (!text) {
        ZDebug::LogLtBlue("[ASSET BUNDLE] the bundle holds no {}. getting out.", localConfigFile);
        return onFailure("", "The bundle holds no " + localConfigFile + ".");
    }
    if (!saveToCache(*text)) {
        return onFailure("", "The downloaded configuration could not be saved.");
    }
    ZDebug::LogRed("Loading {} version {} from cloud", configurationName(), version);
    loadConfiguration();
    onComplete();
}

bool GoogleDocConfig::saveToCache(const std::string& text) {
    try {
        // The version last, so that it never names a text that was not written.
        platform::files().writeAtomically(localConfigCacheFilepath(), text);
        platform::files().writeAtomically(localConfigCacheFilepath() + "_version", std::to_string(version));
        return true;
    } catch (const platform::FileError& refused) {
        ZDebug::LogError("[GoogleDocConfig] {}", refused.what());
        return false;
    }
}

std::string GoogleDocConfig::majorVersionNumber() const {
    const std::vector<std::string> parts = partsOf(bundleVersion());
    return parts.size() < 2 ? parts[0] : parts[0] + "." + parts[1];
}

std::string GoogleDocConfig::minorVersionNumber() const {
    const std::vector<std::string> parts = partsOf(bundleVersion());
    return parts.size() < 3 ? "" : parts[2];
}

std::string GoogleDocConfig::manifestUrl() const {
    return formatUrl({serverAddress(), majorVersionNumber(), "manifest"});
}

std::string GoogleDocConfig::configurationUri() const {
    return formatUrl({serverAddress(), majorVersionNumber(), currentPlatform(), configurationName()});
}

std::string GoogleDocConfig::serverAddress() const {
    const WebApiSettings& settings = webApiSettings();
    return configurationUrl.empty()
               ? settings.require("publishedDocumentsUrl", settings.publishedDocumentsUrl)
               : configurationUrl;
}

std::string GoogleDocConfig::formatUrl(const std::vector<std::optional<std::string>>& parts) {
    std::string url;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (!parts[index]) {
            ZDebug::LogWarning("URL parameter {}is null, this may break the URL", index);
        }
        const std::string part = parts[index].value_or("UNKNOWN_PARAMETER");
        url += part;
        if (!part.ends_with('/') && index + 1 < parts.size()) {
            url += '/';
        }
    }
    return url;
}
