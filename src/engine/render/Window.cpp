/*
 * Runs the SDL window: it turns SDL's events into input events, follows changes of size and shows
 * each finished frame. `pollEvents` empties the queue through `take`, which hands keys and window
 * events to methods of their own. Closing and minimising only set flags, which the owner has to
 * read. Pointer positions depend on the scale that `measure` last found, so events are taken
 * strictly in the order they queued.
 */
#include "engine/render/Window.h"

#include "engine/input/Input.h"

#include <SDL.h>

#include <memory>

namespace engine {
namespace {

constexpr Pixels smallestSize{180, 320};
/// How much of the desktop's height a new window may take, leaving room for its title bar.
constexpr float desktopShare = 0.92f;

constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space},    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_SLASH, Key::Slash},    {SDLK_KP_DIVIDE, Key::Slash},
};

// Counts on `Key` listing its letters, and its digits, without gaps: SDLK_d lies 3 after SDLK_a,
// and so gives the third key after `Key::A`.
Key keyAfter(Key first, int places) {
    return static_cast<Key>(static_cast<int>(first) + places);
}

// The layout's own letter comes first, so the key that types A on a French keyboard is `Key::A`,
// though it lies where Q is on an American one.
Key toKey(const SDL_Keysym& pressed) {
    const SDL_Keycode code = pressed.sym;
    if (code >= SDLK_a && code <= SDLK_z) {
        return keyAfter(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return keyAfter(Key::Digit0, code - SDLK_0);
    }
    // A layout without Latin letters goes by where the key lies.
    if (code > SDLK_DELETE && pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout, the key in the place of C types a Cyrillic letter with a code
        // beyond SDLK_DELETE, and still gives `Key::C`.
        return keyAfter(Key::A, pressed.scancode - SDL_SCANCODE_A);
    }
    const auto* named = std::ranges::find(namedKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return named != std::end(namedKeys) ? named->second : Key::None;
}

// Only the height is tested, and the width follows in proportion. With 1040 usable, a 1080x1920
// window becomes 956 high and 1080 * 956 / 1920 = 537 wide. Multiplying first matters, as 1080 /
// 1920 is 0 in integers.
void fitToDesktop(SDL_Window* window, Pixels size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) == 0 && size.y > desktop.h) {
        const int height = static_cast<int>(static_cast<float>(desktop.h) * desktopShare);
        SDL_SetWindowSize(window, size.x * height / size.y, height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

} // namespace

Window::Window(const std::string& title, Pixels size) : Display(GlWindow::Kind::OnScreen, title, size) {
    SDL_SetWindowMinimumSize(handle(), smallestSize.x, smallestSize.y);
    fitToDesktop(handle(), size);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on, so it is switched off until `setTextInput` asks for it.
    SDL_StopTextInput();
    // Comes last, so that it sees the size that `fitToDesktop` has left.
    measure();
}

void Window::setIcon(const Bitmap& picture) {
    // SDL takes straight alpha, and the bitmap's is premultiplied.
    Bitmap straight = picture;
    for (std::uint32_t& pixel : straight.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Alpha 0 would divide by zero, and 255 changes nothing. At alpha 128 a channel of 64
        // becomes 64 * 255 / 128 = 127. A premultiplied channel is never above its alpha, so the
        // result stays within its 8 bits.
        if (alpha != 0 && alpha != 255) {
            const auto unmultiply = [&](int shift) {
                return (((pixel >> shift) & 0xFF) * 255 / alpha) << shift;
            };
            pixel = (alpha << 24) | unmultiply(16) | unmultiply(8) | unmultiply(0);
        }
    }
    // The surface borrows the pixels of `straight`, which therefore has to be declared before it
    // and outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.pixels.data(), straight.size.x, straight.size.y, 32,
                                           straight.size.x * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) {
        SDL_SetWindowIcon(handle(), surface.get());
    }
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        take(event);
    }
}

void Window::waitForEvents(double seconds) {
    // The null leaves the event in the queue for `pollEvents` to take. Fractions of a millisecond
    // are cut off, so 0.0005 seconds does not sleep at all.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    pollEvents();
}

void Window::draw() {
    drawStage();
    SDL_GL_SwapWindow(handle());
}

void Window::setTextInput(bool on) {
    // SDL is called only on a change, so asking for the same state again does nothing.
    if (on != (SDL_IsTextInputActive() == SDL_TRUE)) {
        on ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

std::string Window::clipboardText() const {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointer = toScreen(event.button.x, event.button.y);
            input().push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(pointer)
                                                           : InputEvent::pointerUp(pointer));
        }
        break;
    case SDL_MOUSEMOTION:
        pointer = toScreen(event.motion.x, event.motion.y);
        input().push(InputEvent::pointerMove(pointer));
        break;
    case SDL_MOUSEWHEEL:
        // The wheel is reported at the place that the last motion or left click stored.
        input().push(InputEvent::wheel(pointer, {event.wheel.preciseX, event.wheel.preciseY}));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        takeKey(event);
        break;
    case SDL_TEXTINPUT:
        input().push(InputEvent::typed(event.text.text));
        break;
    case SDL_WINDOWEVENT:
        takeWindowEvent(event);
        break;
    case SDL_QUIT:
        closing = true;
        break;
    default:
        break;
    }
}

void Window::takeKey(const SDL_Event& event) {
    const Key key = toKey(event.key.keysym);
    if (key == Key::None) {
        return;
    }
    if (event.type == SDL_KEYUP) {
        input().push(InputEvent::keyUp(key));
    } else if (key == Key::V && (event.key.keysym.mod & KMOD_CTRL) != 0 && SDL_IsTextInputActive()) {
        // The paste takes the place of the key press, so V sends no key down here, though its
        // release is still reported. Holding the keys pastes again with each repeat.
        input().push(InputEvent::typed(clipboardText()));
    } else {
        input().push(event.key.repeat != 0 ? InputEvent::keyRepeat(key) : InputEvent::keyDown(key));
    }
}

void Window::takeWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another monitor may have another pixel density while the size in points stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        measure();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        closing = true;
        break;
    default:
        break;
    }
}

void Window::measure() {
    Pixels pixels{1};
    Pixels points{1};
    SDL_GL_GetDrawableSize(handle(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(handle(), &points.x, &points.y);
    // A drawable 2400 pixels wide in a window of 1200 points gives 2. The lower bound of 1 keeps a
    // window without size from dividing by zero.
    pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    fitScreenTo(pixels);
}

Vec2 Window::toScreen(int x, int y) const {
    // The half aims at the middle of the point. SDL counts y downwards and the screen upwards, so
    // at scale 1, with a screen area from (0, 0) to (400, 800), the point (10, 0) becomes (10.5,
    // 799.5).
    const Vec2 fromTopLeft = (Vec2(x, y) + 0.5f) * pixelsPerPoint;
    return {fromTopLeft.x - screenArea().min.x, screenArea().max.y - fromTopLeft.y};
}

} // namespace engine
