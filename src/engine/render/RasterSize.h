#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

/// Which size art is rasterised at. Sizes come in steps, and each serves a range, so that an image that
/// grows, shrinks or is squashed needs only a few.
namespace engine::rasterSize {

/// The size to aim at for art shown `shown` pixels large: not tiny, and within what a texture and memory
/// allow.
Vec2 wanted(Vec2 shown, int largestSide);

/// The size to rasterise at, for a size that is wanted.
Pixels stepUp(Vec2 wanted, int largestSide);

/// Whether a raster looks sharp and smooth at the wanted size.
bool serves(Pixels raster, Vec2 wanted);

} // namespace engine::rasterSize
