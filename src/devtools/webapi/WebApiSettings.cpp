#include "devtools/webapi/WebApiSettings.h"

#include "engine/base/Services.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>

namespace {

using Json = nlohmann::ordered_json;

struct SettingsInUse {
    std::optional<WebApiSettings> settings;
};

/// Reads a key of the file into its member; false when the value is of the wrong kind.
bool readInto(const Json& value, std::string& member) {
    if (!value.is_string()) {
        return false;
    }
    member = value.get<std::string>();
    return true;
}

bool readInto(const Json& value, double& member) {
    if (!value.is_number() || value.get<double>() <= 0) {
        return false;
    }
    member = value.get<double>();
    return true;
}

bool readInto(const Json& value, std::vector<std::string>& member) {
    if (!value.is_array()) {
        return false;
    }
    std::vector<std::string> items;
    for (const Json& item : value) {
        if (!item.is_string()) {
            return false;
        }
        items.push_back(item.get<std::string>());
    }
    member = std::move(items);
    return true;
}

using Member = std::variant<std::string WebApiSettings::*, double WebApiSettings::*,
                            std::vector<std::string> WebApiSettings::*>;

/// The keys of the file. A key that starts with "//" is a comment.
const std::pair<std::string_view, Member> keys[] = {
    {"clientEmail", &WebApiSettings::clientEmail},
    {"scope", &WebApiSettings::scope},
    {"keyStoreFile", &WebApiSettings::keyStoreFile},
    {"keyStorePassword", &WebApiSettings::keyStorePassword},
    {"tokenEndpoint", &WebApiSettings::tokenEndpoint},
    {"spreadsheetHost", &WebApiSettings::spreadsheetHost},
    {"publishingHost", &WebApiSettings::publishingHost},
    {"gamesConfigurationHost", &WebApiSettings::gamesConfigurationHost},
    {"publishedDocumentsUrl", &WebApiSettings::publishedDocumentsUrl},
    {"connectionTestUrls", &WebApiSettings::connectionTestUrls},
    {"trustedAuthoritiesFile", &WebApiSettings::trustedAuthoritiesFile},
    {"timeoutSeconds", &WebApiSettings::timeoutSeconds},
};

/// The reason the file cannot be used, or nothing.
std::optional<std::string> fill(WebApiSettings& settings, const Json& file) {
    if (!file.is_object()) {
        return "it is not a JSON object";
    }
    for (const auto& [key, value] : file.items()) {
        if (key.starts_with("//")) {
            continue;
        }
        const auto known = std::ranges::find(keys, key, &std::pair<std::string_view, Member>::first);
        if (known == std::end(keys)) {
            return "\"" + key + "\" is not a setting";
        }
        const bool read =
            std::visit([&](auto member) { return readInto(value, settings.*member); }, known->second);
        if (!read) {
            return "\"" + key + "\" has a value of the wrong kind";
        }
    }
    return std::nullopt;
}

/// A password is a secret only while nobody else can read the file that holds it.
bool othersMayRead(const std::string& path) {
    using std::filesystem::perms;
    std::error_code ignored;
    const perms permissions = std::filesystem::status(path, ignored).permissions();
    return (permissions & (perms::group_all | perms::others_all)) != perms::none;
}

} // namespace

std::string WebApiSettings::defaultPath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder =
        configHome && *configHome ? configHome : std::string(home ? home : ".") + "/.config";
    return folder + "/orvel/webapi-settings.json";
}

WebApiSettings WebApiSettings::load(const std::string& path) {
    WebApiSettings settings{.source = path};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return settings;
    }
    const Json file = Json::parse(stream, nullptr, false, true);
    WebApiSettings filled{.source = path};
    if (file.is_discarded()) {
        settings.problem = "it is not JSON";
    } else if (const auto fault = fill(filled, file)) {
        settings.problem = *fault;
    } else if (!filled.keyStorePassword.empty() && othersMayRead(path)) {
        settings.problem = "it holds a password that others may read; make it yours alone with chmod 600";
    } else {
        settings = std::move(filled);
    }
    return settings;
}

std::string WebApiSettings::require(std::string_view name, const std::string& value) const {
    if (!problem.empty() || value.empty()) {
        throw WebApiSettingMissing(complaintAbout(name));
    }
    return value;
}

std::string WebApiSettings::complaintAbout(std::string_view name) const {
    if (!problem.empty()) {
        return fmt::format("the settings file {} cannot be used: {}", source, problem);
    }
    return fmt::format("the setting \"{}\" is empty; fill it in {}", name,
                       source.empty() ? defaultPath() : source);
}

const WebApiSettings& webApiSettings() {
    std::optional<WebApiSettings>& settings = engine::service<SettingsInUse>().settings;
    if (!settings) {
        settings = WebApiSettings::load(WebApiSettings::defaultPath());
    }
    return *settings;
}

void useWebApiSettings(WebApiSettings settings) {
    engine::service<SettingsInUse>().settings = std::move(settings);
}
