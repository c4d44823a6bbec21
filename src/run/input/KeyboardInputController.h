#pragma once

#include "core/objects/SingletonBehaviour.h"

/// Turns the arrows, WASD and Space into moves, at most one a frame.
class KeyboardInputController : public SingletonBehaviour<KeyboardInputController> {
public:
    void enableInput(bool enabled) { inputIsEnabled = enabled; }

    bool inputIsEnabled = false;

private:
    void onFrame() override;
};
