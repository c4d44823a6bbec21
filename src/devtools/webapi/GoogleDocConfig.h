#pragma once

#include "devtools/webapi/ResourceBundle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The base of a configuration that a newer published one may replace: a text resource built in (the
/// "factory" text), and a server that holds, for each major version of the configuration, a manifest with the
/// latest version number and a `ResourceBundle` with the text.
///
/// A downloaded text is kept in the data folder with its version, and preferred to the factory text from then
/// on. The server's address is `configurationUrl`, or the setting `publishedDocumentsUrl` when that is empty.
class GoogleDocConfig : public engine::Component {
public:
    using Completion = std::function<void()>;
    /// An id (empty here) and a message.
    using Failure = std::function<void(const std::string& id, const std::string& message)>;

    static void describe(engine::Type<GoogleDocConfig>& type);

    /// Applies the configuration, normally that of `configFile()`.
    virtual void loadConfiguration() = 0;
    /// The file name of the configuration, on the server and in the data folder.
    virtual std::string configurationName() const = 0;
    virtual bool shouldLoadFromCloud() const = 0;
    /// Three parts: major.minor-part.minimum, such as "1.4.2".
    virtual std::string bundleVersion() const = 0;
    /// The server's folder for this platform.
    virtual std::string currentPlatform() const { return ""; }

    /// The cached text, when there is one, else the factory text.
    std::string configFile();
    std::string localConfigCacheFilepath() const;

    /// Checks the server once for this component. `onComplete` runs once, at the latest after a failure has
    /// loaded the configuration this side has.
    void getLatestConfigFromCloud(Completion onComplete);
    void downloadManifest(std::function<void(const std::string& body)> onComplete, Failure onFailure);
    void downloadConfiguration(Completion onComplete, Failure onFailure);
    /// Starts the bundle's download when the manifest's version is new enough, and then completes at once.
    void downloadCloudConfig(Completion onComplete, Failure onFailure);

    /// "1.4" of "1.4.2".
    std::string majorVersionNumber() const;
    /// "2" of "1.4.2".
    std::string minorVersionNumber() const;
    std::string manifestUrl() const;
    std::string configurationUri() const;

    /// Joins the parts with "/", unless a part ends with one. A missing part is a warning and
    /// "UNKNOWN_PARAMETER".
    static std::string formatUrl(const std::vector<std::optional<std::string>>& parts);

    /// A text resource, such as "Config/config.json"; the bundle's text of the same name replaces it.
    std::string localConfigFile;
    std::string configID = "config";
    std::string configurationUrl;
    /// The latest version the manifest gave; -1 until it has.
    int version = -1;
    bool _isBootstrapped = false;

private:
    std::string serverAddress() const;
    void bundleDidDownload(const std::optional<ResourceBundle>& bundle, const Completion& onComplete,
                           const Failure& onFailure);
    /// False, with the reason logged, when the cache could not be written.
    bool saveToCache(const std::string& text);
};
