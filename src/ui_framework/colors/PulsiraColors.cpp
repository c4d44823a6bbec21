#include "ui_framework/colors/PulsiraColors.h"

#include <algorithm>

namespace Corvane::Pulsira::PulsiraColors {

std::optional<engine::Color> find(std::string_view name) {
    const auto* entry = std::ranges::find(palette, name, &NamedColor::name);
    if (entry == palette.end()) {
        return std::nullopt;
    }
    return entry->color();
}

} // namespace Corvane::Pulsira::PulsiraColors
