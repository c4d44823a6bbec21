#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named band of the drawing order. "Config/SortingLayers.txt" lists them, from the back to the front.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws `std::invalid_argument` for a name that is not listed.
    static SortingLayer parse(std::string_view name);
    static const std::vector<std::string>& names();

    std::string_view name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    /// Counted from "Default".
    int rank = 0;
};

} // namespace engine
