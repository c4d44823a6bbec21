/*
 * Plays music one track at a time, with an optional layer on top. A request enters crossfadeQueue,
 * and processCrossfadeQueue starts the track at its head through startNextTrack, which makes it
 * musicController at once while the old source fades out. The head is removed when that crossfade
 * is over, and only then does the next track get its turn. The music switch and the return from a
 * pause work on the same two sources and hold back while other music plays on iOS.
 */
#include "core/bridges/ZiOSUtilities.h"
#include "engine/tween/Tweens.h"
#include "platform/Platform.h"
#include "presentation/sound/SoundController.h"
#include "presentation/sound/SoundEvent.h"
#include "presentation/sound/SoundPreferences.h"

namespace {

constexpr float switchOffSeconds = 1;
constexpr float shortestDelay = 0.001f;

} // namespace

AudioSourceController* SoundController::playMusicEvent(std::string_view key, float crossfadeDelay) {
    SoundController* self = instance();
    if (!self || self->sourceHolding(key) || !self->mayPlay(key)) {
        return nullptr;
    }
    const std::string lowerKey = text::toLower(key);
    // Layers are tested first, because a "MUSIC_LAYER_" key also begins with "MUSIC_" and would
    // otherwise replace the track.
    if (soundKeys::isMusicLayer(lowerKey)) {
        self->playMusicLayer(key);
    } else if (soundKeys::isMusic(lowerKey)) {
        self->crossfadeToMusic(key, crossfadeDelay);
        // With a delay the new track has not started yet, so this is still the track before it, or
        // null.
        return self->musicController;
    } else {
        self->playKey(key, nullptr);
    }
    return nullptr;
}

void SoundController::playMusicLayer(std::string_view key) {
    AudioSourceController* layer = playKey(key, nullptr);
    // The check follows playKey because taking a source may clear musicLayerController, namely
    // when the pool hands out the old layer's own source. The member is set last, as stopping the
    // old layer can clear it too.
    if (musicLayerController) {
        stopLoopingEvent(musicLayerController->CurrentKey());
    }
    musicLayerController = layer;
}

std::string SoundController::getCurrentMusicEventKey() const {
    return musicController ? musicController->CurrentKey() : "";
}

bool SoundController::isCurrentMusic(std::string_view key) const {
    return musicController && text::equalsIgnoringCase(musicController->CurrentKey(), key);
}

void SoundController::crossfadeToMusic(std::string_view key, float delay) {
    // The copy matters: turnMusicOn passes currentMusicTrack itself as the key, so the view may
    // point into the string being assigned.
    currentMusicTrack = std::string(key);
    if (isCurrentMusic(currentMusicTrack)) {
        // Asking for the track that is already current drops those still waiting behind it.
        crossfadeQueue.clear();
    } else {
        crossfadeQueue.push_back(currentMusicTrack);
    }
    // A size above 1 means that an earlier request is still at the head and will lead on to this
    // one. While iOS music plays the track just waits, and turnMusicOn works through the queue
    // later.
    if (ZiOSUtilities::isIosMusicPlaying() || crossfadeQueue.size() != 1) {
        return;
    }
    if (delay <= shortestDelay) {
        processCrossfadeQueue();
    } else {
        engine::tween::after(delay, whileAlive(&SoundController::processCrossfadeQueue));
    }
}

void SoundController::processCrossfadeQueue() {
    while (library && !crossfadeQueue.empty()) {
        if (isCurrentMusic(crossfadeQueue.front())) {
            crossfadeQueue.clear();
        } else if (startNextTrack(crossfadeQueue.front())) {
            crossfadeQueue.erase(crossfadeQueue.begin());
        } else {
            return;
        }
    }
}

/// True when the queue may go on at once, there being no track to fade out first.
bool SoundController::startNextTrack(std::string_view key) {
    const SoundEvent* event = eventForKey(key);
    AudioSourceController* next = nullptr;
    if (event && !event->clipList.empty()) {
        next = nextController();
        if (!next) {
            ZDebug::LogError("[SoundController] cant find controller for crossfade");
            return false;
        }
        // Replaces the value from nextController, which follows the sound switch and not the music
        // switch.
        next->SoundIsOn = musicIsOn;
        // musicController still names the old track here. The first track therefore starts at full
        // volume, while one that replaces another starts at 0 and is faded in below.
        event->playOnSourceWithVolume(*next, musicIsOn && !musicController ? 1 : 0, nullptr);
    }

    AudioSourceController* old = std::exchange(musicController, next);
    if (!old) {
        return true;
    }
    if (next && musicIsOn) {
        next->fadeToFullVolume(crossfadeTime);
    }
    fadeOutOldMusic(*old);
    return false;
}

// The head of the queue is still the track just started, so this must run before that entry is
// removed.
void SoundController::fadeOutOldMusic(AudioSourceController& old) {
    // The queue has a timer of its own, since the fade is cancelled if the old source is taken meanwhile.
    engine::tween::after(crossfadeTime, whileAlive([this, fadedIn = crossfadeQueue.front()] {
                             // The queue may have been cleared and filled again; a track that has not had its
                             // turn must stay.
                             if (!crossfadeQueue.empty() && crossfadeQueue.front() == fadedIn) {
                                 crossfadeQueue.erase(crossfadeQueue.begin());
                                 processCrossfadeQueue();
                             }
                         }));
    old.fadeTo(0, crossfadeTime, [&old] {
        old.stopSource();
        // Clearing the key lets playMusicEvent accept this track again, as it refuses a key that a
        // source still holds.
        old.setCurrentKey("");
    });
}

bool SoundController::isMusicOn() {
    const SoundController* self = instance();
    return self && self->musicIsOn;
}

void SoundController::toggleMusic() {
    if (SoundController* self = instance()) {
        self->musicIsOn ? self->turnMusicOff() : self->turnMusicOn();
    }
}

void SoundController::turnMusicOn() {
    // Being switched on is not enough to return: without a current track the call goes on, which
    // appDidReturnFromPause relies on to get music started.
    if (musicIsOn && musicController) {
        return;
    }
    musicIsOn = true;
    platform::preferences().setInt(soundPreferences::music, 1);
    if (ZiOSUtilities::isIosMusicPlaying()) {
        return;
    }
    for (AudioSourceController* source : {musicController, musicLayerController}) {
        if (source) {
            source->fadeToFullVolume(crossfadeTime);
        }
    }
    processCrossfadeQueue();
    // Asks again for the last requested track. If it is current by now, this only clears the
    // queue.
    crossfadeToMusic(currentMusicTrack, 0);
    if (musicController) {
        // The source may have been stopped at the end of the fade in turnMusicOff, so raising its
        // volume alone would not bring it back.
        musicController->restartSource();
    }
}

void SoundController::turnMusicOff() {
    if (!musicIsOn) {
        return;
    }
    musicIsOn = false;
    platform::preferences().setInt(soundPreferences::music, 0);
    ZDebug::LogSalmon("[SoundController]: turnMusicOff() {}",
                      platform::preferences().getInt(soundPreferences::music));
    if (ZiOSUtilities::isIosMusicPlaying()) {
        return;
    }
    // The layer is not stopped: it plays on in silence, ready to be faded back in.
    const auto stopMusic = whileAlive([this] {
        if (musicController) {
            musicController->stopSource();
        }
    });
    for (AudioSourceController* source : {musicController, musicLayerController}) {
        if (source) {
            source->fadeTo(0, switchOffSeconds, stopMusic);
        }
    }
}

void SoundController::appDidReturnFromPause() {
    if (!booted || !musicIsOn) {
        return;
    }
    const bool otherMusicPlays = ZiOSUtilities::isIosMusicPlaying();
    if (!otherMusicPlays && !musicController) {
        turnMusicOn();
        return;
    }
    // Other music stops both sources; otherwise only a source that the pause has left silent is
    // restarted, so one still playing is not thrown back to its beginning.
    for (AudioSourceController* source : {musicController, musicLayerController}) {
        if (source && otherMusicPlays) {
            source->stopSource();
        } else if (source && !source->isPlaying()) {
            source->restartSource();
        }
    }
}
