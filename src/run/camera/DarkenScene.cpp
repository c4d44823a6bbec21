/*
 * Drives the darkness of a veil through its renderer's shading value. Direct sets and lerps both
 * end in SetDarkenValue, which keeps the current value that the next lerp step starts from.
 */
#include "run/camera/DarkenScene.h"

#include "core/animation/AnimationHelper.h"
#include "engine/render/Renderer.h"

void DarkenScene::describe(engine::Type<DarkenScene>& type) {
    type.field("darkenSceneRenderer", &DarkenScene::darkenSceneRenderer);
    type.method("SetDarkenValue", &DarkenScene::SetDarkenValue);
}

void DarkenScene::DoSetDarkenValue(float value) {
    if (const auto self = instance()) {
        self->lerp.stop();
        self->SetDarkenValue(value);
    }
}

void DarkenScene::DarkenSceneLerp(float time, float newTintScale, const engine::Curve* curve,
                                  engine::Action onCompletion) {
    const auto self = instance();
    if (!self) {
        return;
    }
    const auto step = [self, newTintScale](float share) {
        self->SetDarkenValue(
            share >= 1 ? newTintScale
                       : engine::mix(self->currentDarkenValue, newTintScale, engine::clamp01(share)));
    };
    // Stopped before the new one starts, so that a lerp begun by an instant completion is not
    // stopped by mistake.
    self->lerp.stop();
    const engine::RoutineHandle started =
        AnimationHelper::lerpMe(self, time, curve ? *curve : AnimationHelper::instance()->easeInEaseOut, step,
                                std::move(onCompletion));
    // An instant lerp has completed by now, and its completion may have begun another.
    if (started) {
        self->lerp = started;
    }
}

float DarkenScene::GetCurrentTintValue() {
    const auto self = instance();
    // With no instance the scene counts as clear, so the camera's opening flight is not held up.
    return self ? self->currentDarkenValue : 0;
}

void DarkenScene::SetDarkenValue(float value) {
    if (!darkenSceneRenderer) {
        darkenSceneRenderer = object().get<engine::Renderer>();
    }
    if (!darkenSceneRenderer) {
        return;
    }
    currentDarkenValue = value;
    darkenSceneRenderer->shading().set("_Darken", value);
    // A veil over the whole screen is dear to draw, even when it is too thin to see.
    darkenSceneRenderer->setEnabled(value > 1.0f / 255);
}
