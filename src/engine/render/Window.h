#pragma once

#include "engine/render/Display.h"

union SDL_Event;

namespace engine {

/// The game's window on the desktop. It feeds `input()` and keeps the screen's size up to date.
class Window final : public Display {
public:
    /// Shrinks to fit the desktop. Throws `std::runtime_error`, with one line for the player, when there is
    /// no display or no GL.
    Window(const std::string& title, Pixels size);

    /// Takes in all that has happened since the last call.
    void pollEvents();
    /// The same, but first sleeps until something happens or the time is up.
    void waitForEvents(double seconds);

    /// The picture that the desktop shows for the window, in its task bar and switcher.
    void setIcon(const Bitmap& picture);

    bool isMinimised() const { return minimised; }
    /// The player has asked to close the window.
    bool isClosing() const { return closing; }

    /// Draws a frame and shows it, in step with the monitor where the driver allows.
    void draw();

    /// Text events arrive, and an input method may open, only while this is on. Ctrl+V then types the
    /// clipboard.
    void setTextInput(bool on);

private:
    std::string clipboardText() const;
    void take(const SDL_Event& event);
    void takeKey(const SDL_Event& event);
    void takeWindowEvent(const SDL_Event& event);
    void measure();
    Vec2 toScreen(int x, int y) const;

    /// On a HiDPI desktop the pointer counts in points, which are larger than pixels.
    Vec2 pixelsPerPoint{1};
    Vec2 pointer{0};
    bool minimised = false;
    bool closing = false;
};

} // namespace engine
