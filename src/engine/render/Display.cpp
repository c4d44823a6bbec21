/*
 * Fits the game's screen into a surface and paints the stage there. `fitScreenTo` stores the area
 * that each `drawStage` then uses, so it must come first.
 */
#include "engine/render/Display.h"

#include "engine/base/Services.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"

#include <GLES2/gl2.h>

namespace engine {

std::string Display::deviceName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Display::fitScreenTo(Pixels surface) {
    area = screen::areaIn(surface);
    screen::setSize(area.size());
}

void Display::drawStage() {
    lastStats = painter.drawFrame(area, [this] { service<Stage>().draw(painter); });
}

} // namespace engine
