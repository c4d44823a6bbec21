/*
 * Reports a fixed argument for a method that has no parameter a template can fill.
 */
#include "engine/types/Type.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

void detail::throwNoFixedArgument(std::string_view method) {
    throw std::invalid_argument(fmt::format("{} takes no argument that a template can give", method));
}

} // namespace engine
