"""Things to collect, and the powerups that some of them give."""

from catalogue import FAINT, NORMAL, SOFT, Sound
from instruments import blast, blip, chime, clang, knock, marimba, phrase, puff, rubble, sparkle, thud, whoosh
from synth import at, decay, flutter, fold, mix, reverb, ring, series, swell, tone


def glass(pitch):
    return ring(pitch, [(1, 1, 0.3), (2.01, 0.2, 0.2), (2.76, 0.12, 0.1)])


def ticket():
    return mix(series(0.04, [0.5 * puff(0.04, 1500, 5000)] * 2), at(0.05, phrase(marimba, "A5 D6", 0.07)))


def powerup():
    return reverb(mix(phrase(marimba, "C5 E5 G5 C6 E6", 0.045), 0.3 * whoosh([600, 2600], 0.3, 0.7)), 0.3)


def shield():
    glow = mix(*(tone([pitch * 0.75, pitch, pitch, pitch], 0.5) for pitch in (392, 523.3, 659.3)))
    return reverb(mix(0.4 * swell(glow, 0.2), 0.6 * clang(1047)), 0.4)


def freeze():
    return reverb(mix(phrase(glass, "E7 D7 A6 E6 D6 A5", 0.06), 0.25 * whoosh([4000, 1500], 0.6, 0.15)), 0.6)


def leap():
    """The character crouches for 0.2 s before it springs."""
    spring = decay(flutter(tone([180, 480, 700, 820], 0.55, (1, 0.35, 0.1)), 22, 0.5), 0.01)
    crouch = 0.3 * swell(tone([300, 170], 0.2, (1, 0.4)))
    return mix(crouch, at(0.19, mix(spring, 0.3 * whoosh([600, 1900], 0.5))))


def clockwork():
    return fold(at(0.06, series(0.25, [knock(pitch, 0.07) for pitch in (1175, 880) * 2])), 1)


def star():
    return mix(phrase(chime, "A5 C6 E6", 0.055), at(0.15, 0.25 * sparkle(4, 0.2)))


def heavy_landing():
    return mix(thud(105, 0.3), 0.6 * puff(0.25, 200, 1500), 0.2 * rubble(4, 0.2))


FOLDER = "Run"
SOUNDS = [
    Sound("OBJ_PickupCrystal", SOFT, lambda: phrase(glass, "E6 A6", 0.05)),
    Sound("OBJ_PickupStar", NORMAL, star),
    Sound("OBJ_PickupTicket", NORMAL, ticket),
    Sound("OBJ_Powerup", NORMAL, powerup),
    Sound("OBJ_PowerupShield", NORMAL, shield),
    Sound("OBJ_PowerupFreeze", NORMAL, freeze),
    Sound("OBJ_PowerupBlast", NORMAL, lambda: reverb(mix(blast(0.7), at(0.1, 0.25 * rubble(12, 0.5))), 0.3)),
    Sound("OBJ_PowerupEnd", SOFT, lambda: mix(phrase(marimba, "A5 E5 C5"), 0.3 * blip([700, 260], 0.3))),
    Sound("pp_bigjump_1", NORMAL, leap),
    Sound("pp_bigjump_2", NORMAL, heavy_landing),
    Sound("pp_unstop_clock", FAINT - 3, clockwork, loops=True),
    Sound("pp_unstop_clock_end", NORMAL, lambda: series(0.055, [clang(1319, 0.15)] * 4 + [clang(1319, 0.7)])),
]
