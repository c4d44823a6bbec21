/*
 * Starts SDL's video, opens a window for OpenGL ES 2 and creates its context, then notes what the
 * driver tells of the machine. Each step needs the one before it, and a failure at any of them is
 * thrown as a `std::runtime_error`.
 */
#include "engine/render/GlWindow.h"

#include "engine/render/Hardware.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

[[noreturn]] void throwNoGl() {
    throw std::runtime_error(fmt::format("cannot start OpenGL ES 2: {}", SDL_GetError()));
}

SDL_Window* openWindow(GlWindow::Kind kind, const std::string& title, Pixels size) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool onScreen = kind == GlWindow::Kind::OnScreen;
    // SDL may have settled on a driver that shows nothing, where a window would open but never be
    // seen.
    if (onScreen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!window) {
        throwNoGl();
    }
    return window;
}

void deleteContext(void* context) {
#if __has_feature(address_sanitizer)
    // Once the driver is unloaded, all that it kept looks leaked.
    __lsan_do_leak_check();
#endif
    SDL_GL_DeleteContext(context);
}

// Needs a current context, since `glGetString` returns null without one. Creating the context has
// made it current.
void noteHardware(SDL_Window* window) {
    hardware().graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    hardware().hasTouchScreen = SDL_GetNumTouchDevices() > 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &hardware().dotsPerInch, nullptr, nullptr);
}

} // namespace

// The hints and the environment variable come before `SDL_Init`, which chooses and starts the
// video driver by them.
GlWindow::Video::Video(Kind kind) {
    // What a signal means is for the program to say.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver GLX ends the process. EGL returns a failure, which we report in our own words.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The final 0 keeps a value that the environment already has.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    if (kind == Kind::Offscreen) {
        // Override priority beats an `SDL_VIDEODRIVER` set in the environment, whereas the default
        // priority used for x11 below gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // There can be no Wayland, and merely trying it makes its library print a complaint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
    }
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

// The order of the members matters: they are built as declared and destroyed in reverse, so the
// context goes before its window and SDL shuts down last.
GlWindow::GlWindow(Kind kind, const std::string& title, Pixels size)
    : video(kind),
      window(openWindow(kind, title, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), deleteContext) {
    // The members are complete by now, so throwing still closes the window and quits SDL.
    if (!context) {
        throwNoGl();
    }
    noteHardware(window.get());
}

} // namespace engine
