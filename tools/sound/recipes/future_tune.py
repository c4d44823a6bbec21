"""The future city's tune: a bright, hopeful skip in D major over a pulsing synth bass, in the form A A B A."""

import numpy as np

from catalogue import MUSIC, Sound
from instruments import bass, chime, finger_cymbal, hand_drum, low_drum, marimba, pad, rim, shaker
from score import Player, Song, play_aaba
from synth import clock, fade, lowpass, mix, tone


def lead(pitch, held=0.2):
    """A soft square-ish synth voice with a touch of glide into each note."""
    seconds = held + 0.08
    time = clock(seconds)
    scoop = 1 - 0.02 * np.exp(-time / 0.02)
    body = tone(pitch * scoop, seconds, (1, 0, 0.3, 0, 0.14, 0, 0.06))
    return fade(lowpass(body, 5000) * (0.7 + 0.3 * np.exp(-time / 0.3)), 0.01, 0.08)


def pulse(pitch, held):
    """The synth bass: a plucked string doubled by a short rounded tone an octave up."""
    pluck = bass(pitch, held)
    click = 0.25 * fade(tone(pitch * 2, min(held, 0.2) + 0.05, (1, 0.4)), 0.005, 0.05)
    return mix(pluck, click)


A_START = """D5:2 F#5 A5 B5:2 A5 F#5 | E5 F#5 G5 A5 F#5:2 D5:2 |
             G5:2 B5 D6 C#6:2 B5 A5 | F#5 G5 F#5 E5 F#5:3 - |
             B4:2 D5 F#5 A5:2 G5 F#5 | G5:2 E5 F#5 G5 A5 B5:2 |"""
A_QUESTION = A_START + "A5 F#5 D5 E5 F#5:2 G5 F#5 | E5:4 - E5 F#5 G5"
A_ANSWER = A_START + "A5 G5 F#5 E5 D5:2 E5 C#5 | D5:5 -:3"
A_CHORDS = "D | A | G | D | Bm | Em | A | A"

B = """B5:2 D6:3 C#6 B5:2 | A5:3 F#5 A5:2 E5:2 | G5:2 B5:3 A5 G5:2 | F#5 G5 A5 F#5 E5:4 |
       B5:2 D6:3 E6 F#6:2 | E6:3 D6 C#6:2 A5:2 | B5:2 C#6 D6 E6:2 C#6:2 | A5:6 -:2"""
B_CHORDS = "G | D | Em | A | G | D | Em | A"

LEAD = Player(lead, -6, -0.1)
ECHO = Player(lead, -16, 0.45)
BELLS = Player(chime, -15, 0.4)
MARIMBA = Player(marimba, -12, -0.35)
PAD = Player(pad, -22, 0.05)
BASS = Player(pulse, -4)
KICK = Player(low_drum, 1)
CLAP = Player(hand_drum, -3, 0.15)
RIM = Player(rim, -3, -0.3)
SHAKER = Player(shaker, -8, 0.5)
CYMBAL = Player(finger_cymbal, -16, -0.5)


def play_drums(song, bar):
    song.drum(KICK, range(bar, bar + 8), "X...X...")
    song.drum(CLAP, range(bar, bar + 8), "....X.......X...")
    song.drum(RIM, [bar + 3, bar + 7], "..........x.XxXX")
    song.drum(SHAKER, range(bar, bar + 8), "x.X.x.X.x.X.x.Xx")
    song.drum(CYMBAL, [bar, bar + 4], "X")


def play_verse(song, bar, melody):
    song.melody(LEAD, bar, melody)
    song.accompany(MARIMBA, bar, A_CHORDS, "0 1 2 3 2 1 2 1", lowest="D4")
    song.accompany(BASS, bar, A_CHORDS, "0 0 3 0 0 0 3 0", lowest="D2")
    song.accompany(PAD, bar, A_CHORDS, "0+1+2:8", lowest="A3")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(LEAD, bar, B, octave=-1)
    song.melody(BELLS, bar, B)
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, B_CHORDS, "0:2 0 3 0:2 2 3", lowest="D2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=116, bars=32, swing=0.08)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (LEAD, "-:5 A4 B4 C#5"),
              second=lambda song, bar: song.melody(ECHO, bar, A_ANSWER, octave=-1),
              last=lambda song, bar: song.melody(BELLS, bar, A_ANSWER))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Future", MUSIC, tune, loops=True)]
