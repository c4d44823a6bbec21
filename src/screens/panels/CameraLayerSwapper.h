#pragma once

#include "engine/scene/Component.h"

/// Hides its object and all below it, while they go on running, by moving them to a layer that is not drawn.
class CameraLayerSwapper : public engine::Component {
public:
    static void describe(engine::Type<CameraLayerSwapper>& type);

    void SwapToTargetLayer(bool toTarget);
    /// Inactive objects keep their layer, unless `layer` is the default one.
    void SetObjectsToLayer(engine::Layer layer);

private:
    engine::Layer defaultLayer;
    engine::Layer targetLayer;
};
