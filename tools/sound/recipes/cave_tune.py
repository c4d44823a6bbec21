"""The cave's tune: a tiptoeing tune in D dorian that echoes off the walls, over a bouncy plucked bass and drips
that keep time, in the form A A B A."""

from catalogue import MUSIC, Sound
from instruments import bass, blip, chime, flute, hand_drum, low_drum, marimba, pad, rim, shaker
from score import Player, Song, play_aaba
from synth import fade, lowpass, mix, tone


def bottle(pitch, held=0.2):
    """A blown bottle: a flute with the brightness taken off, hollow and a little comic."""
    return lowpass(flute(pitch, held), 1800)


def drip():
    """A drop falling into a pool: a short blip that rises."""
    return mix(blip([1100, 2300], 0.06), 0.3 * blip([700, 900], 0.1))


def tuba(pitch, held):
    """The bass: a plucked string under a soft round tone, for a bounce that sounds like a big friendly step."""
    body = 0.35 * fade(tone(pitch, held + 0.05, (1, 0.5, 0.2)), 0.01, 0.08)
    return mix(bass(pitch, held), body)


A_START = """D5:2 F5 A5 G5:2 F5 E5 | D5 E5 F5 G5 A5:3 - |
             C5:2 E5 G5 F5:2 E5 D5 | E5 F5 E5 C5 D5:3 - |
             A4 D5 F5 A5 B5:2 A5 G5 | F5:2 G5 F5 E5 D5 C5:2 |"""
A_QUESTION = A_START + "D5 F5 A5 C6 B5:2 A5 G5 | A5:4 - A5 B5 C6"
A_ANSWER = A_START + "D5 F5 E5 C5 D5:2 E5 C5 | D5:5 -:3"
A_CHORDS = "Dm | Dm | C | C | Dm G | Dm Am | Dm G | Am"

B = """B5:2 A5 G5 A5:3 F5 | G5:2 F5 E5 F5:4 | A5:2 G5 F5 G5:3 E5 | F5 E5 D5 E5 C5:4 |
       D5:2 F5 A5 D6:3 C6 | B5:2 A5 G5 A5:4 | G5 A5 B5 C6 D6:2 C6 B5 | A5:6 -:2"""
B_CHORDS = "G | Dm | C | Am | Dm | G | C | A"

LEAD = Player(marimba, -3, -0.15)
ECHO = Player(marimba, -15, 0.55)
BOTTLE = Player(bottle, -8, 0.2)
BOTTLE_ECHO = Player(bottle, -19, -0.5)
BELLS = Player(chime, -17, 0.45)
PAD = Player(pad, -22, -0.1)
BASS = Player(tuba, -5)
LOW_DRUM = Player(low_drum, 0)
HAND_DRUM = Player(hand_drum, -3, 0.3)
RIM = Player(rim, -4, -0.35)
SHAKER = Player(shaker, -13, 0.5)
DRIP = Player(drip, -10, -0.55)
HIGH_DRIP = Player(drip, -14, 0.6)


def play_drums(song, bar):
    song.drum(LOW_DRUM, range(bar, bar + 8), "X.....x.X.......")
    song.drum(RIM, range(bar, bar + 8), "....X.......X..x")
    song.drum(HAND_DRUM, [bar + 3, bar + 7], "..........x.xXx.")
    song.drum(SHAKER, range(bar, bar + 8), "..x...x...x...xx")
    song.drum(DRIP, range(bar, bar + 8, 2), "......X.........")
    song.drum(HIGH_DRIP, range(bar + 1, bar + 8, 2), "...........X....")


def play_verse(song, bar, melody):
    song.melody(LEAD, bar, melody)
    song.melody(ECHO, bar, melody, delay=3)
    song.accompany(PAD, bar, A_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, A_CHORDS, "0:2 2:2 3:2 2:2", lowest="C2")
    play_drums(song, bar)


def play_bridge(song, bar):
    song.melody(BOTTLE, bar, B)
    song.melody(BOTTLE_ECHO, bar, B, delay=3)
    song.accompany(BELLS, bar, B_CHORDS, "- 2 - 4 - 2 3 -", lowest="C5")
    song.accompany(PAD, bar, B_CHORDS, "0+1+2:8", lowest="A3")
    song.accompany(BASS, bar, B_CHORDS, "0:3 0 2:2 1:2", lowest="C2")
    play_drums(song, bar)


def tune():
    song = Song(tempo=104, bars=32, swing=0.25)
    play_aaba(song, play_verse, play_bridge, A_QUESTION, A_ANSWER, (LEAD, "-:5 A4 B4 C5"),
              second=lambda song, bar: song.melody(BOTTLE, bar, A_ANSWER, octave=-1))
    return song.render()


FOLDER = "Music"
SOUNDS = [Sound("MUSIC_Cave", MUSIC, tune, loops=True)]
