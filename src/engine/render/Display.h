#pragma once

#include "engine/render/GlWindow.h"
#include "engine/render/Painter.h"

namespace engine {

/// What frames are drawn on. There is at most one; make it after the `Engine` and end it before.
class Display {
public:
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Of the last frame drawn.
    const DrawStats& stats() const { return lastStats; }
    /// What the driver calls the graphics device.
    std::string deviceName() const;

protected:
    Display(GlWindow::Kind kind, const std::string& title, Pixels size) : window(kind, title, size) {}
    ~Display() = default;

    SDL_Window* handle() const { return window.handle(); }

    /// Gives the game its screen within a surface of that size.
    void fitScreenTo(Pixels surface);
    const Box& screenArea() const { return area; }
    void drawStage();

private:
    GlWindow window;
    Painter painter;
    Box area;
    DrawStats lastStats;
};

} // namespace engine
