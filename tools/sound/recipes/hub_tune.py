"""The hub's tune: an easy, lightly swung stroll in C major, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import bass, chime, flute, guitar, hand_drum, low_drum, marimba, pad, shaker
from score import Player, Song, play_aaba

A_START = """E5 G5 C6:2 G5 E5 G5:2 | A5:3 G5 E5:2 C5:2 | F5 A5 C6:2 A5 F5 A5:2 | G5:3 F5 D5:2 -:2 |
             E5 G5 C6:2 G5 E5 G5:2 | A5:2 C6 B5 A5:2 E5:2 |"""
A_QUESTION = A_START + "F5:2 A5 F5 E5:2 F5:2 | D5:4 -:2 C5 D5"
A_ANSWER = A_START + "F5 A5 F5 E5 D5:2 B4:2 | C5:5 -:3"
A_CHORDS = {A_QUESTION: "C | Am | F | G | C | Am | Dm | G", A_ANSWER: "C | Am | F | G | C | Am | Dm G | C"}
A_COUNTER = "-:4 E4:2 G4:2 | C5:4 A4:4 | A4:6 C5:2 | B4:6 -:2 | G4:4 C5:4 | C5:4 A4:4 | A4:4 G4:4 | E4:6 -:2"

B = """A5:4 G5 A5 C6:2 | B5:4 G5:2 D5:2 | G5:4 E5 G5 B5:2 | A5:6 -:2 |
       F5:3 E5 D5:2 A5:2 | Ab5:3 G5 F5:2 C5:2 | E5:2 G5:2 C6:2 E5:2 | D5:6 -:2"""
B_CHORDS = "F | G | Em | Am | Dm | Fm | C | G"

MARIMBA = Player(marimba, -1, -0.15)
FLUTE = Player(flute, -7.5, 0.15)
SECOND_FLUTE = Player(flute, -14, 0.3)
CHIME = Player(chime, -17, 0.4)
STRUMMED_GUITAR = Player(guitar, -11, 0.4)
PICKED_GUITAR = Player(guitar, -8, -0.4)
PAD = Player(pad, -23, -0.1)
BASS = Player(bass, -3)
LOW_DRUM = Player(low_drum, -1)
HAND_DRUM = Player(hand_drum, -1, -0.35)
SHAKER = Player(shaker, -7, 0.5)


def play_verse(song, bar, melody):
    chords = A_CHORDS[melody]
    song.melody(MARIMBA, bar, melody)
    song.accompany(STRUMMED_GUITAR, bar, chords, "-:2 0+1+2 0+1+2 -:2 0+1+2:2", lowest="F3")
    song.accompany(BASS, bar, chords, "0:3 0 2:2 0 -", lowest="C2")
    song.drum(LOW_DRUM, range(bar, bar + 8), "X...x...")
    song.drum(HAND_DRUM, range(bar, bar + 7), "..X...Xx")
    song.drum(HAND_DRUM, [bar + 7], "..X.xxXX")


def play_bridge(song, bar):
    song.melody(FLUTE, bar, B)
    song.accompany(PICKED_GUITAR, bar, B_CHORDS, "0 2 3 4:2 3 2 3", lowest="C3")
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, B_CHORDS, "0:6 2:2", lowest="C2")
    song.drum(LOW_DRUM, range(bar, bar + 8), "x.......")
    song.drum(HAND_DRUM, range(bar, bar + 8), "....x..x")


def play_counter(song, bar):
    song.melody(SECOND_FLUTE, bar, A_COUNTER)


def play_counter_and_chime(song, bar):
    play_counter(song, bar)
    song.melody(CHIME, bar, A_ANSWER, octave=1)


def tune():
    song = Song(tempo=108, bars=32, swing=0.2)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (MARIMBA, "-:5 G4 C5 D5"),
              second=play_counter, last=play_counter_and_chime)
    song.drum(SHAKER, range(32), "xxXxxxXx")
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Hub", MUSIC, tune, loops=True)]
