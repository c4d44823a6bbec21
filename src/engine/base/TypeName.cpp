/*
 * Turns the mangled names of the Itanium C++ ABI into readable ones, falling back on the raw name
 * when demangling fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string fullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string shortTypeName(const std::type_info& type) {
    const std::string name = fullTypeName(type);
    // Searching back from the first `<` ignores colons in template arguments:
    // "engine::Ref<engine::Body>" gives "Ref<engine::Body>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace engine
