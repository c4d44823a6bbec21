"""The mountain's wind and far-off cries, its rams and goats, cloud platforms and cable car, its bells and stones,
and its creatures."""

from catalogue import AMBIENCE, FAINT, NORMAL, SOFT, Sound
from instruments import blip, chime, clang, knock, puff, rubble, thud, whoosh
from synth import at, decay, flutter, lowpass, mix, noise, random, reverb, series, swell, swelling_bands, tone


def wind():
    """Wind over the pass: airy bands that rise and fall, each a whole number of times in the loop."""
    seconds = 16
    bands = [(80, 300, 0.5, 1, 0.7), (300, 900, 0.35, 2, 0.8), (900, 2400, 0.1, 3, 0.9)]
    return swelling_bands(seconds, bands)


def far_cry():
    """An eagle's cry from far across the valley, with the valley's echo."""
    pitch = random.uniform(1800, 2300)
    cry = tone([pitch, pitch * 1.25, pitch * 0.8], 0.45, (1, 0.4, 0.15))
    return reverb(at(0.02, swell(cry, 0.2)), 0.55, 1.6)


def hooves(count, pitch):
    return series(0.06, [knock(random.uniform(pitch * 0.9, pitch * 1.1), 0.04) for _ in range(count)])


def ram_butt():
    return mix(thud(120, 0.25), 0.7 * knock(420, 0.08), 0.3 * puff(0.2, 300, 1800))


def cloud_landing():
    """Stepping onto a cloud: a soft, airy give."""
    return mix(0.6 * puff(0.3, 200, 1400), 0.3 * decay(tone([260, 180], 0.25)))


def cable_car():
    hum = swell(mix(tone([110, 116], 1.6, (1, 0.5, 0.3)), 0.4 * lowpass(noise(1.6, 80, 600), 500)), 0.4)
    clacks = series(0.4, [mix(clang(random.uniform(500, 560), 0.15), knock(240, 0.05)) for _ in range(4)])
    return mix(hum, 0.5 * at(0.2, clacks))


def bell(pitch):
    return mix(0.7 * chime(pitch), 0.3 * chime(pitch * 2.76), thud(300, 0.05))


def stones_clack():
    return series(0.05, [knock(random.uniform(900, 1300), 0.05) for _ in range(3)])


def collapse(cry):
    """A creature's last cry as it vanishes in a puff of dust."""
    return mix(thud(160), 0.6 * puff(0.3, 400, 2400), at(0.03, decay(cry, 0.01)))


def grind():
    return flutter(lowpass(noise(0.35, 60, 900), 700), 14, 0.7)


FOLDER = "Mountain"
SOUNDS = [
    Sound("AMBIENT_MountainWind_Loop", AMBIENCE, wind, loops=True),
    Sound("AMBIENT_MountainCry", AMBIENCE + 6, far_cry),
    Sound("OBJ_RamImpact", NORMAL, ram_butt),
    Sound("OBJ_CloudImpact", SOFT, cloud_landing),
    Sound("OBJ_CableCarPass", NORMAL, cable_car),
    Sound("OBJ_CableCarImpact", NORMAL, lambda: mix(thud(110, 0.25), clang(520, 0.4), 0.3 * rubble(4, 0.2))),
    Sound("OBJ_GraniteImpact", SOFT, lambda: mix(thud(180, 0.12), 0.5 * knock(600, 0.06))),
    Sound("OBJ_CairnImpact", SOFT, stones_clack),
    Sound("OBJ_MountainPineImpact", SOFT, lambda: mix(knock(320, 0.08), 0.5 * puff(0.2, 1500, 5000))),
    Sound("OBJ_BellImpact", SOFT, lambda: bell(random.uniform(900, 1000))),
    Sound("OBJ_ScreeSlide", SOFT, lambda: mix(0.8 * rubble(7, 0.3), 0.3 * puff(0.3, 800, 3000))),
    # The idol, which spits straight.
    Sound("ENM_IdolAlert", SOFT, lambda: mix(decay(grind()), 0.3 * thud(90, 0.2))),
    Sound("ENM_IdolShot", SOFT, lambda: mix(knock(300, 0.06), 0.5 * whoosh([500, 1500], 0.18, 0.3))),
    Sound("ENM_IdolDeath", NORMAL, lambda: collapse(mix(rubble(6, 0.3), tone([300, 120], 0.3)))),
    # The eagle, which aims.
    Sound("ENM_EagleAlert", SOFT, lambda: swell(tone([1900, 2400, 1700], 0.3, (1, 0.4, 0.1)), 0.3)),
    Sound("ENM_EagleShot", SOFT, lambda: mix(0.6 * puff(0.15, 500, 2500), whoosh([800, 1800], 0.2, 0.3))),
    Sound("ENM_EagleDeath", NORMAL, lambda: collapse(tone([2000, 700], 0.35))),
    # The kid, which hunts.
    Sound("ENM_KidAlert", SOFT, lambda: flutter(tone([700, 820, 640], 0.35, (1, 0.5, 0.2)), 14, 0.6)),
    Sound("ENM_KidHop", FAINT, lambda: hooves(2, 900)),
    Sound("ENM_KidDeath", NORMAL, lambda: collapse(flutter(tone([800, 400], 0.35), 16))),
    # The marmot, which leaves scree.
    Sound("ENM_MarmotAlert", SOFT, lambda: blip([2600, 2400], 0.12)),
    Sound("ENM_MarmotHop", FAINT, lambda: series(0.04, [knock(random.uniform(500, 700), 0.04) for _ in range(3)])),
    Sound("ENM_MarmotShot", SOFT, lambda: 0.8 * rubble(5, 0.2)),
    Sound("ENM_MarmotDeath", NORMAL, lambda: collapse(blip([2200, 900], 0.25))),
]
