#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Tells a cloud's material where the cloud set out and which way it drifts, so that it trails wisps behind.
/// The material is shared: every cloud drawn with it trails the way the last one updated moved.
class CloudMovementEffects : public engine::Component {
public:
    static void describe(engine::Type<CloudMovementEffects>& type);

private:
    void onEnable() override;
    void onFrame() override;

    /// None: the material of the first image on the object or below it.
    std::shared_ptr<engine::Material> myMaterial;
    engine::Vec3 lastPos{0};
};
