#pragma once

#include "engine/render/Art.h"

namespace engine {

/// Art that is rasterised ahead, on all cores, and stays ready for as long as the set lives. When the last
/// set that holds a piece ends, its memory is freed. With no display nothing is rasterised.
class ArtSet {
public:
    ArtSet() = default;
    /// `pixelsPerWorldUnit` is the scale it will be shown at, such as `Camera::pixelsPerUnit`.
    ArtSet(std::vector<Art> arts, float pixelsPerWorldUnit);
    ~ArtSet();
    ArtSet(ArtSet&&) = default;
    /// Art that is in both sets stays as it is.
    ArtSet& operator=(ArtSet other) noexcept;

private:
    std::vector<Art> held;
};

} // namespace engine
