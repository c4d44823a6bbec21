#pragma once

#include "engine/scene/Component.h"

/// Gives the storm weight. The storm's mark jumps about and is switched on and off; the clouds roll after it,
/// rise from below the view when it appears, and sink there again before they are put away.
class StormClouds : public engine::Component {
public:
    static void describe(engine::Type<StormClouds>& type);

private:
    void onEnable() override;
    void onLateFrame() override;

    engine::Ref<engine::Object> mark;
    engine::Ref<engine::Object> clouds;
    /// How far below the mark they are out of sight.
    float sunkDepth = 6;
    /// The share of the way to the mark that they cover each frame.
    float followShare = 0.2f;
    float riseSeconds = 0.5f;
    float sinkSeconds = 1;

    engine::Vec3 followed{0};
    /// From 0, out of sight, to 1 at the mark.
    float risen = 0;
};
