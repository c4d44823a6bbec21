/*
 * Connects named radio events to the calls bound in `effects`, and supplies effects on game time
 * and the camera. The two time effects set the same global scale, so the last one to write it
 * wins.
 */
#include "terrain/effects/CodedEffectsRecipient.h"

#include "engine/tween/Tweens.h"
#include "run/camera/CameraShaker.h"
#include "ui_framework/PLSR.h"

void CodedEffectsRecipient::Effect::describe(engine::Type<Effect>& type) {
    type.field("name", &Effect::name);
    type.field("effect", &Effect::effect);
}

void CodedEffectsRecipient::describe(engine::Type<CodedEffectsRecipient>& type) {
    type.field("effects", &CodedEffectsRecipient::effects);
    type.method("FreezeFrame", &CodedEffectsRecipient::FreezeFrame);
    type.method("TimeShake025", &CodedEffectsRecipient::TimeShake025);
    type.method("ShakeCameraWeak", &CodedEffectsRecipient::ShakeCameraWeak);
}

void CodedEffectsRecipient::onCreate() {
    for (const Effect& entry : effects) {
        // The listener refers to the entry itself, so `effects` must not grow or be replaced
        // afterwards.
        PLSR::Listener("efx_" + entry.name, [&entry] { entry.effect.invoke(); }, false, *this);
    }
}

// Neither timer has an owner: time must run again whatever becomes of this component.

void CodedEffectsRecipient::FreezeFrame(float seconds) {
    engine::time::setScale(0);
    PLSR::DoIn(seconds, [] { engine::time::setScale(1); });
}

void CodedEffectsRecipient::TimeShake025(float seconds) {
    constexpr float slowest = 0.25f;
    engine::time::setScale(slowest);
    // The tween runs on the time that it slows, so 1 second here takes longer on a real clock.
    engine::tween::value(slowest, 1.0f, seconds, engine::time::setScale);
}

void CodedEffectsRecipient::ShakeCameraWeak() {
    CameraShaker::ShakeCamera({0.01f, -0.03f}, 0.1f);
}
