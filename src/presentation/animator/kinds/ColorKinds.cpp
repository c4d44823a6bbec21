/*
 * Turns the time handed over by the animator into alpha, colours, shading numbers or trail width.
 * Each kind refers to the thing it changes, reads its curves or gradient in `moveToTime` and
 * writes the result at once. Without a target nothing is written, though the kind that sets a
 * shading number first looks for a renderer itself and keeps the one it finds.
 */
#include "presentation/animator/kinds/ColorKinds.h"

#include "core/logging/ZDebug.h"
#include "engine/particles/Trail.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void SimpleAnimationCanvasGroupAlpha::describe(engine::Type<SimpleAnimationCanvasGroupAlpha>& type) {
    type.base<SimpleAnimation>();
    type.field("canvasGroup", &SimpleAnimationCanvasGroupAlpha::canvasGroup);
    type.field("alpha", &SimpleAnimationCanvasGroupAlpha::alpha);
}

void SimpleAnimationCanvasGroupAlpha::moveToTime(float t) {
    // A curve with fewer than two keys leaves the group's alpha as it is, so an unset curve does
    // not fade anything.
    if (canvasGroup && isPresent(alpha)) {
        canvasGroup->setAlpha(alpha(t));
    }
}

void SimpleAnimationImageAlpha::describe(engine::Type<SimpleAnimationImageAlpha>& type) {
    type.base<SimpleAnimation>();
    type.field("targetImage", &SimpleAnimationImageAlpha::targetImage);
    type.field("alpha", &SimpleAnimationImageAlpha::alpha);
}

void SimpleAnimationImageAlpha::moveToTime(float t) {
    if (targetImage && isPresent(alpha)) {
        targetImage->setAlpha(alpha(t));
    }
}

void SimpleAnimationRawImageAdditiveMaterialAlpha::describe(
    engine::Type<SimpleAnimationRawImageAdditiveMaterialAlpha>& type) {
    // The image and the alpha curve are registered by this base, so only the colour is added here.
    type.base<SimpleAnimationImageAlpha>();
    type.field("colour", &SimpleAnimationRawImageAdditiveMaterialAlpha::colour);
}

void SimpleAnimationRawImageAdditiveMaterialAlpha::moveToTime(float t) {
    if (targetImage && isPresent(alpha)) {
        // The curve scales brightness in place of transparency: at 0.5, a red of 0.8 is written as
        // 0.4.
        targetImage->setColor(engine::lerp(engine::Color::black(), colour, alpha(t)));
    }
}

void SimpleAnimationMaterialColourLerp::describe(engine::Type<SimpleAnimationMaterialColourLerp>& type) {
    type.base<SimpleAnimation>();
    type.field("startColour", &SimpleAnimationMaterialColourLerp::startColour);
    type.field("endColour", &SimpleAnimationMaterialColourLerp::endColour);
    type.field("theRenderer", &SimpleAnimationMaterialColourLerp::theRenderer);
    type.field("matColourVariable", &SimpleAnimationMaterialColourLerp::matColourVariable);
    type.field("lerpCurve", &SimpleAnimationMaterialColourLerp::lerpCurve);
}

void SimpleAnimationMaterialColourLerp::moveToTime(float t) {
    if (theRenderer) {
        // The blend follows the curve's value and not `t` itself: 0 gives `startColour` and 1
        // gives `endColour`. A curve that falls from 1 to 0 therefore runs the colours the other
        // way.
        theRenderer->shading().set(matColourVariable, engine::lerp(startColour, endColour, lerpCurve(t)));
    }
}

void SimpleAnimationMaterialFloatLerp::describe(engine::Type<SimpleAnimationMaterialFloatLerp>& type) {
    type.base<SimpleAnimation>();
    type.field("theRenderer", &SimpleAnimationMaterialFloatLerp::theRenderer);
    type.field("matVariable", &SimpleAnimationMaterialFloatLerp::matVariable);
    type.field("lerpCurve", &SimpleAnimationMaterialFloatLerp::lerpCurve);
}

void SimpleAnimationMaterialFloatLerp::moveToTime(float t) {
    // A renderer found here is kept for later calls. While there is none, each call searches again
    // and logs the message below.
    if (!theRenderer) {
        theRenderer = object().findInChildren<engine::Renderer>();
    }
    if (theRenderer) {
        theRenderer->shading().set(matVariable, lerpCurve(t));
    } else {
        ZDebug::LogRed("SimpleAnimationMaterialFloatLerp is missing a Renderer Component. Failed to animate");
    }
}

void SimpleAnimationRandomizerMaterialLerp::describe(
    engine::Type<SimpleAnimationRandomizerMaterialLerp>& type) {
    type.base<SimpleAnimation>();
    type.field("randomizerMaterial", &SimpleAnimationRandomizerMaterialLerp::randomizerMaterial);
    type.field("gradient", &SimpleAnimationRandomizerMaterialLerp::gradient);
}

void SimpleAnimationRandomizerMaterialLerp::moveToTime(float t) {
    // An empty gradient has no colour to give, so the material keeps the one it has.
    if (randomizerMaterial && !gradient.empty()) {
        // The gradient takes `t` directly, with no curve of this kind's own in between, so only
        // the animator's time curve can shape the pace.
        randomizerMaterial->set("_OverlayCol", gradient.blendedAt(t));
    }
}

void SimpleAnimationTrailRenderer::describe(engine::Type<SimpleAnimationTrailRenderer>& type) {
    type.base<SimpleAnimation>();
    type.field("trail", &SimpleAnimationTrailRenderer::trail);
    type.field("alphaCurve", &SimpleAnimationTrailRenderer::alphaCurve);
    type.field("widthCurve", &SimpleAnimationTrailRenderer::widthCurve);
    type.field("alphaVariable", &SimpleAnimationTrailRenderer::alphaVariable);
}

void SimpleAnimationTrailRenderer::moveToTime(float t) {
    if (trail) {
        // The alpha goes to the shading under a name that can be set, while the width is a
        // property of the trail. Both curves are read at the same `t`.
        trail->shading().set(alphaVariable, alphaCurve(t));
        trail->widthMultiplier = widthCurve(t);
    }
}
