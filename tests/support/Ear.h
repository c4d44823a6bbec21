#pragma once

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

#include <cmath>
#include <stdexcept>
#include <vector>

/// A stretch of the mix. Loudness is the root of the mean square, where 1 is full scale.
struct Heard {
    std::vector<float> leftSamples;
    std::vector<float> rightSamples;

    float left() const { return loudnessOf(leftSamples); }
    float right() const { return loudnessOf(rightSamples); }
    float loudness() const { return std::max(left(), right()); }
    bool isSilent() const { return loudness() < 0.0001f; }

    static float loudnessOf(const std::vector<float>& samples) {
        double sum = 0;
        for (const float sample : samples) {
            sum += sample * sample;
        }
        return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    }
};

/// Hears what the running engine plays, in place of a sound device.
class Ear {
public:
    Ear() {
        if (!engine::audio().openLoopbackDevice()) {
            throw std::runtime_error("cannot open the loopback sound device");
        }
    }

    /// Steps the engine for that long and answers what it played.
    Heard listen(double seconds) {
        Heard heard;
        for (long step = std::lround(seconds / engine::time::stepSeconds); step > 0; --step) {
            engine::Engine::current().step();
            record(engine::time::stepSeconds, heard);
        }
        return heard;
    }

    /// Answers what the device plays while the game does not step.
    Heard listenToStall(double seconds) {
        Heard heard;
        record(seconds, heard);
        return heard;
    }

private:
    static void record(double seconds, Heard& heard) {
        std::vector<float> samples(2 * std::lround(seconds * engine::Audio::loopbackFramesPerSecond));
        engine::audio().renderLoopback(samples);
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            heard.leftSamples.push_back(samples[index]);
            heard.rightSamples.push_back(samples[index + 1]);
        }
    }
};
