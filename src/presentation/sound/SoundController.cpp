/*
 * Turns sound keys into playing sources. A sound effect asked for by key is checked against ads
 * and the play limit, looked up in the library, and played on a source that nextController takes
 * from the pool. Loops are kept by id in loopControllers, and running compound events by key in
 * compoundControllers, which onFrame walks to time their random sounds. The bootstrap method comes
 * first, since it fills the pool and readies the library. The sound switch passes over music
 * sources, which follow a switch of their own.
 */
#include "presentation/sound/SoundController.h"

#include "core/logging/ZDebug.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "presentation/sound/PersistentListener.h"
#include "presentation/sound/SoundLibrary.h"
#include "presentation/sound/SoundPreferences.h"
#include "services/haptics/HapticsController.h"
#include "state/pause/ApplicationPauseController.h"

namespace {

constexpr float adDuckSeconds = 0.2f;
constexpr float adUnDuckSeconds = 0.1f;

// A preference that was never stored counts as on; a stored value other than 1 counts as off.
bool isSwitchedOn(std::string_view preference) {
    return platform::preferences().getInt(preference, 1) == 1;
}

} // namespace

void SoundController::describe(engine::Type<SoundController>& type) {
    type.field("sourceTemplate", &SoundController::sourceTemplate);
    type.field("sourceCount", &SoundController::sourceCount);
    type.field("maxConcurrentPlaysPerEvent", &SoundController::maxConcurrentPlaysPerEvent);
    type.field("crossfadeTime", &SoundController::crossfadeTime);
    type.field("library", &SoundController::library);
    type.field("standardMix", &SoundController::standardMix);
}

void SoundController::bootstrap(const engine::Action& completion) {
    // The flag is raised before any work, so a repeated call cannot fill the pool twice or start
    // the hub music again.
    if (std::exchange(booted, true)) {
        return;
    }
    // The pool has to be filled before the switches are applied, because turnSoundOff walks its
    // sources. Without a listener in the scene the sources go under this object instead.
    const auto* listener = engine::scenes().find<PersistentListener>();
    pool.fill(*sourceTemplate, sourceCount, listener ? &listener->object() : &object());
    isSwitchedOn(soundPreferences::sound) ? turnSoundOn() : turnSoundOff();
    isSwitchedOn(soundPreferences::music) ? turnMusicOn() : turnMusicOff();
    ApplicationPauseController::registerForPauses(*this);
    library->bootstrap();
    setAudioMixToStandard();
    // The key is looked up in the library, so this has to follow library->bootstrap(). The music
    // switch does not hold the request back; a track that starts while music is off starts at
    // volume 0.
    playMusicEvent("MUSIC_Hub", 1);
    if (completion) {
        completion();
    }
}

void SoundController::setAudioMixToStandard() {
    if (standardMix) {
        standardMix->apply();
    }
}

// Single sounds

AudioSourceController* SoundController::playSoundEvent(std::string_view key, engine::Object* location) {
    return playSoundEventWithHaptic(key, location, false);
}

// Takes the event itself, so nothing is looked up by key; onFrame uses this for the random sounds
// of compound events. There is no voice check and no haptic on this path.
AudioSourceController* SoundController::playSoundEvent(const SoundEvent& event, engine::Object* location) {
    SoundController* self = instance();
    if (!self || self->adIsShowing || !self->library || self->isAtPlayLimit(event.eventKey)) {
        return nullptr;
    }
    AudioSourceController* source = self->playOnNextSource(event, location);
    if (!source) {
        ZDebug::LogError("[SoundController] cant find controller for event: {}", event.eventKey);
    }
    return source;
}

AudioSourceController* SoundController::playSoundEventWithHaptic(std::string_view key,
                                                                 engine::Object* location,
                                                                 bool triggerHaptics) {
    SoundController* self = instance();
    // A voice is refused while another voice plays, whereas other keys pass that check. The key is
    // lowered first so that its case does not matter to the test.
    if (!self || !self->mayPlay(key) || self->isAtPlayLimit(key) ||
        (soundKeys::isVoice(text::toLower(key)) && self->voiceIsPlaying())) {
        return nullptr;
    }
    AudioSourceController* source = self->playKey(key, location);
    if (HapticsController* haptics =
            source && triggerHaptics ? HapticsController::instance().get() : nullptr) {
        // A source was answered, so playKey has found the event and the second lookup cannot be
        // null.
        haptics->TriggerHaptic(self->eventForKey(key)->hapticPreset);
    }
    return source;
}

AudioSourceController* SoundController::playKey(std::string_view key, engine::Object* location) {
    const SoundEvent* event = eventForKey(key);
    if (!event) {
        return nullptr;
    }
    AudioSourceController* source = playOnNextSource(*event, location);
    if (!source) {
        ZDebug::LogError("[SoundController] Can't find controller for event: {}", event->eventKey);
    }
    return source;
}

AudioSourceController* SoundController::playOnNextSource(const SoundEvent& event, engine::Object* location) {
    AudioSourceController* source = nextController();
    if (source) {
        event.playOnSourceWithVolume(*source, 1, location);
    }
    return source;
}

// Each source handed out for a new sound passes through here, so that old references are dropped
// and the sound switch is set before playing begins. The music code then overrides SoundIsOn with
// the music switch. Silenced loops are pointed out to the pool so that they keep their sources.
AudioSourceController* SoundController::nextController() {
    AudioSourceController* source =
        pool.nextController([this](const AudioSourceController& each) { return isSilencedLoop(each); });
    if (source) {
        forgetUsesOf(*source);
        source->SoundIsOn = soundIsOn;
    }
    return source;
}

// Without this, a recycled source would still be listed under its former loop id or as music, and
// stopping that loop would cut off the unrelated sound now playing on it.
void SoundController::forgetUsesOf(const AudioSourceController& source) {
    for (const std::string& loopId : loopControllers.keys()) {
        if (loopControllers.find(loopId)->get() == &source) {
            loopControllers.erase(loopId);
        }
    }
    for (auto* use : {&musicController, &musicLayerController}) {
        if (use->get() == &source) {
            *use = nullptr;
        }
    }
}

AudioSourceController* SoundController::FadeOutEvent(std::string_view key, float seconds,
                                                     bool stopAfterFade) {
    SoundController* self = instance();
    // The count check guarantees that the list below has a front. If several sources play the key,
    // only the first one fades.
    if (!self || key.empty() || self->eventPlayingCount(key) == 0) {
        return nullptr;
    }
    AudioSourceController* source = self->pool.playing(key).front();
    if (stopAfterFade) {
        source->fadeTo(0, seconds, source->whileAlive(&AudioSourceController::stopSource));
    } else {
        source->duckToVolume(0, seconds);
    }
    return source;
}

void SoundController::fadeOutAllPlayingEvents(std::string_view key, float seconds) {
    for (AudioSourceController* source : pool.playing(key)) {
        source->duckToVolume(0, seconds);
    }
}

// Loops

AudioSourceController* SoundController::playLoopingEvent(std::string_view key, std::string_view loopId,
                                                         engine::Object* location) {
    // The old loop is stopped before the new sound is tried, so if the new one is refused, the id
    // is left without a loop.
    stopLoopingEvent(loopId);
    AudioSourceController* source = playSoundEvent(key, location);
    if (source) {
        instance()->loopControllers.set(loopId, source);
    }
    return source;
}

void SoundController::stopLoopingEvent(std::string_view loopId, float fadeSeconds) {
    SoundController* self = instance();
    if (!self) {
        return;
    }
    if (AudioSourceController* loop = self->loopControllers.valueOr(loopId, nullptr)) {
        // The id is copied because the caller's view may be gone by the time the fade ends. Until
        // then the loop stays registered, so a new loop under the same id still finds it and stops
        // it at once.
        const auto clear = self->whileAlive([self, id = std::string(loopId)] { self->clearLoop(id); });
        fadeSeconds > 0 ? loop->fadeTo(0, fadeSeconds, clear) : self->clearLoop(loopId);
    } else if (AudioSourceController* source = self->sourceHolding(loopId)) {
        source->stopSource();
    }
}

void SoundController::clearLoop(std::string_view loopId) {
    if (AudioSourceController* source = loopControllers.valueOr(loopId, nullptr)) {
        // Cancelling comes first so that the end of an earlier fade cannot clear a loop that has
        // since been started under the same id.
        source->cancelFades();
        source->stopSource();
    }
    loopControllers.erase(loopId);
    if (musicLayerController && text::equalsIgnoringCase(musicLayerController->CurrentKey(), loopId)) {
        musicLayerController = nullptr;
    }
}

// Such a loop keeps its source, or the sounds asked for meanwhile would leave nothing to switch back on.
bool SoundController::isSilencedLoop(const AudioSourceController& source) const {
    return !soundIsOn && source.loops() && std::ranges::any_of(loopControllers, [&source](const auto& loop) {
        return loop.second.get() == &source;
    });
}

// Compound events

void SoundController::playCompoundEvent(std::string_view key) {
    SoundController* self = instance();
    CompoundSoundEvent* compound = self && self->library ? self->library->compoundEventForKey(key) : nullptr;
    // Keys are stored and compared in lower case, so asking again for a running compound event
    // changes nothing, whatever the case of its letters.
    if (!compound || std::ranges::count(self->compoundControllers, text::toLower(key)) > 0) {
        return;
    }
    self->compoundControllers.push_back(text::toLower(key));
    if (compound->hasBackgroundLoop()) {
        // The loop's own event key doubles as its loop id, which is how stopCompoundEvent finds it
        // again.
        playLoopingEvent(compound->backgroundLoop.eventKey, compound->backgroundLoop.eventKey);
    }
    compound->resetCountdown();
}

void SoundController::stopCompoundEvent(std::string_view key) {
    SoundController* self = instance();
    if (self && std::erase(self->compoundControllers, text::toLower(key)) > 0) {
        stopLoopingEvent(self->library->compoundEventForKey(key)->backgroundLoop.eventKey);
    }
}

void SoundController::onFrame() {
    for (const std::string& key : compoundControllers) {
        // Only keys that the library resolved were added to the list, hence the dereference
        // without a check.
        CompoundSoundEvent& compound = *library->compoundEventForKey(key);
        compound.eventCountdown -= engine::time::delta();
        // Time past zero is not carried over: a countdown of 0.01 s and a frame of 0.03 s leave
        // -0.02, the sound is tried, and a full new delay is drawn. This also happens when the
        // sound is refused.
        if (compound.eventCountdown <= 0) {
            if (compound.hasRandomEvents()) {
                playSoundEvent(compound.randomEvents);
            }
            compound.resetCountdown();
        }
    }
}

// Keeps at most one ambient event of its own. The key is remembered even if the library does not
// know it, so asking for it again does nothing until the ambience changes or stops.
void SoundController::changeToAmbientEvent(std::string_view key) {
    if (key != currentAmbientEventKey) {
        stopAmbient();
        playCompoundEvent(key);
        currentAmbientEventKey = key;
    }
}

void SoundController::stopAmbient() {
    // The exchange empties the member and passes the old key on, so a second stop finds an empty
    // key.
    stopCompoundEvent(std::exchange(currentAmbientEventKey, {}));
}

// The sound switch and ads

bool SoundController::isSoundOn() {
    const SoundController* self = instance();
    return self && self->soundIsOn;
}

void SoundController::toggleSound() {
    if (SoundController* self = instance()) {
        self->soundIsOn ? self->turnSoundOff() : self->turnSoundOn();
    }
}

void SoundController::turnSoundOn() {
    soundIsOn = true;
    platform::preferences().setInt(soundPreferences::sound, 1);
    // Only registered loops come back. One-shot sounds that were cut off by the switch are not
    // resumed, and music is left to its own switch.
    for (const auto& [loopId, source] : loopControllers) {
        if (source && !soundKeys::isMusic(source->CurrentKey())) {
            source->restartSource();
        }
    }
}

void SoundController::turnSoundOff() {
    soundIsOn = false;
    platform::preferences().setInt(soundPreferences::sound, 0);
    // Stopping leaves the entries in loopControllers alone, since turnSoundOn needs them to
    // restart the loops.
    for (AudioSourceController* source : pool.all()) {
        if (!soundKeys::isMusic(source->CurrentKey())) {
            source->stopSource();
        }
    }
}

void SoundController::turnDownVolumeForAd() {
    adIsShowing = true;
    // Ducks music as well as effects, since no key is checked here. Nothing is stopped, so the
    // same sources can be brought back by unDuck after the ad.
    for (AudioSourceController* source : pool.all()) {
        source->duckToVolume(0, adDuckSeconds);
    }
}

void SoundController::turnUpVolumeAfterAd() {
    adIsShowing = false;
    for (AudioSourceController* source : pool.all()) {
        source->unDuck(adUnDuckSeconds);
    }
}

// Questions

bool SoundController::soundSourceExists(std::string_view key) {
    const SoundController* self = instance();
    return self && self->sourceHolding(key);
}

bool SoundController::soundEventExists(std::string_view key) {
    const SoundController* self = instance();
    return self && self->eventForKey(key);
}

bool SoundController::isSoundEventLooping(std::string_view key) {
    return soundEventExists(key) && instance()->eventForKey(key)->loops;
}

int SoundController::eventPlayingCount(std::string_view key) const {
    return static_cast<int>(pool.playing(key).size());
}

std::vector<std::string> SoundController::allEventKeys() const {
    return library ? library->allEventKeys() : std::vector<std::string>();
}

bool SoundController::isAtPlayLimit(std::string_view key) const {
    // With a limit of 3, two playing sources let a third start, and the fourth request is refused.
    return eventPlayingCount(key) >= maxConcurrentPlaysPerEvent;
}

bool SoundController::voiceIsPlaying() const {
    return pool.find([](const AudioSourceController& source) {
        return source.isPlaying() && soundKeys::isVoice(source.CurrentKey());
    });
}

const SoundEvent* SoundController::eventForKey(std::string_view key) const {
    return library ? library->eventForKey(key) : nullptr;
}

AudioSourceController* SoundController::sourceHolding(std::string_view key) const {
    return pool.find([key](const AudioSourceController& source) {
        // An empty key must match nothing, because a source whose music has faded out has its key
        // set to "".
        return !key.empty() && text::equalsIgnoringCase(source.CurrentKey(), key);
    });
}
