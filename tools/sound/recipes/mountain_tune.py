"""The mountain's tune: a wide, hopeful march in D major for the journey's last climb. Horns call over strummed
chords, a bass that strides, and drums that keep a steady climbing step, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import bass, chime, flute, guitar, hand_drum, low_drum, pad, rim, shaker
from score import Player, Song, play_aaba
from synth import fade, lowpass, mix, tone


def horn(pitch, held=0.3):
    """A mellow horn: a rounded tone that swells in, with a breath of flute on top."""
    body = fade(tone(pitch, held + 0.1, (1, 0.6, 0.35, 0.15)), 0.05, 0.12)
    return lowpass(mix(body, 0.25 * flute(pitch, held)), 2600)


A_START = """D5:2 F#5 A5 D6:3 C#6 | B5:2 A5 F#5 A5:4 |
             G5:2 B5 D6 E6:3 D6 | C#6 B5 A5 F#5 E5:4 |
             D5:2 F#5 A5 B5:2 A5 G5 | F#5:2 G5 F#5 E5 D5 E5:2 |"""
A_QUESTION = A_START + "F#5 A5 D6 E6 F#6:2 E6 D6 | E6:4 - A5 B5 C#6"
A_ANSWER = A_START + "F#5 A5 G5 E5 D5:2 E5 C#5 | D5:5 -:3"
A_CHORDS = "D | Bm | G | A | D G | D A | D G | A"

B = """B5:2 A5 G5 A5:3 F#5 | G5:2 F#5 E5 F#5:4 | A5:2 G5 F#5 G5:3 E5 | F#5 E5 D5 E5 C#5:4 |
       D5:2 F#5 A5 D6:3 C#6 | B5:2 A5 G5 A5:4 | G5 A5 B5 C#6 D6:2 E6 F#6 | E6:6 -:2"""
B_CHORDS = "G | D | Em | A | Bm | G | Em | A"

LEAD = Player(horn, -3, -0.1)
ECHO = Player(horn, -16, 0.5)
FLUTE = Player(flute, -9, 0.25)
GUITAR = Player(guitar, -11, -0.45)
BELLS = Player(chime, -18, 0.45)
PAD = Player(pad, -20, 0)
BASS = Player(bass, -5)
LOW_DRUM = Player(low_drum, -1)
HAND_DRUM = Player(hand_drum, -5, 0.3)
RIM = Player(rim, -6, -0.3)
SHAKER = Player(shaker, -14, 0.5)


def play_drums(song, bar):
    song.drum(LOW_DRUM, range(bar, bar + 8), "X.......X...x...")
    song.drum(RIM, range(bar, bar + 8), "....X.......X...")
    song.drum(HAND_DRUM, [bar + 3, bar + 7], "........x.x.XxX.")
    song.drum(SHAKER, range(bar, bar + 8), "x.x.x.x.x.x.x.xx")


def play_verse(song, bar, melody):
    song.melody(LEAD, bar, melody)
    song.melody(ECHO, bar, melody, delay=4)
    song.accompany(PAD, bar, A_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(GUITAR, bar, A_CHORDS, "0+1+2:2 1+2+3:2 0+1+2:2 1+2+3:2", lowest="D4")
    song.accompany(BASS, bar, A_CHORDS, "0:2 2:2 3:2 2:2", lowest="D2")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(FLUTE, bar, B)
    song.melody(ECHO, bar, B, delay=4)
    song.accompany(BELLS, bar, B_CHORDS, "- 2 - 4 - 2 3 -", lowest="D5")
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(GUITAR, bar, B_CHORDS, "0+1+2:4 1+2+3:4", lowest="D4")
    song.accompany(BASS, bar, B_CHORDS, "0:3 0 2:2 1:2", lowest="D2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=96, bars=32)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (LEAD, "-:5 A4 B4 C#5"),
              second=lambda song, bar: song.melody(FLUTE, bar, A_ANSWER, octave=-1))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Mountain", MUSIC, tune, loops=True)]
