#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A named group of objects, by which cameras choose what to draw and contacts tell objects apart.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}
    static Layer parse(std::string_view name) { return name; }

    std::string_view name() const;
    bool operator==(const Layer&) const = default;

private:
    friend class LayerMask;
    std::uint8_t index = 0;
};

/// A set of layers.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers);
    static LayerMask all();

    /// Reads "all", or layer names between commas.
    static LayerMask parse(std::string_view text);

    bool contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }

private:
    std::uint64_t bits = 0;
};

} // namespace engine
