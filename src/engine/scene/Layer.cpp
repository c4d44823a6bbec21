/*
 * Numbers layer names from 0 to 63 in the order of their first use, and packs sets of layers into
 * a 64-bit mask. A name keeps its number, as none is ever removed.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::size_t mostLayers = 64;

// A deque, so that the names stay where they are as layers are added.
std::deque<std::string>& layerNames() {
    // "Default" has to come first, since a default-made `Layer` has index 0.
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = layerNames();
    const auto position = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gives a position equal to the size, so this is reached only when all 64 are
    // taken; known names still resolve then.
    if (position == mostLayers) {
        throw std::invalid_argument("there are too many layers");
    }
    if (position == names.size()) {
        names.emplace_back(name);
    }
    index = static_cast<std::uint8_t>(position);
}

std::string_view Layer::name() const {
    return layerNames()[index];
}

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) {
        // Widened before the shift, which would overflow an `int` for high layers.
        bits |= std::uint64_t{1} << layer.index;
    }
}

LayerMask LayerMask::all() {
    LayerMask mask;
    // Includes the layers that are named only later.
    mask.bits = UINT64_MAX;
    return mask;
}

LayerMask LayerMask::parse(std::string_view text) {
    LayerMask mask;
    for (const std::string_view name : pieces(text, ",")) {
        // A name not met before is registered here, so parsing can also throw.
        mask.bits |= (name == "all" ? all() : LayerMask{name}).bits;
    }
    return mask;
}

} // namespace engine
