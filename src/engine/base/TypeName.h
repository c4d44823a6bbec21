#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as the source spells it, with its namespaces.
std::string fullTypeName(const std::type_info& type);

/// The type's name without namespaces or enclosing classes.
std::string shortTypeName(const std::type_info& type);

} // namespace engine
