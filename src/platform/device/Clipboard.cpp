#include "platform/device/Clipboard.h"

#include <SDL.h>

namespace platform {

bool Clipboard::copy(const std::string& text) {
    // Without a window's video driver, SDL would keep the text to itself and still report success.
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentVideoDriver() != nullptr &&
           std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" &&
           SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace platform
