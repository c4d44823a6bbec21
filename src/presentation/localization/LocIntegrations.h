#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

/// Lets a test driver work with text keys, so that one script serves every language.
namespace LocIntegrations {

/// The key of the text that `object`, or something below it, shows.
std::optional<std::string> localizationKeyFromObject(const engine::Object& object);

/// Loads and saves the language; an empty code stands for the device's.
void setTestbotLanguageCode(std::string_view code);

} // namespace LocIntegrations
