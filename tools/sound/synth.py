"""The synthesiser's building blocks.

A signal is a numpy array of samples at RATE, peaking near 1. Times are seconds and frequencies Hz. A contour
is one value, or a list of values spread evenly over the length of the sound.
"""

import zlib

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

random = np.random.RandomState()


def reseed(key):
    """Makes the coming random draws depend on the key alone, not on what was rendered before."""
    random.seed(zlib.crc32(key.encode()))


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def hz(note):
    """The frequency of a note such as "C5", "G#4" or "Bb3"."""
    semitone = SEMITONES[note[0]] + {"": 0, "#": 1, "b": -1}[note[1:-1]]
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def contour(values, seconds):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def phase(pitch, seconds):
    """The running angle of an oscillator that glides evenly, to the ear, along a pitch contour."""
    return 2 * np.pi * np.cumsum(np.exp(contour(np.log(pitch), seconds))) / RATE


# Sources


def tone(pitch, seconds, harmonics=(1,)):
    angle = phase(pitch, seconds)
    return sum(level * np.sin(number * angle) for number, level in enumerate(harmonics, 1)) / sum(harmonics)


def ring(pitch, modes, attack=0.002):
    """A struck object. Each mode is (ratio to the pitch, level, seconds until it has died away)."""
    time = clock(max(length for _, _, length in modes))
    partials = (
        level * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-6 * time / length)
        for ratio, level, length in modes
        if pitch * ratio < 12000
    )
    return fade(sum(partials), attack, 0.01)


def noise(seconds, low, high):
    """A band of noise. Its end runs smoothly into its start, so it can be looped."""
    band = highpass(lowpass(random.standard_normal(samples(seconds)), high), low)
    return 0.35 * band / band.std()


def breath(pitch, seconds, width):
    """Noise within `width` Hz of a centre that follows a pitch contour."""
    angle = phase(pitch, seconds)
    return noise(seconds, 1, width) * np.cos(angle) + noise(seconds, 1, width) * np.sin(angle)


# Envelopes


def fade(signal, rise, fall):
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return signal * np.sin(ramp * np.pi / 2) ** 2


def decay(signal, attack=0.003):
    """Starts at once and dies away over the signal's length."""
    return fade(signal * np.exp(np.linspace(0, -5, len(signal))), attack, 0.01)


def swell(signal, peak=0.5):
    """Rises until the fraction `peak` of the signal's length, then falls."""
    seconds = len(signal) / RATE
    return fade(signal, seconds * peak, seconds * (1 - peak))


def flutter(signal, rate, depth=1):
    """Makes the volume dip `rate` times a second; the rate may be a contour."""
    return signal * (1 - depth * (0.5 + 0.5 * np.cos(phase(rate, len(signal) / RATE))))


def swelling_bands(seconds, bands):
    """Bands of noise, each (low Hz, high Hz, level, swells, depth), whose loudness dips by `depth` and comes
    back `swells` times in the loop: whole numbers of times, so that the sum loops without a seam."""
    return sum(
        level * flutter(noise(seconds, low, high), swells / seconds, depth)
        for low, high, level, swells, depth in bands
    )


# Filters. Low-pass and high-pass treat the signal as a loop, so apply them before an envelope.


def filtered(signal, response):
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def lowpass(signal, cutoff):
    return filtered(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** 6))


def highpass(signal, cutoff):
    return filtered(signal, lambda f: (f / cutoff) ** 2 / np.sqrt(1 + (f / cutoff) ** 4))


def reverb(signal, wet=0.2, seconds=0.7):
    """Adds a small, dark room, whose tail lengthens the signal."""
    room = at(0.015, mix(decay(noise(seconds, 200, 2000), 0.01), 0.7 * decay(noise(seconds / 2, 1500, 5000))))
    room *= 0.4 / np.sqrt(np.sum(room**2))
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size))[:length]
    return mix(signal, wet * echo)


# Arranging


def at(seconds, signal):
    return np.concatenate([np.zeros(samples(seconds)), signal])


def mix(*signals):
    total = np.zeros(max(map(len, signals)))
    for signal in signals:
        total[: len(signal)] += signal
    return total


def series(gap, signals):
    """Starts one signal every `gap` seconds."""
    return mix(*(at(index * gap, signal) for index, signal in enumerate(signals)))


def scatter(count, seconds, make):
    """Strews ever fainter results of `make()` over some time, as debris falls."""
    times = np.sort(random.uniform(0, seconds, count))
    return mix(*(at(time, make() * (1 - 0.8 * time / seconds)) for time in times))


def fold(signal, seconds):
    """Makes a loop by laying whatever rings on past its end over its start."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
