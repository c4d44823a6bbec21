#pragma once

#include "core/collections/OrderedMap.h"
#include "core/objects/SingletonBehaviour.h"
#include "presentation/sound/SourcePool.h"
#include "state/pause/IPauseable.h"

class SoundLibrary;
struct SoundEvent;

/// Plays every effect, loop and tune by its key, and keeps the player's sound and music switches.
///
/// The static functions do nothing, and answer null or false, while there is no sound service. An unknown key
/// plays nothing. A `location` is followed while the sound plays. A source that is answered belongs to the
/// pool, and plays something else once the sound is over.
class SoundController : public SingletonBehaviour<SoundController>, public IPauseable {
public:
    static void describe(engine::Type<SoundController>& type);

    static AudioSourceController* playSoundEvent(std::string_view key, engine::Object* location = nullptr);
    static AudioSourceController* playSoundEvent(const SoundEvent& event, engine::Object* location = nullptr);
    static AudioSourceController* playSoundEventWithHaptic(std::string_view key,
                                                           engine::Object* location = nullptr,
                                                           bool triggerHaptics = true);

    /// Replaces whatever plays under `loopId`. Whether the clip repeats is up to its event.
    static AudioSourceController* playLoopingEvent(std::string_view key, std::string_view loopId,
                                                   engine::Object* location = nullptr);
    /// An id that names no loop but an event stops the first source that holds that event.
    static void stopLoopingEvent(std::string_view loopId, float fadeSeconds = 0);
    /// Without `stopAfterFade` the source plays on in silence.
    static AudioSourceController* FadeOutEvent(std::string_view key, float seconds, bool stopAfterFade);

    /// Crossfades to a "MUSIC_" key after the delay, or lays a "MUSIC_LAYER_" key over the music at once.
    /// Does nothing while a source holds the key.
    static AudioSourceController* playMusicEvent(std::string_view key, float crossfadeDelay);

    static void playCompoundEvent(std::string_view key);
    static void stopCompoundEvent(std::string_view key);

    static bool isSoundOn();
    static bool isMusicOn();
    static void toggleSound();
    static void toggleMusic();

    /// Whether a source holds the key, playing or not.
    static bool soundSourceExists(std::string_view key);
    static bool soundEventExists(std::string_view key);
    static bool isSoundEventLooping(std::string_view key);

    /// A second call does nothing, and does not complete.
    void bootstrap(const engine::Action& completion);
    void prepareForPause() override {}
    void appDidReturnFromPause() override;

    void turnSoundOn();
    void turnSoundOff();
    void turnMusicOn();
    void turnMusicOff();
    /// Silences everything and refuses new sounds until `turnUpVolumeAfterAd`.
    void turnDownVolumeForAd();
    void turnUpVolumeAfterAd();

    /// Tracks that are asked for in quick succession each get their crossfade, in turn.
    void crossfadeToMusic(std::string_view key, float delay);
    /// In lower case; empty without music.
    std::string getCurrentMusicEventKey() const;

    void changeToAmbientEvent(std::string_view key);
    void stopAmbient();
    void fadeOutAllPlayingEvents(std::string_view key, float seconds);
    int eventPlayingCount(std::string_view key) const;
    std::vector<std::string> allEventKeys() const;
    void setAudioMixToStandard();

private:
    void onFrame() override;

    bool mayPlay(std::string_view key) const { return !adIsShowing && library && !key.empty(); }
    bool isAtPlayLimit(std::string_view key) const;
    bool voiceIsPlaying() const;
    const SoundEvent* eventForKey(std::string_view key) const;
    AudioSourceController* sourceHolding(std::string_view key) const;
    AudioSourceController* playKey(std::string_view key, engine::Object* location);
    AudioSourceController* playOnNextSource(const SoundEvent& event, engine::Object* location);
    AudioSourceController* nextController();
    bool isSilencedLoop(const AudioSourceController& source) const;
    void forgetUsesOf(const AudioSourceController& source);
    void clearLoop(std::string_view loopId);

    bool isCurrentMusic(std::string_view key) const;
    void playMusicLayer(std::string_view key);
    void processCrossfadeQueue();
    bool startNextTrack(std::string_view key);
    void fadeOutOldMusic(AudioSourceController& old);

    engine::Ref<engine::Object> sourceTemplate;
    int sourceCount = 10;
    int maxConcurrentPlaysPerEvent = 3;
    float crossfadeTime = 1;
    engine::Ref<SoundLibrary> library;
    std::shared_ptr<engine::AudioMix> standardMix;

    bool soundIsOn = true;
    bool musicIsOn = true;
    bool adIsShowing = false;
    bool booted = false;
    SourcePool pool;
    CaseBlindMap<engine::Ref<AudioSourceController>> loopControllers;
    /// The lower-case keys of the running compound events.
    std::vector<std::string> compoundControllers;
    std::string currentAmbientEventKey;

    engine::Ref<AudioSourceController> musicController;
    engine::Ref<AudioSourceController> musicLayerController;
    /// A track stays at the head until the one before it has faded out.
    std::vector<std::string> crossfadeQueue;
    std::string currentMusicTrack;
};
