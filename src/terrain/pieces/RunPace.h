#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Keeps the `Animator` beside it in step with the traffic: held while the run is paused or frozen, and
/// slowed along with it. Traps rely on this, since their animations decide when they kill.
class RunPace : public engine::Component {
private:
    void onCreate() override;
    void onFrame() override;

    engine::Ref<engine::Animator> animator;
};
