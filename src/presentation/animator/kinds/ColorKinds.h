#pragma once

#include "engine/animation/Timeline.h"
#include "presentation/animator/SimpleAnimation.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Material;
class Renderer;
class Trail;
} // namespace engine

/// Fades a whole group of the interface.
class SimpleAnimationCanvasGroupAlpha : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationCanvasGroupAlpha>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Curve alpha;
};

/// Fades one image or label.
class SimpleAnimationImageAlpha : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationImageAlpha>& type);

    void moveToTime(float t) override;

protected:
    engine::Ref<engine::Graphic> targetImage;
    engine::Curve alpha;
};

using SimpleAnimationRawImageAlpha = SimpleAnimationImageAlpha;
using SimpleAnimationSVGImageAlpha = SimpleAnimationImageAlpha;
using SimpleAnimationTextAlpha = SimpleAnimationImageAlpha;

/// Fades an image that adds light, for which black is invisible.
class SimpleAnimationRawImageAdditiveMaterialAlpha : public SimpleAnimationImageAlpha {
public:
    static void describe(engine::Type<SimpleAnimationRawImageAdditiveMaterialAlpha>& type);

    void moveToTime(float t) override;

private:
    engine::Color colour = engine::Color::clear();
};

/// Blends one named colour of one renderer's shading.
class SimpleAnimationMaterialColourLerp : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationMaterialColourLerp>& type);

    void moveToTime(float t) override;

private:
    engine::Color startColour = engine::Color::clear();
    engine::Color endColour = engine::Color::clear();
    engine::Ref<engine::Renderer> theRenderer;
    std::string matColourVariable;
    engine::Curve lerpCurve;
};

/// Sets one named number of one renderer's shading.
class SimpleAnimationMaterialFloatLerp : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationMaterialFloatLerp>& type);

    void moveToTime(float t) override;

private:
    /// The first on or below this object when left empty.
    engine::Ref<engine::Renderer> theRenderer;
    std::string matVariable;
    engine::Curve lerpCurve;
};

/// Runs a shared material's overlay colour through a gradient, for every renderer that has the material.
class SimpleAnimationRandomizerMaterialLerp : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationRandomizerMaterialLerp>& type);

    void moveToTime(float t) override;

private:
    std::shared_ptr<engine::Material> randomizerMaterial;
    engine::Gradient gradient;
};

/// Fades and narrows a trail.
class SimpleAnimationTrailRenderer : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationTrailRenderer>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Trail> trail;
    engine::Curve alphaCurve;
    engine::Curve widthCurve;
    std::string alphaVariable = "_Alpha";
};
