#pragma once

#include "engine/base/Math.h"

#include <string>

namespace engine {

/// The keys that the game can tell apart. Letters and digits are each in order.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Left, Right, Up, Down, Home, End,
    Space, Enter, Escape, Tab, Backspace, Delete, Backquote, Shift, Slash,
};
// clang-format on

/// One thing that the player did. Positions are screen pixels from the lower left corner, y up.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        /// A held key repeats. Only text entry hears this.
        KeyRepeat,
        KeyUp,
        Text,
    };

    static InputEvent pointerDown(Vec2 position) { return {.kind = Kind::PointerDown, .position = position}; }
    static InputEvent pointerMove(Vec2 position) { return {.kind = Kind::PointerMove, .position = position}; }
    static InputEvent pointerUp(Vec2 position) { return {.kind = Kind::PointerUp, .position = position}; }
    static InputEvent wheel(Vec2 position, Vec2 notches) {
        return {.kind = Kind::Wheel, .position = position, .notches = notches};
    }
    static InputEvent keyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent keyRepeat(Key key) { return {.kind = Kind::KeyRepeat, .key = key}; }
    static InputEvent keyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent typed(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }

    Kind kind = Kind::PointerMove;
    Vec2 position{0};
    /// How far the wheel turned: y is positive away from the player, x to the right.
    Vec2 notches{0};
    Key key = Key::None;
    /// UTF-8.
    std::string text{};
};

} // namespace engine
