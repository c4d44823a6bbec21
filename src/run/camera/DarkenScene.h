#pragma once

#include "core/objects/SingletonBehaviour.h"

namespace engine {
class Curve;
class Renderer;
} // namespace engine

/// Dims the field, from clear at 0 to black at 1 and beyond. Without a renderer every request is ignored.
class DarkenScene : public SingletonBehaviour<DarkenScene> {
public:
    static constexpr float LightTint = 0.2f;
    static constexpr float MediumTint = 0.4f;
    static constexpr float DarkTint = 0.6f;

    static void describe(engine::Type<DarkenScene>& type);

    /// Also cancels a running lerp.
    static void DoSetDarkenValue(float value);
    /// Replaces a running lerp. Each frame covers the curve's share of the way that is left, so the value all
    /// but arrives long before `time` is up. Without a curve it eases in and out.
    static void DarkenSceneLerp(float time, float newTintScale, const engine::Curve* curve = nullptr,
                                engine::Action onCompletion = {});
    static float GetCurrentTintValue();

    void SetDarkenValue(float value);

private:
    /// The one on this object, unless set.
    engine::Ref<engine::Renderer> darkenSceneRenderer;
    float currentDarkenValue = 0;
    engine::RoutineHandle lerp;
};
