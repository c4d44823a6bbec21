/*
 * Turns moments in an object's life, and calls from events, into requests to SoundController.
 * Creation and enabling both go through the virtual playSound, so a subclass changes what is asked
 * for by overriding that one method and keeps the triggers. The soundKey ties a started loop to
 * its later stop.
 */
#include "presentation/sound/SoundEventPlayer.h"

#include "presentation/sound/SoundController.h"
#include "terrain/grid/TerrainSlice.h"

void SoundEventPlayer::describe(engine::Type<SoundEventPlayer>& type) {
    type.field("soundKey", &SoundEventPlayer::soundKey);
    type.field("playOnEnable", &SoundEventPlayer::playOnEnable);
    type.field("playOnAwake", &SoundEventPlayer::playOnAwake);
    type.field("hapticsToggle", &SoundEventPlayer::hapticsToggle);
    type.field("localTransform", &SoundEventPlayer::localTransform);
    type.field("loops", &SoundEventPlayer::loops);
    type.field("stopLoopOnDisable", &SoundEventPlayer::stopLoopOnDisable);
    type.field("locationTransform", &SoundEventPlayer::locationTransform);
    type.method("playSound", &SoundEventPlayer::playSound);
}

void SoundEventPlayer::onCreate() {
    if (playOnAwake) {
        playSound();
    }
}

void SoundEventPlayer::onEnable() {
    if (playOnEnable) {
        playSound();
    }
}

void SoundEventPlayer::onDisable() {
    if (stopLoopOnDisable) {
        // The loop was started with its key as the id, so the same key stops it here. Players that
        // share a key share that id too.
        SoundController::stopLoopingEvent(soundKey);
    }
}

void SoundEventPlayer::playSound() {
    // With neither setting the location is null. A loop takes no haptic, so hapticsToggle counts
    // only for a single play.
    engine::Object* location = localTransform ? &object() : locationTransform.get();
    if (loops) {
        SoundController::playLoopingEvent(soundKey, soundKey, location);
    } else {
        SoundController::playSoundEventWithHaptic(soundKey, location, hapticsToggle);
    }
}

void MusicEventPlayer::describe(engine::Type<MusicEventPlayer>& type) {
    type.base<SoundEventPlayer>();
    type.field("crossfadeDelay", &MusicEventPlayer::crossfadeDelay);
}

void MusicEventPlayer::playSound() {
    SoundController::playMusicEvent(soundKey, crossfadeDelay);
}

void SoundEventPlayerTerrainSlice::playSound() {
    if (const auto* slice = object().findInParents<TerrainSlice>()) {
        SoundController::playSoundEventWithHaptic(soundKey, &slice->object(), hapticsToggle);
    }
}

void SoundOnEvent::playSound() {
    SoundController::playSoundEventWithHaptic(soundKey, nullptr, hapticsToggle);
}

void AnimationPlaySound::describe(engine::Type<AnimationPlaySound>& type) {
    type.field("soundKey", &AnimationPlaySound::soundKey);
    type.method("PlaySound", &AnimationPlaySound::PlaySound);
    type.method("PlaySoundWithKey", &AnimationPlaySound::PlaySoundWithKey);
}

// The key comes from the caller, so one component can serve many sounds of an animation; soundKey
// is used only by PlaySound.
void AnimationPlaySound::PlaySoundWithKey(std::string_view key) {
    SoundController::playSoundEvent(key);
}
