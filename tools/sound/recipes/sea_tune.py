"""The sea's tune: a sunny, lilting island song in D, swung so that it rocks like a boat, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import bass, chime, flute, guitar, hand_drum, low_drum, marimba, pad, rim, shaker
from score import Player, Song, play_aaba

A_START = """D5:2 F#5 A5:3 F#5:2 | G5 F#5 E5:2 D5:3 B4 | A4:2 D5 F#5:3 E5:2 | D5 E5 F#5:2 E5:4 |
             D5:2 F#5 A5:3 B5:2 | A5 G5 F#5:2 E5:3 D5 |"""
A_QUESTION = A_START + "B4:2 D5 G5:3 F#5:2 | E5:2 F#5 E5 A4:4"
A_ANSWER = A_START + "B4:2 D5 G5:2 F#5 E5:2 | D5:6 -:2"
A_CHORDS = "D | G D | D | A | D | G A | G | A D"

B = """B5:3 A5 F#5:2 D5:2 | G5:3 F#5 E5:4 | A5:3 G5 E5:2 C#5:2 | F#5:3 E5 D5:4 |
       B5:3 A5 F#5:2 D5:2 | G5:2 B5:2 A5:4 | G5 F#5 E5:2 A5:2 C#6:2 | D6:6 -:2"""
B_CHORDS = "Bm | G | A | D | Bm | G | Em A | D"

MARIMBA = Player(marimba, -1, -0.2)
HIGH_MARIMBA = Player(marimba, -12, 0.45)
FLUTE = Player(flute, -8, 0.2)
CHIME = Player(chime, -18, -0.4)
GUITAR = Player(guitar, -11, 0.35)
PAD = Player(pad, -24, 0.1)
BASS = Player(bass, -4)
LOW_DRUM = Player(low_drum, 0)
HAND_DRUM = Player(hand_drum, -3, 0.3)
RIM = Player(rim, -3, -0.3)
SHAKER = Player(shaker, -10, 0.5)


def play_drums(song, bar):
    song.drum(LOW_DRUM, range(bar, bar + 8), "X..x..X.")
    song.drum(RIM, range(bar, bar + 8), "....X.......X...")
    song.drum(HAND_DRUM, range(bar, bar + 8), "..x..x....x..xx.")
    song.drum(SHAKER, range(bar, bar + 8), "x.xXx.xXx.xXx.xX")


def play_verse(song, bar, melody):
    song.melody(MARIMBA, bar, melody)
    song.accompany(GUITAR, bar, A_CHORDS, "- 0+1+2 - 0+1+2 - 0+1+2 - 0+1+2", lowest="D3")
    song.accompany(BASS, bar, A_CHORDS, "0:3 2:3 3 2", lowest="C2")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(FLUTE, bar, B)
    song.accompany(HIGH_MARIMBA, bar, B_CHORDS, "0 1 2 1 3 2 1 2", lowest="D4")
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, B_CHORDS, "0:3 0:3 2:2", lowest="C2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=104, bars=32, swing=0.3)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (MARIMBA, "-:5 A4 B4 C#5"),
              second=lambda song, bar: song.melody(CHIME, bar, A_ANSWER, octave=1),
              last=lambda song, bar: song.melody(FLUTE, bar, A_ANSWER))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Sea", MUSIC, tune, loops=True)]
