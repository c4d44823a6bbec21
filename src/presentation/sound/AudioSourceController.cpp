/*
 * Plays one clip at a time on the object's audio source, keeps it at a place and moves its volume
 * over time. playClip() sets the source up, and onFrame() then follows the given location. Fades
 * and ducks both run through moveVolume() as tweens on the same volume. SoundIsOn is read when
 * playClip() is called, and VolumeAtFull when a duck or a return to full volume begins, so both
 * must be set before.
 */
#include "presentation/sound/AudioSourceController.h"

#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float positionalBlend = 0.35f;

} // namespace

void AudioSourceController::onCreate() {
    mySource = object().get<engine::AudioSource>();
    if (!mySource) {
        ZDebug::LogError("[AudioSourceController] Failed to find AudioSource on GameObject named: '{}'",
                         object().name());
    }
}

void AudioSourceController::onFrame() {
    if (localTransform) {
        object().setPosition(localTransform->position());
    } else if (object().localPosition() != engine::Vec3(0)) {
        // With no place to follow, the source rests at its parent's origin.
        object().setLocalPosition(engine::Vec3(0));
    }
}

void AudioSourceController::playClip(engine::AudioClip clip, const Settings& settings, std::string_view key,
                                     engine::Object* location) {
    localTransform = location;
    // Moves the source at once, so that the clip does not begin at the place of the previous one.
    onFrame();

    engine::AudioSource& source = *mySource;
    source.stop();
    source.positionalBlend = positionalBlend;
    source.clip = clip;
    source.volume = settings.volume;
    source.pitch = settings.pitch;
    source.pan = settings.pan;
    source.loop = settings.loops;
    source.group = settings.group;
    setCurrentKey(key);
    // The setup above is done even with the sound off, so restartSource() can start this clip
    // later. startTime keeps its earlier value then.
    if (!SoundIsOn) {
        return;
    }

    source.play();
    if (settings.startAtRandomTime) {
        source.setTime(engine::random::range(0.0f, clip.length()));
    }
    startTime = engine::time::now();
}

void AudioSourceController::setLocation(const engine::Object& location) {
    ZDebug::Log("setLocation {}", location.name());
    object().setPosition(location.position());
}

void AudioSourceController::setCurrentKey(std::string_view key) {
    currentKey = text::toLower(key);
}

void AudioSourceController::fadeTo(float finalVolume, float seconds, engine::Action completion) {
    // A fade and a duck write the same volume, so both are ended before a new fade starts.
    cancelFades();
    fading = moveVolume(volume(), finalVolume, seconds, std::move(completion));
}

void AudioSourceController::fadeToFullVolume(float seconds, engine::Action completion) {
    fadeTo(VolumeAtFull, seconds, std::move(completion));
}

void AudioSourceController::duckToVolume(float finalVolume, float seconds, engine::Action completion) {
    duck(VolumeAtFull, finalVolume, seconds, std::move(completion));
}

void AudioSourceController::unDuck(float seconds, engine::Action completion) {
    // Starts from the present volume, so a duck cut short does not jump: at 0.5 on the way down
    // from 0.8, it rises from 0.5 to 0.8.
    duck(volume(), VolumeAtFull, seconds, std::move(completion));
}

void AudioSourceController::duck(float from, float to, float seconds, engine::Action completion) {
    if (isPlaying()) {
        ducking.kill();
        ducking = moveVolume(from, to, seconds, std::move(completion));
    }
}

void AudioSourceController::cancelFades() {
    fading.kill();
    ducking.kill();
}

engine::Tween AudioSourceController::moveVolume(float from, float to, float seconds,
                                                engine::Action completion) {
    // The tween calls this through the captured this, which is why it is given the component as
    // its owner below. The volume stays within 0 to 1 even if the target lies outside.
    const auto setVolume = [this](float value) { mySource->volume = std::clamp(value, 0.0f, 1.0f); };
    return engine::tween::value(from, to, seconds, setVolume)
        .ease(engine::Ease::InOutSine)
        .ownedBy(*this)
        .onComplete(std::move(completion));
}
