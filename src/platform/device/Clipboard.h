#pragma once

#include <string>

namespace platform {

/// The desktop's clipboard, which the developer tools copy log lines into.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// False when there is no clipboard to take the text, as when the game has no window.
    virtual bool copy(const std::string& text);
};

} // namespace platform
