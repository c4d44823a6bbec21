#include "devtools/webapi/ResourceBundle.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::optional<ResourceBundle> ResourceBundle::read(std::string_view bytes) {
    const Json file = Json::parse(bytes, nullptr, false);
    if (!file.is_object() || file.value("orvelBundle", Json()) != formatVersion || !file.contains("texts") ||
        !file["texts"].is_object()) {
        return std::nullopt;
    }
    ResourceBundle bundle;
    for (const auto& [name, text] : file["texts"].items()) {
        if (!text.is_string()) {
            return std::nullopt;
        }
        bundle.texts.emplace(name, text.get<std::string>());
    }
    return bundle;
}

std::string ResourceBundle::write(const std::map<std::string, std::string>& texts) {
    return Json{{"orvelBundle", formatVersion}, {"texts", texts}}.dump(2);
}

std::optional<std::string> ResourceBundle::text(std::string_view name) const {
    const auto found = texts.find(name);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> ResourceBundle::names() const {
    std::vector<std::string> names;
    names.reserve(texts.size());
    for (const auto& [name, text] : texts) {
        names.push_back(name);
    }
    return names;
}
