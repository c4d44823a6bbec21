"""The desert's tune: a brisk caravan dance on E with a flat second, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import (
    bass, finger_cymbal, flute, guitar, hand_drum, low_drum, lute, marimba, pad, rim, shaker,
)
from score import Player, Song, play_aaba

A_START = """E4:2 G#4 A4 B4:2 C5 B4 | A4 G#4 A4 B4 G#4:2 E4:2 |
             F4:2 A4 B4 C5:2 D5 C5 | B4 C5:.5 B4:.5 A4 G#4 B4:3 - |
             D5:2 F5 E5 D5 C5 D5:2 | C5:2 E5 D5 C5 B4 A4:2 |"""
A_QUESTION = A_START + "A4 C5 A4 F4 A4:2 G#4 A4 | B4:4 - A4 G#4 F4"
A_ANSWER = A_START + "A4 C5 B4 A4 F4:2 G#4 F4 | E4:5 -:3"
A_CHORDS = "E | E | F | E | Dm | Am | F | E"

B = """E5:2 A5:3 B5 C6:2 | B5:3 A5 G5:2 D5:2 | F5:2 A5:3 G5 F5:2 | E5 F5:.5 E5:.5 D5 E5:4 - |
       G5:2 C6:3 D6 E6:2 | D6:3 C6 A5:2 F5:2 | A5:2 C6 B5 A5:2 F5:2 | G#5:6 -:2"""
B_CHORDS = "Am | G | F | E | C | Dm | F | E"

LUTE = Player(lute, 0, -0.15)
PICKED_LUTE = Player(lute, -8, -0.4)
FLUTE = Player(flute, -7, 0.15)
SECOND_FLUTE = Player(flute, -14, 0.3)
MARIMBA = Player(marimba, -15, 0.45)
GUITAR = Player(guitar, -12, 0.35)
PAD = Player(pad, -23, 0.1)
BASS = Player(bass, -4)
LOW_DRUM = Player(low_drum, 1)
HAND_DRUM = Player(hand_drum, -1, 0.3)
RIM = Player(rim, -1, -0.3)
SHAKER = Player(shaker, -9, 0.55)
CYMBAL = Player(finger_cymbal, -15, -0.55)


def play_drums(song, bar):
    song.drum(LOW_DRUM, range(bar, bar + 8), "X...X...")
    song.drum(RIM, range(bar, bar + 7), "..X...X...x.X.xx")
    song.drum(RIM, [bar + 7], "..X...X.X.xxX...")
    song.drum(HAND_DRUM, [bar + 3, bar + 7], "..........x..xXX")
    song.drum(SHAKER, range(bar, bar + 8), "x.Xxx.Xxx.Xxx.Xx")
    song.drum(CYMBAL, [bar, bar + 4], "X")


def play_verse(song, bar, melody):
    song.melody(LUTE, bar, melody)
    song.accompany(GUITAR, bar, A_CHORDS, "- 0+1+2 - 0+1+2 -:2 0+1+2:2", lowest="D3")
    song.accompany(BASS, bar, A_CHORDS, "0:3 2 0:2 3 2", lowest="C2")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(FLUTE, bar, B)
    song.accompany(PICKED_LUTE, bar, B_CHORDS, "0 2 3 0 2 4 3 2", lowest="C3")
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, B_CHORDS, "0:3 0:3 2:2", lowest="C2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=120, bars=32)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (LUTE, "-:5 B3 C4 D4"),
              second=lambda song, bar: song.accompany(MARIMBA, bar, A_CHORDS, "- 2 3 - 2 3 4 2", lowest="C4"),
              last=lambda song, bar: song.melody(SECOND_FLUTE, bar, A_ANSWER, octave=1))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Desert", MUSIC, tune, loops=True)]
