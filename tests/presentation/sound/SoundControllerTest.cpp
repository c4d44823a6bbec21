/*
 * Checks the sound service from its static calls down to what reaches the listener. Tests boot the
 * game's own service over a bank of long looping sounds, then either count the sources playing a
 * key or measure loudness through an Ear while time passes. Sources come from one small pool that
 * music, ambience, voices, effects and named loops share, so much of this is about who keeps a
 * source, who loses it and what may still touch it afterwards. Time matters as well: the hub's
 * tune takes a source a second after boot, and tests either wait for that or finish before it.
 */
#include "presentation/sound/SoundController.h"

#include "engine/ui/Button.h"
#include "presentation/sound/SoundBooter.h"
#include "presentation/sound/SoundOnClick.h"
#include "support/Ear.h"
#include "support/GameStateTest.h"

namespace {

using Sound = SoundController;

/// The game's own sound service and library, and a few long sounds that are easy to catch playing.
class SoundService : public GameStateTest {
protected:
    SoundService() {
        std::string events;
        // The sounds share one looping clip, so none ends by itself before it is counted, and only
        // the key tells them apart. The single letters are there for playEach.
        for (const char* key :
             {"a", "b", "c", "d", "VO_one", "VO_two", "MUSIC_Other", "MUSIC_LAYER_one", "MUSIC_LAYER_two"}) {
            events +=
                fmt::format("<Sound eventKey='{}' clipList='Audio/Music/MUSIC_Desert' loops='true'/>", key);
        }
        content.write("Audio/Test.xml", "<SoundBank><soundEvents>" + events + "</soundEvents></SoundBank>");
    }

    void boot() {
        spawnTemplate("Templates/Services/Sound").get<SoundBooter>()->bootstrap([] {});
    }

    /// All ten sources are free afterwards, until the hub's tune starts a second later.
    void bootWithoutMusic() {
        // Has to be written before boot, as the service starts with the switch as it finds it.
        platform::preferences().setInt("OPT_music_is_on", 0);
        boot();
    }

    // Takes each character as a key of its own. The frame between two sounds gives them an order
    // of age, which decides who loses a source when the pool is full.
    void playEach(std::string_view keys) {
        for (const char key : keys) {
            Sound::playSoundEvent(std::string(1, key));
            stepFrames(1);
        }
    }

    static int playing(std::string_view key) { return Sound::instance()->eventPlayingCount(key); }
    // The key comes back in lower case, and empty when there is no music.
    static std::string music() { return Sound::instance()->getCurrentMusicEventKey(); }
};

TEST_F(SoundService, IsSilentlyAbsentUntilItExistsAndIgnoresUnknownKeys) {
    EXPECT_EQ(Sound::playSoundEvent("UI_Toggle"), nullptr);
    Sound::stopLoopingEvent("a");
    Sound::toggleMusic();
    EXPECT_FALSE(Sound::isSoundOn());

    boot();
    EXPECT_EQ(Sound::playSoundEvent("no such sound"), nullptr);
    EXPECT_NE(Sound::playSoundEvent("ui_TOGGLE"), nullptr);
}

TEST_F(SoundService, AnEffectIsHeardUnlessTheSwitchIsOff) {
    Ear ear;
    bootWithoutMusic();
    // Listens past the moment at which the hub's tune would start, to show that the switch keeps
    // it silent.
    EXPECT_TRUE(ear.listen(1.5).isSilent());

    Sound::playSoundEvent("CHR_DefaultJump");
    EXPECT_GT(ear.listen(0.1).loudness(), 0.01f);

    // Lets the first jump ring out, so that the silence measured below belongs to the second.
    ear.listen(1);
    Sound::toggleSound();
    // A muted effect still gets a source and is not refused; it merely cannot be heard.
    EXPECT_NE(Sound::playSoundEvent("CHR_DefaultJump"), nullptr);
    EXPECT_TRUE(ear.listen(0.3).isSilent());
    // The default of 1 means that a 0 can only have been written by the switch.
    EXPECT_EQ(platform::preferences().getInt("OPT_sound_is_on", 1), 0);
}

TEST_F(SoundService, ACrossfadeIsHeardAsOneTuneGivingWayToTheOther) {
    // Replaces the fixture's bank. With the tunes panned to opposite sides, the left ear measures
    // the hub and the right ear the desert.
    content.write("Audio/Test.xml", R"(<SoundBank><soundEvents>
        <Sound eventKey="MUSIC_Hub" clipList="Audio/Music/MUSIC_Hub" pan="-1"/>
        <Sound eventKey="MUSIC_Desert" clipList="Audio/Music/MUSIC_Desert" pan="1"/>
    </soundEvents></SoundBank>)");
    Ear ear;
    boot();
    EXPECT_TRUE(ear.listen(0.9).isSilent());
    const Heard hub = ear.listen(2);
    EXPECT_GT(hub.left(), 0.01f);
    EXPECT_LT(hub.right(), 0.001f);

    // Zero does not make the change instant: the fade still runs for about a second, which the
    // next three stretches cut into beginning, middle and end.
    Sound::playMusicEvent("MUSIC_Desert", 0);
    const Heard start = ear.listen(0.3);
    const Heard middle = ear.listen(0.4);
    const Heard end = ear.listen(0.4);
    EXPECT_GT(start.left(), 2 * start.right());
    EXPECT_GT(std::min(middle.left(), middle.right()), 0.005f);
    EXPECT_GT(end.right(), 2 * end.left());

    const Heard desert = ear.listen(1);
    EXPECT_LT(desert.left(), 0.001f);
    EXPECT_GT(desert.right(), 0.01f);
    EXPECT_FALSE(Sound::soundSourceExists("MUSIC_Hub"));
}

TEST_F(SoundService, TracksAskedForTogetherPlayInTurnAndAnUnknownOneEndsTheMusic) {
    boot();
    stepSeconds(1.1);
    // All three are asked for in the same moment, so each has to wait for the crossfade before it.
    // Looked at a second apart, the music is the hub, the desert, the other and then none.
    Sound::playMusicEvent("MUSIC_Desert", 0.5f);
    Sound::playMusicEvent("MUSIC_Other", 0);
    Sound::playMusicEvent("MUSIC_Missing", 0);

    for (const char* expected : {"music_hub", "music_desert", "music_other", ""}) {
        EXPECT_EQ(music(), expected);
        stepSeconds(1);
    }
    EXPECT_EQ(playing("MUSIC_Other"), 0);
}

TEST_F(SoundService, ATrackAskedForJustAfterTheMusicSwitchIsNotLostToTheCrossfadeUnderWay) {
    boot();
    stepSeconds(1.1);
    Sound::playMusicEvent("MUSIC_Desert", 0);
    // Off and on again in one moment, with the fade to the desert barely begun. What is left of
    // that fade must not swallow the request that follows.
    Sound::toggleMusic();
    Sound::toggleMusic();
    Sound::playMusicEvent("MUSIC_Other", 2);
    stepSeconds(4);
    EXPECT_EQ(music(), "music_other");
}

TEST_F(SoundService, MusicThatWasOffAtBootStartsWhenSwitchedOnAndStopsWhenSwitchedOff) {
    Ear ear;
    bootWithoutMusic();
    stepSeconds(1.1);
    // With music off the tune still holds a source without playing, ready for the switch.
    EXPECT_TRUE(Sound::soundSourceExists("MUSIC_Hub"));
    EXPECT_EQ(playing("MUSIC_Hub"), 0);

    Sound::toggleMusic();
    EXPECT_GT(ear.listen(2).loudness(), 0.01f);

    Sound::playMusicEvent("MUSIC_LAYER_one", 0);
    Sound::playMusicEvent("MUSIC_LAYER_two", 0);
    Sound::toggleMusic();
    ear.listen(1.2);
    EXPECT_TRUE(ear.listen(0.2).isSilent());
    EXPECT_EQ(playing("MUSIC_Hub") + playing("MUSIC_LAYER_one"), 0);
    // The layer asked for last still counts as playing though it is silent, while the two before
    // it no longer do.
    EXPECT_EQ(playing("MUSIC_LAYER_two"), 1);
}

TEST_F(SoundService, AKeyPlaysThreeTimesAtMostAndOneVoiceAtATime) {
    boot();
    playEach("aaaa");
    EXPECT_EQ(playing("a"), 3);

    AudioSourceController* voice = Sound::playSoundEvent("VO_one");
    // The first voice loops and is still speaking, so the second is refused, not queued. Stopping
    // the first makes room at once, without a frame in between.
    EXPECT_EQ(Sound::playSoundEvent("VO_two"), nullptr);
    voice->stopSource();
    EXPECT_NE(Sound::playSoundEvent("VO_two"), nullptr);
}

TEST_F(SoundService, AFullPoolCutsOffTheOldestEffectButNeitherMusicNorAmbience) {
    boot();
    stepSeconds(1.1);
    Sound::playSoundEvent("AMBIENT_Storm_Loop");
    // The hub, the storm and the first eight letters fill the ten sources. The second "d" is the
    // eleventh sound and takes the source of "a", the oldest effect.
    playEach("abbbcccdd");

    EXPECT_EQ(playing("a"), 0);
    EXPECT_EQ(playing("d"), 2);
    EXPECT_EQ(playing("MUSIC_Hub") + playing("AMBIENT_Storm_Loop"), 2);
}

TEST_F(SoundService, ALoopWhoseSourceWasTakenNeitherStopsNorFadesTheNewSound) {
    boot();
    Sound::playLoopingEvent("a", "engine");
    Sound::stopLoopingEvent("engine", 0.4f);
    stepFrames(1);
    playEach("bbbcccddd");
    // The loop and nine effects fill the pool, so the voice gets the loop's source while its
    // fade-out is still under way. Neither that fade nor a second stop by name may touch the new
    // sound.
    AudioSourceController* taken = Sound::playSoundEvent("VO_one");

    Sound::stopLoopingEvent("engine");
    stepSeconds(0.5);
    EXPECT_EQ(playing("VO_one"), 1);
    EXPECT_EQ(taken->volume(), 1);
}

TEST_F(SoundService, ALoopSilencedByTheSwitchComesBackHoweverManySoundsCameBetween) {
    boot();
    Sound::playLoopingEvent("a", "engine");
    Sound::toggleSound();
    // Twelve sounds are more than the pool holds, so the loop cannot depend on keeping its source
    // while muted.
    playEach("bbbbbbbbbbbb");
    EXPECT_EQ(playing("a"), 0);

    Sound::toggleSound();
    EXPECT_EQ(playing("a"), 1);
    // Only the named loop is brought back. The "b" sounds loop as well, but were started as plain
    // effects.
    EXPECT_EQ(playing("b"), 0);
    Sound::stopLoopingEvent("ENGINE");
    EXPECT_EQ(playing("a"), 0);
}

TEST_F(SoundService, ALoopRestartedDuringItsFadeOutPlaysOn) {
    boot();
    Sound::playLoopingEvent("a", "engine");
    Sound::stopLoopingEvent("engine", 0.2f);
    // Waiting 0.5 seconds outlasts the 0.2 of the old fade, which must not stop the restarted loop
    // at its end.
    Sound::playLoopingEvent("a", "engine");
    stepSeconds(0.5);
    EXPECT_EQ(playing("a"), 1);
}

TEST_F(SoundService, TheDesertBlowsWithGustsUntilItIsStopped) {
    boot();
    Sound::playCompoundEvent("desert");
    // The same compound in other letters is already running, so there is still one wind, not two.
    Sound::playCompoundEvent("Desert");
    stepSeconds(5.9);
    EXPECT_EQ(playing("AMBIENT_DesertWind_Loop"), 1);
    EXPECT_FALSE(Sound::soundSourceExists("AMBIENT_DesertGust"));

    // Takes the time since the start to 14.1 seconds, by when a gust has come; at 5.9 there was
    // none.
    stepSeconds(8.2);
    EXPECT_TRUE(Sound::soundSourceExists("AMBIENT_DesertGust"));
    Sound::stopCompoundEvent("desert");
    EXPECT_EQ(playing("AMBIENT_DesertWind_Loop"), 0);
}

TEST_F(SoundService, AnAdDucksEverythingAndRefusesNewSounds) {
    boot();
    AudioSourceController* source = Sound::playSoundEvent("a");
    Sound::instance()->turnDownVolumeForAd();
    stepSeconds(0.25);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_EQ(Sound::playSoundEvent("b"), nullptr);

    Sound::instance()->turnUpVolumeAfterAd();
    stepSeconds(0.15);
    EXPECT_EQ(source->volume(), 1);
}

TEST_F(SoundService, ALoopingPlayerSoundsFromItsObjectWhileThatIsActive) {
    Ear ear;
    bootWithoutMusic();
    engine::Object& storm = spawn(R"(<Object position="-20 0">
        <SoundEventPlayer soundKey="AMBIENT_Storm_Loop" playOnEnable="true" loops="true" stopLoopOnDisable="true"
                          localTransform="true"/></Object>)");
    const Heard onTheLeft = ear.listen(0.3);
    EXPECT_GT(onTheLeft.left(), onTheLeft.right());

    // Moved while it sounds, so the source has to follow the object and not just start where it
    // stood.
    storm.setPosition({20, 0, 0});
    const Heard onTheRight = ear.listen(0.3);
    EXPECT_LT(onTheRight.left(), onTheRight.right());

    storm.setActive(false);
    EXPECT_EQ(playing("AMBIENT_Storm_Loop"), 0);
}

TEST_F(SoundService, AButtonSoundsOnlyWhileItIsInteractable) {
    boot();
    engine::Object& object =
        spawn("<Object><Button interactable='false'/><SoundOnClickButton soundKey='a'/></Object>");
    stepFrames(1);
    // Calls the handler directly, so the handler itself has to look at the button's state.
    object.get<SoundOnClickButton>()->onPointerClick({});
    EXPECT_EQ(playing("a"), 0);

    object.get<engine::Button>()->setInteractable(true);
    object.get<SoundOnClickButton>()->onPointerClick({});
    EXPECT_EQ(playing("a"), 1);
}

TEST_F(SoundService, AnAnimationPlaysItsSoundOnceForEachCrossing) {
    bootWithoutMusic();
    spawn(R"(<Object><SimpleAnimator duration="0.3" loops="true"/><SimpleAnimatorPlayOnEnable/>
                     <SimpleAnimationSound soundKey="a"/></Object>)");
    stepSeconds(0.3);
    // The sound loops, so earlier copies go on playing and their number tells the crossings, up to
    // the limit of three for one key.
    EXPECT_EQ(playing("a"), 1);
    stepSeconds(0.3);
    EXPECT_EQ(playing("a"), 2);
}

} // namespace
