/*
 * Runs an endless tween over the local x of an object, from a start to an end and back to the
 * start in one jump. The sequence is built in the first frame rather than on creation, which
 * leaves time for Init to set the values.
 */
#include "presentation/followers/InfiniteTransformMover.h"

#include "engine/tween/Tweens.h"

void InfiniteTransformMover::describe(engine::Type<InfiniteTransformMover>& type) {
    type.field("startPositionX", &InfiniteTransformMover::startPositionX);
    type.field("endPositionX", &InfiniteTransformMover::endPositionX);
    type.field("duration", &InfiniteTransformMover::duration);
}

void InfiniteTransformMover::Init(float start, float end, float seconds) {
    startPositionX = start;
    endPositionX = end;
    duration = seconds;
}

// The sequence is killed before the position is reset, so that it cannot move the object again.
void InfiniteTransformMover::Detach() {
    sequence.kill();
    object().setLocalPosition(engine::Vec3(0));
    // A pooled row may be given a new mover in this same frame, and must not find this one.
    removeNow();
}

void InfiniteTransformMover::onFrame() {
    if (sequence) {
        return;
    }
    setX(startPositionX);
    const engine::Tween pass =
        engine::tween::value(startPositionX, endPositionX, duration, [this](float x) { setX(x); });
    // Linear easing keeps the speed even across passes: from 0 to -10 in 2 seconds, x moves 5
    // units per second, then returns to 0 and repeats.
    sequence = engine::tween::sequence()
                   .append(pass.ease(engine::Ease::Linear))
                   .call([this] { setX(startPositionX); })
                   .loops(engine::Tween::endless)
                   .ownedBy(*this);
}

// Leaves y and z as they are, so other code may move the object on those axes.
void InfiniteTransformMover::setX(float x) {
    engine::Vec3 position = object().localPosition();
    position.x = x;
    object().setLocalPosition(position);
}
