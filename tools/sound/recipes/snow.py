"""The snow's wind and far-off bells, its sleds, floes and plough, its ice and pines, its creatures, and Pim's
snowballs."""

from catalogue import AMBIENCE, FAINT, NORMAL, SOFT, Sound
from instruments import blip, chime, clang, knock, puff, thud, whoosh
from synth import (
    at, decay, flutter, highpass, lowpass, mix, noise, random, reverb, scatter, series, swell, swelling_bands,
    tone,
)


def wind():
    """The cold wind over the snowfield: soft bands of noise that rise and fall, each a whole number of times in the
    loop, with a thin whistle high over them."""
    seconds = 16
    bands = [(80, 400, 0.6, 1, 0.7), (400, 1400, 0.35, 2, 0.8), (2500, 4200, 0.06, 3, 0.9)]
    return swelling_bands(seconds, bands)


def sleigh_bell():
    """A sleigh's bells somewhere across the valley."""
    pitch = random.uniform(2200, 2800)
    shakes = series(0.09, [mix(chime(pitch * random.uniform(0.98, 1.02)), 0.5 * chime(pitch * 1.5)) for _ in range(4)])
    return reverb(0.5 * shakes, 0.5, 1.4)


def crunch(seconds=0.12):
    """A foot or a runner pressing into snow."""
    return decay(flutter(lowpass(noise(seconds, 300, 5000), 3500), 60, 0.8))


def snow_thud():
    return mix(thud(140, 0.16), 0.8 * crunch(0.18), 0.3 * puff(0.2, 1500, 6000))


def sled_hit():
    return mix(knock(220, 0.12), snow_thud(), 0.4 * clang(900, 0.15))


def floe_landing():
    """A hop onto a floe: a hollow knock of ice and a slop of water under it."""
    return mix(knock(330, 0.12), 0.4 * chime(1700), 0.3 * lowpass(decay(noise(0.25, 100, 900)), 600))


def plough_pass():
    wheels = series(0.15, [mix(clang(random.uniform(360, 420), 0.1), knock(180, 0.05)) for _ in range(9)])
    horn = mix(*(tone([pitch, pitch * 0.98], 0.6, (1, 0.5, 0.3)) for pitch in (262, 330, 392)))
    scrape = flutter(highpass(noise(1.5, 1200, 7000), 1200), 8, 0.5)
    return mix(swell(mix(wheels, 0.4 * scrape), 0.3), 0.3 * swell(horn, 0.2))


def ice_ring():
    return mix(0.6 * chime(random.uniform(1300, 1600)), 0.4 * chime(2100), thud(240, 0.06))


def ice_break():
    shards = scatter(8, 0.3, lambda: chime(random.uniform(1600, 3000)))
    return mix(thud(180, 0.12), 0.5 * shards, puff(0.18, 2500, 7000))


def pine_shake():
    """A fir that sheds its snow when bumped."""
    return mix(0.6 * puff(0.35, 800, 5000), 0.5 * crunch(0.1), thud(200, 0.08))


def collapse(cry):
    """A creature's last cry as it vanishes in a puff of snow."""
    return mix(thud(160), 0.6 * puff(0.3, 800, 5000), at(0.03, decay(cry, 0.01)))


def throw():
    """Pim's arm swings and a snowball flies off."""
    return mix(whoosh([500, 1600], 0.2, 0.5), at(0.02, 0.5 * crunch(0.08)))


def burst():
    """A snowball bursting on whatever it meets."""
    return mix(0.8 * puff(0.25, 600, 6000), crunch(0.14), thud(220, 0.1))


FOLDER = "Snow"
SOUNDS = [
    Sound("AMBIENT_SnowWind_Loop", AMBIENCE, wind, loops=True),
    Sound("AMBIENT_SnowBells", AMBIENCE + 4, sleigh_bell),
    Sound("OBJ_SledImpact", NORMAL, sled_hit),
    Sound("OBJ_SnowThud", SOFT, snow_thud),
    Sound("OBJ_FloeImpact", SOFT, floe_landing),
    Sound("OBJ_PloughPass", NORMAL, plough_pass),
    Sound("OBJ_PloughImpact", NORMAL, lambda: mix(thud(110, 0.25), clang(380, 0.4), 0.4 * crunch(0.2))),
    Sound("OBJ_IceImpact", SOFT, ice_ring),
    Sound("OBJ_IceBreak", NORMAL, ice_break),
    Sound("OBJ_PineImpact", SOFT, pine_shake),
    Sound("CHR_SnowballThrow", NORMAL, throw),
    Sound("CHR_SnowballBurst", NORMAL, burst),
    # The snowman, which throws straight.
    Sound("ENM_SnowmanAlert", SOFT, lambda: mix(tone([220, 180, 200], 0.35, (1, 0.5, 0.2)), 0.3 * crunch(0.1))),
    Sound("ENM_SnowmanShot", SOFT, lambda: mix(whoosh([400, 1200], 0.18, 0.4), 0.4 * crunch(0.06))),
    Sound("ENM_SnowmanDeath", NORMAL, lambda: collapse(tone([300, 120], 0.4, (1, 0.4)))),
    # The ice sprite, which aims.
    Sound("ENM_SpriteAlert", SOFT, lambda: series(0.06, [chime(p) for p in (1800, 2400, 3000)])),
    Sound("ENM_SpriteShot", SOFT, lambda: mix(whoosh([1200, 3200], 0.2, 0.3), 0.4 * chime(2600))),
    Sound("ENM_SpriteDeath", NORMAL, lambda: collapse(ice_break())),
    # The fox pup, which hunts.
    Sound("ENM_FoxAlert", SOFT, lambda: series(0.08, [blip([p, p * 1.4, p * 0.9], 0.08) for p in (900, 1100)])),
    Sound("ENM_FoxHop", FAINT, lambda: mix(crunch(0.08), 0.3 * puff(0.06, 800, 3000))),
    Sound("ENM_FoxDeath", NORMAL, lambda: collapse(tone([1400, 600], 0.3))),
    # The penguin, which leaves slush.
    Sound("ENM_PenguinAlert", SOFT, lambda: series(0.07, [blip([p, p * 0.8], 0.08) for p in (500, 620, 540)])),
    Sound("ENM_PenguinHop", FAINT, lambda: series(0.06, [knock(random.uniform(400, 500), 0.04) for _ in range(2)])),
    Sound("ENM_PenguinSlush", SOFT, lambda: mix(lowpass(decay(noise(0.3, 100, 1500)), 900), 0.4 * crunch(0.12))),
    Sound("ENM_PenguinDeath", NORMAL, lambda: collapse(flutter(tone([700, 250], 0.4), 14))),
]
