#pragma once

#include "engine/scene/Component.h"

/// Drops a figure down the chasm that it has landed in, on the message "StartFalling".
class CharacterFall : public engine::Component {
public:
    static void describe(engine::Type<CharacterFall>& type);

    void StartFalling() { start(fall()); }

private:
    engine::Routine fall();

    /// World units a second.
    float speed = 20;
};
