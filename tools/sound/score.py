"""Turns written music into a stereo loop.

Music is in 4/4, with bars parted by "|" and lengths counted in eighth notes.

    melody    "E5 G5 C6:2 -:4"    a note or "-" for a rest, then its length unless that is 1
    chords    "C | Dm G"          the chords of a bar share it equally
    figure    "0:3 2 0+1+2:4"     one bar, written as a melody of chord tones: 0 is the root, 1 the third,
                                  2 the fifth, 3 the root an octave up, and so on; "+" strums
    rhythm    "X..x..x."          one bar of even steps: "X" is a stroke, "x" a soft one
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from synth import RATE, decibels, fold, hz, random, reverb, samples

BAR = 8
SECTION_BARS = 8  # Each part of a tune in the form A A B A.
STRUM_SECONDS = 0.012
RING_SECONDS = 4


@dataclass(frozen=True)
class Player:
    """An instrument's place in the mix: level in dB, and pan from -1 (left) to 1."""

    instrument: Callable
    level: float
    pan: float = 0


def read_notes(text):
    """Yields (start, length, name) for all but the rests."""
    for number, bar in enumerate(text.split("|")):
        position = 0
        for word in bar.split():
            name, _, length = word.partition(":")
            length = float(length or 1)
            if name != "-":
                yield number * BAR + position, length, name
            position += length
        if position != BAR:
            raise ValueError(f'the bar "{bar.strip()}" lasts {position:g} eighths, not {BAR}')


def chord_tone(chord, index, lowest):
    """The pitch of one tone of a major or minor ("Am") chord rooted in the octave from the note `lowest`."""
    above_lowest = round(12 * np.log2(hz(chord.rstrip("m") + "4") / hz(lowest))) % 12
    interval = (0, 3 if chord.endswith("m") else 4, 7)[index % 3]
    return hz(lowest) * 2 ** (index // 3 + (above_lowest + interval) / 12)


class Song:
    """A loop of some bars, onto which parts are played. `swing` delays off-beats by a share of an eighth."""

    def __init__(self, tempo, bars, swing=0):
        self.eighth = 30 / tempo
        self.swing = swing
        self.seconds = bars * BAR * self.eighth
        self.channels = np.zeros((2, samples(self.seconds + RING_SECONDS)))

    def melody(self, player, first_bar, text, octave=0, delay=0):
        """`delay` in eighths plays the line late, as an echo does; what it pushes past the end wraps round."""
        for start, length, note in read_notes(text):
            position = (first_bar * BAR + start + delay) % (self.seconds / self.eighth)
            self._note(player, position, length, hz(note) * 2**octave)

    def accompany(self, player, first_bar, chords, figure, lowest):
        for number, bar in enumerate(chords.split("|"), first_bar):
            names = bar.split()
            for start, length, tones in read_notes(figure):
                chord = names[int(start * len(names) / BAR)]
                for order, index in enumerate(tones.split("+")):
                    pitch = chord_tone(chord, int(index), lowest)
                    self._note(player, number * BAR + start, length, pitch, order * STRUM_SECONDS)

    def drum(self, player, bars, rhythm):
        for bar in bars:
            for step, stroke in enumerate(rhythm):
                if stroke != ".":
                    time = self._time((bar + step / len(rhythm)) * BAR)
                    self._place(player, time, player.instrument() * {"X": 1, "x": 0.45}[stroke])

    def render(self):
        return np.stack([fold(reverb(side, 0.55, 1.5), self.seconds) for side in self.channels], axis=1)

    def _time(self, position):
        return (position + self.swing * (1 - abs(position % 2 - 1))) * self.eighth

    def _note(self, player, position, length, pitch, delay=0):
        start = self._time(position)
        accent = 1 if position % 2 == 0 else 0.85
        held = self._time(position + length) - start
        self._place(player, start + delay, accent * player.instrument(pitch, held))

    def _place(self, player, time, signal):
        # No two strokes of a real player are alike in force or timing.
        gain = decibels(player.level + random.uniform(-1, 1))
        start = int((time + random.uniform(0, 0.005)) * RATE)
        angle = (player.pan + 1) * np.pi / 4
        sides = [gain * np.cos(angle), gain * np.sin(angle)]
        self.channels[:, start : start + len(signal)] += np.outer(sides, signal)


def play_aaba(song, verse, bridge, question, answer, pickup, second=None, last=None):
    """Plays a tune in the form A A B A onto a song of four sections: the verse to the question, the verse
    to the answer, the bridge and the verse to the answer again. `verse(song, bar, melody)` and
    `bridge(song, bar)` play a section from a bar; `second` and `last`, called with the song and the bar where
    that A starts, add parts over the second and the last A. `pickup` is a player and the notes of the final
    bar, which lead back to the start."""
    verse(song, 0, question)
    verse(song, SECTION_BARS, answer)
    if second:
        second(song, SECTION_BARS)
    bridge(song, 2 * SECTION_BARS)
    verse(song, 3 * SECTION_BARS, answer)
    if last:
        last(song, 3 * SECTION_BARS)
    player, notes = pickup
    song.melody(player, 4 * SECTION_BARS - 1, notes)
