#pragma once

#include "engine/scene/Component.h"
#include "engine/types/Event.h"

/// Turns the radio events "efx_" + a name into calls that its template binds, and offers a few to bind.
class CodedEffectsRecipient : public engine::Component {
public:
    struct Effect {
        static void describe(engine::Type<Effect>& type);

        std::string name;
        engine::Event effect;
    };

    static void describe(engine::Type<CodedEffectsRecipient>& type);

    /// Stops game time for that many real seconds.
    void FreezeFrame(float seconds);
    /// Slows game time to a quarter, from which it recovers over that many game seconds.
    void TimeShake025(float seconds);
    void ShakeCameraWeak();

private:
    void onCreate() override;

    std::vector<Effect> effects;
};
