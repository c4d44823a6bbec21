#pragma once

#include "engine/base/Ref.h"

/// A controller that settles its state before the game may be killed. See `ApplicationPauseController`.
class IPauseable {
public:
    virtual ~IPauseable() = default;

    /// The game is about to go to the background or quit: write what must survive into the game state.
    virtual void prepareForPause() = 0;
    /// The game is in the foreground again. Also called once at the end of the boot.
    virtual void appDidReturnFromPause() = 0;

private:
    friend class ApplicationPauseController;

    /// Lets a registration end with its controller, whether or not that is a component.
    struct Handle : engine::Tracked {
        explicit Handle(IPauseable& controller) : controller(controller) {}
        IPauseable& controller;
    };

    Handle pauseHandle{*this};
};
