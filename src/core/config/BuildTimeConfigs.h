#pragma once

#include "core/collections/OrderedMap.h"

/// The constants of this build, which cmake/BuildConstants.cmake sets.
namespace Gen::Vantry::BuildTimeConfigs {

const CaseBlindMap<std::string>& configMap();

inline std::string configForKey(std::string_view key, std::string_view fallback = "") {
    return configMap().valueOr(key, std::string(fallback));
}

} // namespace Gen::Vantry::BuildTimeConfigs
