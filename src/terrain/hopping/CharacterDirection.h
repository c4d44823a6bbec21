#pragma once

/// A direction on the grid, clockwise from one row up the field.
enum class CharacterDirection {
    FORWARD,
    FORWARD_RIGHT,
    RIGHT,
    BACKWARD_RIGHT,
    BACKWARD,
    BACKWARD_LEFT,
    LEFT,
    FORWARD_LEFT,
    NONE,
};
