/*
 * Keeps an object hovering around the local position that it has in its first frame. Each trip is
 * a tween out and back whose completion starts the next, and the tweens belong to this component.
 */
#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

/// Drifts its object to a random point nearby and back, again and again.
class RandomHoverUI : public engine::Component {
public:
    static void describe(engine::Type<RandomHoverUI>& type) {
        type.field("amplitude", &RandomHoverUI::amplitude);
        type.field("duration", &RandomHoverUI::duration);
    }

    void MoveToRandomPosition() {
        // Measured from startPos, so the trips never wander off: with an amplitude of 5, a start x
        // of 100 stays within 95 to 105.
        const engine::Vec3 drift{engine::random::range(-amplitude, amplitude),
                                 engine::random::range(-amplitude, amplitude), 0};
        // Two yoyo loops are one trip out and one back, 4 seconds at a duration of 2.
        engine::tween::moveLocal(object(), startPos + drift, duration)
            .ease(engine::Ease::InOutSine)
            .loops(2, engine::Loop::Yoyo)
            .onComplete([this] { MoveToRandomPosition(); })
            .ownedBy(*this);
    }

private:
    void onFirstFrame() override {
        startPos = object().localPosition();
        MoveToRandomPosition();
    }

    float amplitude = 5;
    /// Seconds each way.
    float duration = 2;
    engine::Vec3 startPos{0};
};
