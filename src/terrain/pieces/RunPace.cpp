/*
 * Sets the animator's speed each frame: 0 while a run is paused, otherwise the relative time
 * scale, even without a run.
 */
#include "terrain/pieces/RunPace.h"

#include "engine/animation/Animator.h"
#include "run/control/GameplayControl.h"
#include "state/time/TimeController.h"

void RunPace::onCreate() {
    animator = object().get<engine::Animator>();
}

void RunPace::onFrame() {
    const GameplayControl* run = GameplayControl::instance();
    animator->speed = run && run->IsGamePaused() ? 0 : TimeController::relativeTimeScale();
}
