#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// The area that the game is shown in. Screen points are pixels from its lower left corner, y up.
namespace engine::screen {

/// In pixels; 540 by 960 until a display or a test says otherwise.
Vec2 size();
void setSize(Vec2 pixels);

/// Width over height.
inline float aspect() {
    return size().x / size().y;
}

/// The part of a window of that many pixels that the game takes: all of it, or the middle of one wider than
/// 3:4.
Box areaIn(Vec2 windowPixels);

/// The colour of the bars beside the game in a wider window; black until the game chooses. Opaque.
Color barColour();
void setBarColour(Color colour);

} // namespace engine::screen
