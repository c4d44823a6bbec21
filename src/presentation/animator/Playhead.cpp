/*
 * Adds each frame's time to a play and reports when a play that does not loop has run out.
 */
#include "presentation/animator/Playhead.h"

#include "state/time/TimeController.h"

void Playhead::describe(engine::Type<Playhead>& type) {
    type.field("theTime", &Playhead::theTime);
    type.field("forwardSpeed", &Playhead::forwardSpeed);
    type.field("reverseSpeed", &Playhead::reverseSpeed);
    type.field("loops", &Playhead::loops);
    type.field("duration", &Playhead::duration);
    type.field("animationShouldPlay", &Playhead::animationShouldPlay);
    type.field("forward", &Playhead::forward);
    type.field("affectedByTimeScale", &Playhead::affectedByTimeScale);
}

bool Playhead::advance() {
    const float slowMotion = affectedByTimeScale ? TimeController::relativeTimeScale() : 1;
    // Both directions add here, since `shownTime` does the mirroring for a reverse play.
    theTime += (forward ? forwardSpeed : reverseSpeed) * engine::time::delta() * slowMotion;
    // A time exactly on the duration still counts as playing. A loop of 2 seconds that reaches 2.1
    // wraps to -0.1.
    if (theTime <= duration) {
        return false;
    }
    if (loops) {
        // To just before the front, so that every pass shows its first pose and re-arms its triggers.
        theTime = duration - theTime;
    }
    return !loops;
}
