#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class PushMode {
    /// Acts for the length of one step.
    Force,
    /// Acts all at once.
    Impulse,
};

/// Moves its object at a velocity, in game time. Nothing pulls on it, slows it or stands in its way.
class Body : public Component {
public:
    static void describe(Type<Body>& type);

    void push(Vec2 amount, PushMode mode = PushMode::Force);

    /// World units a second. Disabling the body clears it, so that a pooled object comes back at rest.
    Vec2 velocity{0};

private:
    void onFixedStep() override;
    void onDisable() override { velocity = Vec2(0); }
};

} // namespace engine
