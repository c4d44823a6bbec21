#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// What a developer fills in before the web tools reach anything. Every value is empty by default, so that
/// nothing is contacted and no key is used until a developer names them in the settings file.
struct WebApiSettings {
    /// The service account's identity, and the access it asks for (space-separated).
    std::string clientEmail;
    std::string scope;
    /// A PKCS#12 key store, as its raw bytes or as Base64 text, and its password. Neither is ever logged.
    std::string keyStoreFile;
    std::string keyStorePassword;

    /// The whole address that exchanges a signed token for an access token.
    std::string tokenEndpoint;
    /// Base addresses, each ending in "/", to which the operations append their paths.
    std::string spreadsheetHost;
    std::string publishingHost;
    std::string gamesConfigurationHost;
    /// Where published configurations lie; see `GoogleDocConfig`.
    std::string publishedDocumentsUrl;
    /// Two addresses whose answer shows that the internet is reachable.
    std::vector<std::string> connectionTestUrls;

    /// A PEM file of the only certificate authorities trusted, in place of the system's; empty for those.
    std::string trustedAuthoritiesFile;
    /// For each exchange with a web API.
    double timeoutSeconds = 30;

    /// The file these came from, and why it could not be used; both for messages.
    std::string source;
    std::string problem;

    /// "orvel/webapi-settings.json" in $XDG_CONFIG_HOME, or in ~/.config without it.
    static std::string defaultPath();

    /// A missing file gives empty settings. A file that cannot be used gives empty settings with a `problem`:
    /// it is not JSON, has an unknown key or a value of the wrong kind, or holds a password that others may
    /// read.
    static WebApiSettings load(const std::string& path);

    /// `value` when it is not empty. Otherwise throws `WebApiSettingMissing`, whose text names the setting
    /// and the file to fill in.
    std::string require(std::string_view name, const std::string& value) const;
    /// What `require` says of a setting that is empty.
    std::string complaintAbout(std::string_view name) const;
};

class WebApiSettingMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings the tools use: those of the default file, read on first use, until `useWebApiSettings`.
const WebApiSettings& webApiSettings();
void useWebApiSettings(WebApiSettings settings);
