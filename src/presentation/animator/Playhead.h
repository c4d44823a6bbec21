#pragma once

#include "engine/scene/Component.h"

/// What the two curve animators share: a time that runs forward or in reverse, once or in a loop.
class Playhead : public engine::Component {
public:
    static void describe(engine::Type<Playhead>& type);

    /// Seconds into the pass. It counts up in both directions.
    float theTime = 0;
    float forwardSpeed = 1;
    float reverseSpeed = 1;
    bool loops = false;
    float duration = 1;
    bool animationShouldPlay = false;
    bool forward = true;
    /// Follows the run's slow motion as well as the engine's time scale.
    bool affectedByTimeScale = false;

protected:
    /// The moment of the animation that the playhead stands for.
    float shownTime() const { return forward ? theTime : duration - theTime; }

    /// Moves on by one frame, and answers whether that has ended the play.
    bool advance();
};
