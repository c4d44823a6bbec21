/*
 * Describes single and compound sound events and puts a single one on a source. Volume, pitch and
 * pan are curves read at a random point, so repeated plays of one event can differ.
 * playOnSourceWithVolume picks the clip, draws these values and passes them to the source, while a
 * compound event only keeps the countdown that its player runs down.
 */
#include "presentation/sound/SoundEvent.h"

#include "core/collections/ListExtensions.h"
#include "engine/base/Random.h"
#include "presentation/sound/AudioSourceController.h"
#include "services/haptics/HapticsController.h"

void SoundEvent::describe(engine::Type<SoundEvent>& type) {
    type.field("eventKey", &SoundEvent::eventKey);
    type.field("clipList", &SoundEvent::clipList);
    type.field("pitch", &SoundEvent::pitch);
    type.field("volume", &SoundEvent::volume);
    type.field("pan", &SoundEvent::pan);
    type.field("mixingGroup", &SoundEvent::mixingGroup);
    type.field("hapticPreset", &SoundEvent::hapticPreset);
    type.field("loops", &SoundEvent::loops);
    type.field("startAtRandomTime", &SoundEvent::startAtRandomTime);
    type.shorthand("pitchSpread", [](SoundEvent& event, float spread) {
        // A spread of 0.1 gives a line from 0.9 to 1.1, so a draw of 0.5 yields the pitch 1.0.
        event.pitch = engine::Curve::linear(0, 1 - spread, 1, 1 + spread);
    });
}

engine::AudioClip SoundEvent::clip() const {
    // A lone clip must not use up a draw of the shared generator.
    return clipList.size() == 1 ? clipList.front() : ListExtensions::PickRandom(clipList);
}

float SoundEvent::pitchValue() const {
    return pitch(engine::random::value());
}

float SoundEvent::volumeValue() const {
    return volume(engine::random::value());
}

float SoundEvent::panValue() const {
    return pan(engine::random::value());
}

void SoundEvent::playOnSourceWithVolume(AudioSourceController& source, float volumePercent,
                                        engine::Object* location) const {
    const engine::AudioClip picked = clip();
    // Without a clip the source is left untouched.
    if (!picked) {
        return;
    }
    // Drawn once and kept, since a second call could give another value. A draw of 0.8 with
    // volumePercent 0 starts silent, yet the source still knows 0.8 as its full volume.
    source.VolumeAtFull = volumeValue();
    const AudioSourceController::Settings settings{.volume = source.VolumeAtFull * volumePercent,
                                                   .pitch = pitchValue(),
                                                   .pan = panValue(),
                                                   .loops = loops,
                                                   .startAtRandomTime = startAtRandomTime,
                                                   .group = mixingGroup};
    source.playClip(picked, settings, eventKey, location);
}

void CompoundSoundEvent::describe(engine::Type<CompoundSoundEvent>& type) {
    type.field("eventKey", &CompoundSoundEvent::eventKey);
    type.field("minimumTimeDelay", &CompoundSoundEvent::minimumTimeDelay);
    type.field("maximumTimeDelay", &CompoundSoundEvent::maximumTimeDelay);
    type.field("backgroundLoop", &CompoundSoundEvent::backgroundLoop);
    type.field("randomEvents", &CompoundSoundEvent::randomEvents);
}

void CompoundSoundEvent::resetCountdown() {
    // Delays of 2 and 5 give a new wait between those two after each random sound.
    eventCountdown = engine::random::range(minimumTimeDelay, maximumTimeDelay);
}
