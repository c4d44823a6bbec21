/*
 * Steps the enabled sources once per call and owns the one device that they play on. Sources are
 * stepped even without a device, so their clocks run on in silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <utility>

namespace engine {

// Both are defined here because destroying the device needs the complete `AudioDevice`, which the
// header only declares.
Audio::Audio() = default;
Audio::~Audio() = default;

// A device that is already open is kept, whichever kind it is.
bool Audio::openDefaultDevice() {
    if (!device) {
        device = AudioDevice::openDefault();
    }
    return device != nullptr;
}

// False if the default device was opened first, since it is not replaced.
bool Audio::openLoopbackDevice() {
    if (!device) {
        device = AudioDevice::openLoopback(loopbackFramesPerSecond);
    }
    return device && device->isLoopback();
}

void Audio::renderLoopback(std::span<float> samples) {
    // Leaves silence when there is no loopback device or the sound is paused.
    std::ranges::fill(samples, 0.0f);
    if (device && device->isLoopback() && !paused) {
        device->render(samples);
    }
}

void Audio::step() {
    if (paused) {
        return;
    }
    // The first step back covers the whole time in the background, during which the device stood still.
    const double seconds = std::exchange(justResumed, false) ? time::stepSeconds : time::realDelta();
    const AudioListener* listener = listeners.empty() ? nullptr : listeners.front();
    for (AudioSource* source : sources) {
        source->step(seconds, listener, device.get());
    }
    if (device) {
        device->releaseFinishedTails();
    }
}

void Audio::setPaused(bool pause) {
    // A repeated call changes nothing, so `justResumed` is set only by a real return from a pause.
    if (std::exchange(paused, pause) == pause) {
        return;
    }
    justResumed = !pause;
    if (device) {
        device->setPaused(pause);
    }
}

} // namespace engine
