/*
 * Reads the sorting layers from a text file, one name to a line, and turns names into ranks and
 * back. The list is loaded when the shared service is built, and the order of its lines gives the
 * order of the ranks.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view listPath = "Config/SortingLayers.txt";

struct SortingLayers {
    SortingLayers() {
        const std::string text = resources::read(listPath).value_or("");
        for (const std::string_view line : pieces(text, "\n")) {
            if (!line.starts_with('#')) {
                names.emplace_back(line);
            }
        }
        // If "Default" is not listed, this is the size of the list, which is just where the name
        // is then appended. A missing file therefore still yields that layer.
        defaultIndex = static_cast<int>(std::ranges::find(names, "Default") - names.begin());
        if (defaultIndex == std::ssize(names)) {
            names.emplace_back("Default");
        }
    }

    std::vector<std::string> names;
    int defaultIndex = 0;
};

} // namespace

SortingLayer SortingLayer::parse(std::string_view name) {
    const auto& [names, defaultIndex] = service<SortingLayers>();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        throw std::invalid_argument(fmt::format("'{}' is not a sorting layer of {}", name, listPath));
    }
    SortingLayer layer;
    // Ranks count from "Default": in the list Back, Default, Front they are -1, 0 and 1.
    layer.rank = static_cast<int>(found - names.begin()) - defaultIndex;
    return layer;
}

const std::vector<std::string>& SortingLayer::names() {
    return service<SortingLayers>().names;
}

std::string_view SortingLayer::name() const {
    // Adding the index undoes the offset from `parse`. The view points into the shared list.
    return names()[service<SortingLayers>().defaultIndex + rank];
}

} // namespace engine
