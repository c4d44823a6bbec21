#pragma once

#include "core/objects/SingletonBehaviour.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Turns the arrows, WASD and Space into moves, at most one a frame.
class KeyboardInputController : public SingletonBehaviour<KeyboardInputController> {
public:
    void enableInput(bool enabled);
    /// The move that the keys pressed in this frame ask for, whether or not the run takes it; of several, the
    /// one that this controller would post.
    static std::optional<std::string_view> movePressed();

    bool inputIsEnabled = false;

private:
    void onFrame() override;

    /// The frame in which the input was last switched on. A key of that frame has already been read by
    /// whatever switched it on, such as the tutorial card that it closed.
    std::int64_t enabledInFrame = -1;
};
