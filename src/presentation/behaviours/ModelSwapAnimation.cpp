/*
 * Plays a flipbook by showing one model of a list at a time, and can flash another material over
 * all of them. Starting from the beginning runs prepModels, which gathers renderers and hides the
 * models, and then the flip routine, which waits and steps. Steps go through moveToFrame to
 * setFrame, which swaps the visible model. The flash runs beside this on its own delay and puts
 * normalMat back at its end.
 */
#include "presentation/behaviours/ModelSwapAnimation.h"

#include "core/animation/AnimationHelper.h"
#include "engine/render/Renderer.h"
#include "presentation/sound/SoundController.h"

void ModelSwapAnimation::describe(engine::Type<ModelSwapAnimation>& type) {
    type.field("modelsToSwap", &ModelSwapAnimation::modelsToSwap);
    type.field("renderersToSwap", &ModelSwapAnimation::renderersToSwap);
    type.field("fps", &ModelSwapAnimation::fps);
    type.field("loops", &ModelSwapAnimation::loops);
    type.field("playOnAwake", &ModelSwapAnimation::playOnAwake);
    type.field("frameChangeSoundEvent", &ModelSwapAnimation::frameChangeSoundEvent);
    type.method("startFromInactive", &ModelSwapAnimation::startFromInactive);
    type.method("startAnimation", &ModelSwapAnimation::startAnimation);
    type.method("stopAnimation", &ModelSwapAnimation::stopAnimation);
    type.method("stepFrame", &ModelSwapAnimation::stepFrame);
    type.method("moveToFrame", &ModelSwapAnimation::moveToFrame);
}

void ModelSwapAnimation::onCreate() {
    if (playOnAwake) {
        playFromStart();
    }
}

void ModelSwapAnimation::onDisable() {
    // The routine that would end the flash dies with the object's activity.
    if (isFlashing) {
        endFlash();
    }
}

void ModelSwapAnimation::startFromInactive() {
    object().setActive(true);
    playFromStart();
}

void ModelSwapAnimation::playFromStart() {
    prepModels();
    frameIndex = 0;
    startAnimation();
}

void ModelSwapAnimation::prepModels() {
    // Runs once per component: a second pass would add the same renderers to renderersToSwap
    // again.
    if (std::exchange(modelsArePrepped, true)) {
        return;
    }
    normalMat = getFirstMaterial();
    flipping.stop();
    loadRenderers();
    for (const auto& model : modelsToSwap) {
        model->setActive(false);
    }
}

void ModelSwapAnimation::startAnimation() {
    // Stopping the old routine first keeps two from stepping the frames at once. Playback goes on
    // from frameIndex; only playFromStart resets it.
    flipping.stop();
    flipping = start(flip());
}

void ModelSwapAnimation::stopAnimation() {
    stopRoutines();
    // Puts the materials back at once instead of leaving that to the delayed call.
    endFlash();
}

engine::Routine ModelSwapAnimation::flip() {
    setFrame(frameIndex);
    // fps is read again for each step, so a change takes effect at the next wait. At zero or
    // below, the current frame is shown and the routine ends.
    while (fps > 0) {
        co_await engine::seconds(1 / fps);
        moveToNextFrame();
    }
}

void ModelSwapAnimation::moveToNextFrame() {
    // Without looping, the last model disappears once its time is up. With three frames, the step
    // from 2 hides it, and moveToFrame(3) then stops the routine and shows nothing new.
    if (!loops && frameIndex + 1 >= frameCount()) {
        hideCurrentFrame();
    }
    moveToFrame(frameIndex + 1);
}

void ModelSwapAnimation::moveToFrame(int index) {
    if (modelsToSwap.empty()) {
        return;
    }
    // Past the end, a loop goes to frame 0 and not to the remainder: with three frames, index 5
    // gives 0.
    frameIndex = index >= frameCount() && loops ? 0 : index;
    if (frameIndex >= frameCount()) {
        flipping.stop();
    }
    setFrame(frameIndex);
}

void ModelSwapAnimation::setFrame(int index) {
    if (index < 0 || index >= frameCount()) {
        return;
    }
    // Hiding comes before showing, so a model that follows itself ends up visible.
    hideCurrentFrame();
    currentFrame = modelsToSwap[index];
    currentFrame->setActive(true);
    SoundController::playSoundEvent(frameChangeSoundEvent);
}

void ModelSwapAnimation::hideCurrentFrame() {
    if (currentFrame) {
        currentFrame->setActive(false);
    }
}

void ModelSwapAnimation::flashMaterials(const Material& flashMat, float seconds) {
    // A flash during another is dropped and does not lengthen it.
    if (isFlashing || !flashMat || !object().isActive()) {
        return;
    }
    // Must be remembered before the materials change, or the flash material would be taken for the
    // normal one.
    if (!normalMat) {
        normalMat = getFirstMaterial();
    }
    isFlashing = true;
    changeMaterialOnAllFrames(flashMat);
    AnimationHelper::playAfterDelay(this, seconds, [this] { endFlash(); });
}

void ModelSwapAnimation::endFlash() {
    isFlashing = false;
    changeMaterialOnAllFrames(normalMat);
}

void ModelSwapAnimation::changeMaterialOnAllFrames(const Material& material) {
    for (engine::Renderer* renderer : renderersToSwap) {
        if (renderer) {
            renderer->setMaterial(material);
        }
    }
}

void ModelSwapAnimation::setAlphaOnAllFrames(float alpha) {
    for (const auto& renderer : renderersToSwap) {
        // The level goes to the renderer's material if it has one, and otherwise to its own
        // shading.
        engine::Shading& shading = renderer->material() ? *renderer->material() : renderer->shading();
        shading.set("_AlphaLevel", alpha);
    }
}

void ModelSwapAnimation::loadRenderers() {
    for (const auto& model : modelsToSwap) {
        // Adds to whatever the list already holds and skips models without a renderer, so its
        // indices need not match those of modelsToSwap.
        if (auto* renderer = model->get<engine::Renderer>()) {
            renderersToSwap.emplace_back(renderer);
        }
    }
}

// The first model's material stands for all of them, so every renderer gets this one back after a
// flash. Null if there is no model or the first has no renderer; flashMaterials then asks again.
ModelSwapAnimation::Material ModelSwapAnimation::getFirstMaterial() const {
    const auto* renderer = modelsToSwap.empty() ? nullptr : modelsToSwap.front()->get<engine::Renderer>();
    return renderer ? renderer->material() : nullptr;
}
