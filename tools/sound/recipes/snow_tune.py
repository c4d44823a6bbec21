"""The snow's tune: a crisp, cosy tune in G, bells and a plucked bass under sleigh bells that jingle on the
off-beats, like a walk home through fresh snow to a warm fire, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import bass, chime, finger_cymbal, flute, guitar, low_drum, marimba, pad, rim, shaker
from score import Player, Song, play_aaba
from synth import lowpass, mix


def celesta(pitch, held=0):
    """A bell with a wooden heart: a chime over a soft marimba, bright but never sharp."""
    return mix(0.7 * chime(pitch), 0.6 * lowpass(marimba(pitch), 3000))


def sleigh_bells():
    return mix(shaker(), 0.5 * finger_cymbal())


A_START = """G5:2 B5 D6:2 B5 A5 G5 | E5:2 G5 B5 A5:4 | F#5:2 A5 C6:2 B5 A5 F#5 | G5 A5 B5:6 |
             G5:2 B5 D6:2 E6 D6 B5 | C6:2 B5 A5 G5:2 E5:2 |"""
A_QUESTION = A_START + "D5 E5 G5 A5 B5:2 A5 G5 | A5:4 -:2 D5 F#5"
A_ANSWER = A_START + "D5 G5 F#5 A5 G5:2 F#5 A5 | G5:5 -:3"
A_CHORDS = "G | C | D | G | G Em | C Am | D | D G"

B = """E6:2 D6 B5 C6:2 B5 A5 | B5:2 A5 G5 A5:4 | D6:2 C6 A5 B5:2 A5 G5 | A5 G5 F#5 G5 E5:4 |
       C6:2 B5 A5 B5:2 G5 E5 | A5:2 G5 F#5 G5:4 | E5 F#5 G5 A5 B5:2 C6 B5 | A5:6 -:2"""
B_CHORDS = "C | G | D | Em | Am | Em | C D | D"

LEAD = Player(celesta, -3, -0.15)
HIGH = Player(celesta, -16, 0.5)
FLUTE = Player(flute, -9, 0.25)
GUITAR = Player(guitar, -12, 0.35)
PAD = Player(pad, -23, -0.1)
BASS = Player(bass, -4)
LOW_DRUM = Player(low_drum, -1)
RIM = Player(rim, -5, -0.3)
BELLS = Player(sleigh_bells, -11, 0.45)


def play_drums(song, bar):
    song.drum(LOW_DRUM, range(bar, bar + 8), "X.......X.....x.")
    song.drum(RIM, range(bar, bar + 8), "....X.......X...")
    song.drum(BELLS, range(bar, bar + 8), "..x...x...x...x.")


def play_verse(song, bar, melody):
    song.melody(LEAD, bar, melody)
    song.melody(HIGH, bar, melody, octave=1, delay=2)
    song.accompany(PAD, bar, A_CHORDS, "0+1+2:8", lowest="B3")
    song.accompany(GUITAR, bar, A_CHORDS, "- 0 1 2 - 0 1 2", lowest="G3")
    song.accompany(BASS, bar, A_CHORDS, "0:2 2:2 0:2 2:2", lowest="D2")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(FLUTE, bar, B)
    song.melody(LEAD, bar, B, octave=-1)
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="B3")
    song.accompany(GUITAR, bar, B_CHORDS, "0 1 2 1 0 1 2 1", lowest="G3")
    song.accompany(BASS, bar, B_CHORDS, "0:3 0 2:2 1:2", lowest="D2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=112, bars=32, swing=0.15)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (LEAD, "-:5 D5 E5 F#5"),
              second=lambda song, bar: song.melody(FLUTE, bar, A_ANSWER, octave=-1))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Snow", MUSIC, tune, loops=True)]
