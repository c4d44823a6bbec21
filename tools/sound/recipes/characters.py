"""The team: hops, landings, deaths, arrivals and abilities."""

from catalogue import FAINT, LOUD, NORMAL, SOFT, Sound
from instruments import (
    blast, blip, bubble, chime, clang, fanfare, knock, phrase, puff, rubble, sparkle, thud, whoosh,
)
from synth import at, decay, fade, flutter, mix, reverb, scatter, swell, tone


def hit():
    dizzy = decay(flutter(tone([700, 560, 260], 0.5, (1, 0.2)), 16, 0.6), 0.02)
    return mix(thud(150, 0.2), 0.7 * puff(0.07, 400, 2800), at(0.07, 0.6 * dizzy))


def fall():
    whistle = fade(decay(tone([1250, 1050, 700, 330], 1.1, (1, 0.1))), 0.04, 0.2)
    return reverb(mix(whistle, at(0.85, 0.2 * thud(90))), 0.5)


def gather():
    rising = flutter(tone([260, 1050], 0.5, (1, 0.3)), [10, 28], 0.6)
    return reverb(mix(swell(rising, 0.8), 0.3 * sparkle(5, 0.4)))


def appear():
    return reverb(mix(thud(220), 0.5 * puff(0.18, 600, 3500), 0.4 * sparkle(8, 0.25)), 0.3)


def hum(pitch, seconds, rate):
    """A field of force that comes up or dies down."""
    fifth = [1.5 * each for each in pitch]
    voices = mix(tone(pitch, seconds, (1, 0.4, 0.15)), 0.5 * tone(fifth, seconds))
    return reverb(swell(flutter(voices, rate, 0.5), 0.25), 0.3)


def slash():
    return mix(whoosh([900, 2800, 1400], 0.17, 0.35), at(0.05, 0.2 * clang(1760, 0.2)))


def water_walk():
    return reverb(mix(scatter(8, 0.35, bubble), at(0.1, 0.5 * phrase(chime, "D5 A5 D6", 0.09))), 0.4)


def step_on_wood():
    return mix(knock(290, 0.13), 0.5 * knock(430), 0.3 * puff(0.02, 800, 3000))


def step_on_stone():
    return mix(knock(760, 0.045), thud(190, 0.05), puff(0.03, 1500, 4500))


def throw():
    return mix(blip([1200, 500, 330], 0.22), 0.6 * whoosh([1800, 700], 0.3, 0.1))


FOLDER = "Run"
SOUNDS = [
    Sound("CHR_DefaultJump", FAINT, lambda: decay(tone([300, 480, 620], 0.11, (1, 0.2)), 0.012)),
    Sound("CHR_FootstepDirt", FAINT, lambda: mix(thud(150, 0.08), 0.7 * puff(0.07, 300, 1600))),
    Sound("CHR_FootstepSand", FAINT, lambda: mix(0.7 * thud(130, 0.07), 0.8 * puff(0.12, 900, 3600))),
    Sound("CHR_FootstepWood", SOFT, step_on_wood),
    Sound("CHR_FootstepStone", FAINT, step_on_stone),
    Sound("CHR_Bump", SOFT, lambda: mix(thud(170), 0.5 * knock(250), at(0.07, 0.3 * thud(200, 0.1)))),
    Sound("CHR_Hit", NORMAL, hit),
    Sound("CHR_Fall", NORMAL, fall),
    Sound("CHR_Respawn", NORMAL, lambda: reverb(mix(thud(140), 0.7 * phrase(chime, "C5 G5 C6", 0.06)), 0.3)),
    Sound("CHR_VisageBegin", SOFT, gather),
    Sound("CHR_VisageExplode", NORMAL, appear),
    Sound("CHR_VisageGo", SOFT, lambda: mix(whoosh([600, 2400], 0.35), 0.4 * swell(tone([520, 1570], 0.35)))),
    Sound("CHR_LevelWin", LOUD, lambda: fanfare("C5 E5 G5 C6", "C4 G4 C5 E6", 0.08)),
    Sound("CHR_AbilityShield", NORMAL, lambda: mix(hum([196, 392, 392, 392], 0.55, 14), 0.5 * clang(784))),
    Sound("CHR_AbilityMagnet", NORMAL, lambda: hum([165, 220, 440], 0.6, [8, 30])),
    Sound("CHR_AbilitySlow", NORMAL, lambda: hum([660, 300, 165, 130], 0.9, [24, 4])),
    Sound("CHR_AbilityWaterWalk", NORMAL, water_walk),
    Sound("CHR_AbilitySword", NORMAL, slash),
    Sound("CHR_AbilityBlast", NORMAL, lambda: mix(blast(0.45), at(0.06, 0.25 * rubble(8, 0.35)))),
    Sound("CHR_AbilityProjectile", NORMAL, throw),
    Sound("CHR_AbilityEnd", SOFT, lambda: hum([392, 370, 196], 0.35, 14)),
]
