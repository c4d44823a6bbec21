#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// SDL's video system, a window and its current OpenGL ES context.
class GlWindow {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no GL.
    GlWindow(Kind kind, const std::string& title, Pixels size);

    SDL_Window* handle() const { return window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace engine
