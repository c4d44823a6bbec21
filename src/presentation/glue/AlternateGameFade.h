#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/types/Value.h"

namespace engine {
class VectorImage;
}

/// Covers the field in black, and fades that on the radio event "FadeGameScene" (seconds, end opacity).
class AlternateGameFade : public engine::Component {
public:
    static void describe(engine::Type<AlternateGameFade>& type);

private:
    void onCreate() override;
    void fade(const engine::ValueList& arguments);

    engine::Ref<engine::VectorImage> gameFade;
    engine::Tween fadeAction;
};
