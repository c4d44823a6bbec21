#pragma once

#include "run/powerups/PickablePowerup.h"

/// Makes the character invincible and has it hop on by itself for a while, felling whatever is in the way.
class PP_Unstoppable : public PickablePowerup {
public:
    static void describe(engine::Type<PP_Unstoppable>& type);

    void OnPickup() override;

    /// From any pickup until the first of them ends.
    static bool active();

private:
    float duration = 0;
    /// Seconds between two hops.
    float autoStepFrequency = 0.25f;
};
