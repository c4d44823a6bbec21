/*
 * Keeps the size of the game area and the bar colour in one shared state, and works out which part
 * of a window the game gets.
 */
#include "engine/render/Screen.h"

#include "engine/base/Services.h"

#include <cmath>

namespace engine::screen {
namespace {

constexpr float widestAspect = 0.75f;

struct ScreenState {
    Vec2 size{540, 960};
    Color bars{0, 0, 0, 1};
};

} // namespace

Vec2 size() {
    return service<ScreenState>().size;
}

void setSize(Vec2 pixels) {
    // At least one pixel each way, so that `aspect` never divides by zero.
    service<ScreenState>().size = glm::max(pixels, Vec2(1));
}

Box areaIn(Vec2 windowPixels) {
    const Vec2 window = glm::max(windowPixels, Vec2(1));
    // A window of 1920 by 1080 gives a width of 810 and a left edge of 555.
    const float width = std::min(window.x, std::ceil(window.y * widestAspect));
    const float left = std::floor((window.x - width) / 2);
    return {{left, 0}, {left + width, window.y}};
}

Color barColour() {
    return service<ScreenState>().bars;
}

void setBarColour(Color colour) {
    service<ScreenState>().bars = colour;
}

} // namespace engine::screen
