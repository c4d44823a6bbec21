#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"
#include "presentation/animator/ShakeParams.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

/// The signal on a train row. It rings, flashes and rattles the ground from "StartWarning" to "StopWarning".
class TrainWarningDevice : public engine::Component {
public:
    static void describe(engine::Type<TrainWarningDevice>& type);

    void StartWarning();
    void StopWarning();

private:
    void onDisable() override { hideDebris(); }

    void DoEffects();
    static void PositionOnPlayerXPos(engine::Object& target);
    void hideDebris();

    ShakeParams shake;
    SoundKey warningSoundKey{"OBJ_TrainWarning"};
    engine::Ref<engine::ParticleSystem> fallingDebris;
    /// There is no shake and no debris unless this is in view.
    engine::Ref<engine::Renderer> rendererToSee;
};
