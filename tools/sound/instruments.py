"""The voices shared by tunes and effects. A pitched instrument takes a frequency and how long it is held."""

import numpy as np

from synth import (
    at, breath, clock, decay, fade, hz, mix, noise, random, reverb, ring, samples, scatter, series, swell,
    tone,
)

# Pitched instruments. Struck ones ring for as long as they like, however short the note.


def marimba(pitch, _held=0):
    length = 0.9 * (440 / pitch) ** 0.5
    return ring(pitch, [(1, 1, length), (4, 0.25, length / 4), (9.9, 0.06, length / 12)])


def chime(pitch, _held=0):
    return ring(pitch, [(1, 1, 0.8), (2, 0.22, 0.5), (3, 0.08, 0.25), (5.4, 0.05, 0.1)])


def string(pitch, held, sustain, brightness):
    """A string plucked near one end: the higher a harmonic, the sooner it dies."""
    modes = [
        (n, np.sin(n * np.pi * 0.18) / n * np.exp(-n * pitch / brightness), sustain / (1 + 0.35 * (n - 1)))
        for n in range(1, 17)
    ]
    note = ring(pitch, modes)[: samples(held + 0.12)]
    return fade(note / np.abs(note).max(), 0.001, 0.1)


def guitar(pitch, held=0.4):
    return string(pitch, held, sustain=2.2, brightness=2400)


def lute(pitch, held=0.4):
    """Paired strings, one a little sharp."""
    return mix(*(0.55 * string(pitch * tuning, held, sustain=1.8, brightness=5000) for tuning in (1, 1.003)))


def bass(pitch, held):
    return string(pitch, held, sustain=2.6, brightness=600)


def flute(pitch, held=0.2):
    seconds = held + 0.06
    time = clock(seconds)
    vibrato = 0.005 * np.sin(2 * np.pi * 5.2 * time) * np.clip((time - 0.18) / 0.3, 0, 1)
    scoop = -0.012 * np.exp(-time / 0.025)
    body = tone(pitch * (1 + vibrato + scoop), seconds, (1, 0.24, 0.1, 0.025))
    air = 0.06 * breath(pitch, seconds, 200) + 0.02 * noise(seconds, 1500, 5000)
    return fade((body + air) * (0.75 + 0.25 * np.exp(-time / 0.5)), 0.04, 0.09)


def pad(pitch, held):
    voices = (tone(pitch * tuning, held + 0.4, (1, 0.35, 0.15, 0.06)) for tuning in (0.997, 1, 1.004))
    return fade(sum(voices) / 2, 0.35, 0.5)


def phrase(instrument, notes, gap=0.07):
    """Plays blank-separated notes, one every `gap` seconds."""
    return series(gap, [instrument(hz(note)) for note in notes.split()])


# Percussion


def low_drum():
    return mix(decay(tone([125, 82, 74, 72, 70, 70], 0.32, (1, 0.25))), 0.2 * puff(0.04, 150, 900))


def hand_drum(pitch=260):
    skin = ring(pitch, [(1, 1, 0.2), (1.59, 0.45, 0.12), (2.14, 0.3, 0.08), (2.65, 0.15, 0.05)])
    return mix(0.6 * skin, 0.3 * puff(0.03, 800, 3500))


def rim():
    return mix(0.6 * hand_drum(620), 0.45 * puff(0.05, 2000, 6000))


def shaker():
    return decay(noise(0.09, 4500, 8500), attack=0.012)


def finger_cymbal():
    return 0.5 * ring(2637, [(1, 1, 1.2), (1.004, 0.7, 1.1), (2.41, 0.4, 0.6), (3.8, 0.15, 0.3)])


# Materials


def knock(pitch, seconds=0.09):
    """Hollow wood."""
    return ring(pitch, [(1, 1, seconds), (2.3, 0.4, seconds / 2), (3.9, 0.15, seconds / 4)], attack=0.001)


def clang(pitch, seconds=0.4):
    """Struck metal."""
    modes = [(1, 1, 1), (1.51, 0.55, 0.8), (2.32, 0.4, 0.55), (3.41, 0.2, 0.3), (4.7, 0.1, 0.2)]
    return 0.5 * ring(pitch, [(ratio, level, seconds * share) for ratio, level, share in modes])


def thud(pitch, seconds=0.16):
    """Something soft and heavy. The overtones carry it on small speakers."""
    return decay(tone([pitch * 1.9, pitch, pitch * 0.8, pitch * 0.7], seconds, (1, 0.4, 0.15)))


def puff(seconds, low, high):
    return decay(noise(seconds, low, high))


def blip(pitch, seconds):
    return decay(tone(pitch, seconds, (1, 0.15)), attack=0.004)


def whoosh(pitch, seconds, peak=0.4):
    return swell(breath(pitch, seconds, 0.45 * np.mean(pitch)), peak)


def bubble():
    pitch = random.uniform(450, 1200)
    return blip([pitch, pitch * 1.8], 0.07)


def rubble(count, seconds):
    return scatter(count, seconds, lambda: mix(knock(random.uniform(350, 1300), 0.04), puff(0.03, 700, 3000)))


def sparkle(count, seconds):
    notes = ["C6", "E6", "G6", "A6", "C7", "D7", "E7"]
    return scatter(count, seconds, lambda: blip(hz(random.choice(notes)), 0.2))


def blast(seconds):
    return mix(thud(85, seconds * 0.7), puff(seconds, 80, 900), at(0.004, 0.4 * puff(seconds / 3, 700, 3000)))


# Flourishes


def fanfare(run_up, chord, gap):
    """A quick climb that lands on a strummed chord, its top note held by the flute."""
    landing = mix(
        0.4 * phrase(guitar, chord, 0.015),
        0.5 * phrase(chime, chord.split()[-1]),
        0.9 * flute(hz(chord.split()[-1]), 0.5),
        0.6 * low_drum(),
        0.2 * sparkle(9, 0.6),
    )
    return reverb(mix(phrase(marimba, run_up, gap), at(gap * len(run_up.split()), landing)), 0.5)
