/*
 * Keeps named floats in one shared map, which `set` changes and `get` and `all` read.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/base/Services.h"

namespace engine {

void ShaderGlobals::set(std::string_view name, float value) {
    auto& values = service<ShaderGlobals>().values;
    // The map compares without converting, so a `std::string` is built only for a new name.
    if (const auto found = values.find(name); found != values.end()) {
        found->second = value;
    } else {
        values.emplace(name, value);
    }
}

float ShaderGlobals::get(std::string_view name) {
    const auto& values = all();
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

const std::map<std::string, float, std::less<>>& ShaderGlobals::all() {
    // Refers to the live map, so later calls of `set` show through it.
    return service<ShaderGlobals>().values;
}

} // namespace engine
