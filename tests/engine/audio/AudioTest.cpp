/*
 * Writes test tones as Ogg files, plays them through `AudioSource` and checks either how many
 * frames a sound lasts or how loud it comes out. Timing tests step the engine and ask `isPlaying`;
 * the others record the output with an `Ear` and compare its loudness with that of the plain tone.
 * Many of them listen briefly and drop the result before they measure, so that sound from before a
 * change does not count.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/Ear.h"
#include "support/EngineTest.h"
#include "support/ScopedEnvironment.h"

#include <sndfile.h>

#include <numbers>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Of a sine of amplitude 0.4.
constexpr float toneLoudness = 0.283f;

class AudioTest : public EngineTest {
protected:
    // Every test can rely on a half-second clip called Beep.
    AudioTest() { writeTone("Beep", 0.5); }

    /// Writes a 220 Hz tone, in the left channel alone if there are two, after `lead` seconds of silence.
    void writeTone(const std::string& name, double seconds, int channels = 1, double lead = 0) {
        SF_INFO info{.samplerate = 44100, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open((content.path() / (name + ".ogg")).c_str(), SFM_WRITE, &info);
        for (long frame = 0; frame < std::lround(seconds * 44100); ++frame) {
            const double time = static_cast<double>(frame) / 44100;
            // 440π is 2π times 220 Hz. The second value is the silent right channel, and goes
            // unread when the file has one channel.
            const std::array samples{time < lead ? 0 : 0.4 * std::sin(time * 440 * std::numbers::pi), 0.0};
            sf_writef_double(file, samples.data(), 1);
        }
        // The file is complete only once it is closed, so this must come before any clip loads it.
        sf_close(file);
    }

    AudioSource& source(std::string_view attributes) {
        return *spawn(fmt::format("<Object><AudioSource {}/></Object>", attributes)).get<AudioSource>();
    }

    AudioSource& playing(std::string_view attributes) {
        return source(fmt::format("playOnEnable='true' {}", attributes));
    }

    int stepsUntilItEnds(const AudioSource& sound) {
        int steps = 0;
        // The limit turns a sound that never ends into a wrong count instead of a test that hangs.
        for (; sound.isPlaying() && steps < 1000; ++steps) {
            stepFrames(1);
        }
        return steps;
    }
};

TEST_F(AudioTest, PlaysForTheClipsLengthOnTheRealClockWithOrWithoutADevice) {
    // Game time stands still here, so only the real clock can bring the sounds to an end.
    time::setScale(0);
    for (const bool withDevice : {false, true}) {
        ASSERT_TRUE(!withDevice || audio().openLoopbackDevice());
        AudioSource& beep = source("clip='Beep'");
        EXPECT_FLOAT_EQ(beep.clip.length(), 0.5f);
        EXPECT_FALSE(beep.isPlaying());
        beep.play();
        // A frame is a sixtieth of a second, so half a second takes 30, and 15 at double pitch.
        EXPECT_EQ(stepsUntilItEnds(beep), 30);

        beep.pitch = 2;
        beep.play();
        EXPECT_EQ(stepsUntilItEnds(beep), 15);

        // Only 0.1 seconds of the clip are left, which pass in 0.05 at double pitch: 3 frames.
        beep.setTime(0.4f);
        beep.play();
        EXPECT_EQ(stepsUntilItEnds(beep), 3);

        beep.loop = true;
        beep.play();
        // 21 frames at double pitch play 0.7 seconds of the clip, which wraps round to 0.2. The
        // remaining 0.3 then take 9 frames once looping is off.
        stepFrames(21);
        EXPECT_NEAR(beep.time(), 0.2f, 0.001f);
        beep.loop = false;
        EXPECT_EQ(stepsUntilItEnds(beep), 9);
    }
}

TEST_F(AudioTest, VolumePanAndPositionSetTheLoudnessOfEachSide) {
    struct Case {
        const char* attributes;
        Vec3 position;
        float left;
        float right;
    };
    // The listener is at x = 10. A source 6 away is at half loudness, and a blend of 0.5 lies
    // midway between that and full: 0.75. Distance in z does not count, and without a blend no
    // position does.
    const Case cases[] = {
        {"", {100, 0, 0}, 1, 1},
        {"volume='0.5'", {}, 0.5f, 0.5f},
        {"pan='-1'", {}, 1, 0},
        {"pan='1'", {}, 0, 1},
        {"positionalBlend='1'", {10, 2, 50}, 1, 1},
        {"positionalBlend='1'", {16, 0, 0}, 0, 0.5f},
        {"positionalBlend='0.5'", {10, 6, 0}, 0.75f, 0.75f},
        {"clip='LeftOnly'", {}, 1, 0},
        {"clip='LeftOnly' pan='1'", {}, 0, 0.5f},
    };
    writeTone("LeftOnly", 0.5, 2);
    spawn("<Object position='10 0'><AudioListener/></Object>");
    Ear ear;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attributes);
        AudioSource& sound = source(test.attributes);
        // Cases that name no clip use Beep.
        sound.clip = sound.clip ? sound.clip : AudioClip("Beep");
        sound.object().setPosition(test.position);
        sound.play();
        // Listening for less than the clip's half second keeps its end out of the measurement.
        const Heard heard = ear.listen(0.4);
        EXPECT_NEAR(heard.left() / toneLoudness, test.left, 0.05f);
        EXPECT_NEAR(heard.right() / toneLoudness, test.right, 0.05f);
        sound.stop();
    }
}

TEST_F(AudioTest, AMixSetsTheGainOfItsGroupsAndResetsTheOthers) {
    content.write("Quiet.xml", "<AudioMix><gains><Gain key='Music' value='0.25'/></gains></AudioMix>");
    Ear ear;
    playing("clip='Beep' loop='true' group='Music' pan='-1'");
    playing("clip='Beep' loop='true' group='Effects' pan='1'");
    // The mix does not mention Effects, so applying it must undo this and bring the right side
    // back to full. Music drops to a quarter of 0.283, about 0.07.
    GainGroup("Effects").setGain(0);
    EXPECT_LT(ear.listen(0.2).right(), 0.01f);

    loadAsset<AudioMix>("Quiet")->apply();
    ear.listen(0.1);
    const Heard heard = ear.listen(0.2);
    EXPECT_NEAR(heard.left(), 0.07f, 0.01f);
    EXPECT_NEAR(heard.right(), toneLoudness, 0.01f);
}

TEST_F(AudioTest, ALaggingDevicePlaysTheTailButStoppingCutsAtOnce) {
    Ear ear;
    AudioSource& beep = playing("clip='Beep'");
    // The engine steps on while nobody listens, so the source is finished before the device has
    // played the clip. Its sound must then be heard in full, even though the object is gone.
    stepsUntilItEnds(beep);
    beep.object().destroyNow();
    EXPECT_NEAR(ear.listen(0.5).loudness(), toneLoudness, 0.02f);
    ear.listen(0.05);
    EXPECT_TRUE(ear.listen(0.1).isSilent());

    AudioSource& looped = playing("clip='Beep' loop='true'");
    ear.listen(0.1);
    looped.setEnabled(false);
    // A disabled source ignores `play`.
    looped.play();
    EXPECT_FALSE(looped.isPlaying());
    ear.listen(0.05);
    EXPECT_TRUE(ear.listen(0.1).isSilent());
}

TEST_F(AudioTest, OneShotsAddUpAndNeverLoop) {
    Ear ear;
    AudioSource& ticks = source("loop='true'");
    ticks.playOneShot(AudioClip("Beep"));
    ticks.playOneShot(AudioClip("Beep"), 0.5f);
    // Two equal tones in step add up to 1 + 0.5 times the loudness, 0.424. The 0.1 seconds then
    // left take 6 frames, although the source is set to loop.
    EXPECT_NEAR(ear.listen(0.4).loudness(), 0.424f, 0.02f);
    EXPECT_EQ(stepsUntilItEnds(ticks), 6);
}

TEST_F(AudioTest, ShortAndStreamedSoundsSeekAndLoopWithoutAGap) {
    Ear ear;
    for (const float length : {2.0f, 6.0f}) {
        const std::string name = fmt::format("Loop{}", length);
        SCOPED_TRACE(name);
        writeTone(name, length);
        AudioSource& tone = playing(fmt::format("clip='{}' loop='true'", name));
        // Starting just before the end makes the recording run across the loop point.
        tone.setTime(length - 0.3f);
        ear.listen(0.1);
        const std::vector<float> samples = ear.listen(length + 1).leftSamples;
        // Two hundred samples hold one whole wave.
        for (auto wave = samples.begin(); samples.end() - wave >= 200; wave += 200) {
            // A gap would vanish in the average of the whole recording, but shows in a single
            // wave. The assertion stops at the first bad one, so one fault does not report
            // hundreds.
            ASSERT_NEAR(Heard::loudnessOf({wave, wave + 200}), toneLoudness, 0.03f) << wave - samples.begin();
        }
        tone.stop();

        // The tone fills only the last second, so the seek below must drop the silence already
        // lined up and land exactly where the sound begins.
        writeTone(name + "Late", length, 1, length - 1);
        AudioSource& late = playing(fmt::format("clip='{}Late'", name));
        ear.listen(0.1);
        EXPECT_TRUE(ear.listen(0.2).isSilent());
        late.setTime(length - 1);
        EXPECT_NEAR(ear.listen(1).loudness(), toneLoudness, 0.02f);
        ear.listen(0.1);
        EXPECT_TRUE(ear.listen(0.2).isSilent());
    }
}

TEST_F(AudioTest, AStreamOutlastsAShortStallAndRecoversFromALongOne) {
    writeTone("Tune", 6);
    Ear ear;
    playing("clip='Tune' loop='true'");
    ear.listen(0.1);
    EXPECT_NEAR(ear.listenToStall(1).loudness(), toneLoudness, 0.02f);
    // What is heard during the long stall is not checked, only that the tone is back afterwards.
    ear.listenToStall(2);
    EXPECT_NEAR(ear.listen(0.5).loudness(), toneLoudness, 0.02f);
}

TEST_F(AudioTest, EveryKindOfPauseHoldsASoundWhereItIs) {
    Ear ear;
    AudioListener& listener = *spawn("<Object><AudioListener/></Object>").get<AudioListener>();
    AudioSource& beep = source("clip='Beep'");
    const std::function<void(bool)> pauses[] = {
        [&](bool pause) { pause ? beep.pause() : beep.resume(); },
        [&](bool pause) { listener.paused = pause; },
        [&](bool pause) { runningEngine.setPaused(pause); },
    };
    for (const auto& setPaused : pauses) {
        // Playing a sound that is still going starts it from the beginning, so each round measures
        // from 0 again.
        beep.play();
        ear.listen(0.2);
        setPaused(true);
        ear.listen(0.05);
        EXPECT_TRUE(ear.listen(1).isSilent());
        setPaused(false);
        EXPECT_NEAR(beep.time(), 0.2f, 0.001f);
        // 0.2 seconds were played before the pause, so these 0.25 still fit into the clip.
        EXPECT_NEAR(ear.listen(0.25).loudness(), toneLoudness, 0.02f);
    }

    beep.play();
    runningEngine.setPaused(true);
    runningEngine.setPaused(false);
    runningEngine.step(600);
    EXPECT_TRUE(beep.isPlaying());

    listener.paused = true;
    beep.ignoresListenerPause = true;
    EXPECT_FALSE(ear.listen(0.2).isSilent());
}

TEST_F(AudioTest, AMissingOrDamagedFileGivesOneErrorAndSilence) {
    writeTone("Whole", 3);
    const std::string whole = content.read("Whole.ogg");
    // The start of the file stays whole and only its end is missing, unlike Noise, which is no
    // sound file at all.
    content.write("Cut.ogg", whole.substr(0, whole.size() - 100));
    content.write("Noise.ogg", "not a sound");
    Ear ear;
    AudioSource& sound = source("clip='Absent' loop='true'");
    EXPECT_THAT(logs.takeErrors(), ElementsAre(AllOf(HasSubstr("Spawned1.xml"), HasSubstr("Absent"))));

    for (const std::string name : {"Missing", "Noise", "Cut"}) {
        sound.clip = AudioClip(name);
        sound.play();
        // The second call must fail quietly, as the check below allows one error per clip.
        sound.play();
        EXPECT_TRUE(ear.listen(0.1).isSilent());
        EXPECT_FALSE(sound.isPlaying());
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr(name + ".ogg")));
    }
}

TEST_F(AudioTest, LookingForADevicePrintsNothing) {
    ScopedEnvironment environment;
    // OpenAL Soft is held to ALSA, and ALSA gets an empty configuration, so that the search for a
    // device runs into errors that the libraries might print.
    environment.set("ALSOFT_DRIVERS", "alsa");
    environment.set("ALSA_CONFIG_PATH", "/dev/null");
    testing::internal::CaptureStderr();
    audio().openDefaultDevice();
    // This shows that standard error works again after the search; a plain check for silence would
    // also pass if it had been left closed.
    std::fputs("still ours", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "still ours");
    // Without a device the sound still lasts its 30 frames.
    EXPECT_EQ(stepsUntilItEnds(playing("clip='Beep' volume='0'")), 30);
}

TEST_F(AudioTest, EveryShippedSoundHasALength) {
    const std::vector<std::string> paths = resources::list("Audio", ".ogg");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        EXPECT_GT(AudioClip(path).length(), 0) << path;
    }
}

} // namespace
