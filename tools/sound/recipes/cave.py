"""The cave's rumble and drips, its boulders, lava slabs and mine carts, its crystals and its creatures."""

from catalogue import AMBIENCE, FAINT, NORMAL, SOFT, Sound
from instruments import blip, bubble, chime, clang, knock, puff, rubble, thud, whoosh
from synth import (
    at, decay, flutter, lowpass, mix, noise, random, reverb, scatter, series, swell, swelling_bands, tone,
)


def rumble():
    """The cave's breath: deep bands of noise that swell and ebb, each a whole number of times in the loop."""
    seconds = 16
    bands = [(35, 120, 1, 1, 0.6), (120, 300, 0.45, 2, 0.8), (300, 700, 0.12, 3, 0.9)]
    return swelling_bands(seconds, bands)


def drip():
    """One drop into a pool far off, with the cave's long echo."""
    pitch = random.uniform(900, 1400)
    drop = mix(blip([pitch, pitch * 2.1], 0.05), 0.4 * blip([pitch * 0.6, pitch * 0.8], 0.12))
    return reverb(at(0.02, drop), 0.6, 1.8)


def grind(seconds):
    """Stone rolling over stone."""
    return flutter(lowpass(noise(seconds, 60, 900), 700), 11, 0.7)


def boulder_hit():
    return mix(thud(90, 0.3), 0.8 * rubble(6, 0.25), 0.4 * decay(grind(0.4)))


def slab_landing():
    return mix(knock(160, 0.14), 0.35 * puff(0.25, 200, 1500), 0.25 * scatter(4, 0.3, bubble))


def mine_cart():
    wheels = series(0.15, [mix(clang(random.uniform(380, 460), 0.12), knock(200, 0.05)) for _ in range(9)])
    horn = mix(*(tone([pitch, pitch * 0.97], 0.5, (1, 0.5, 0.3)) for pitch in (294, 370)))
    return mix(swell(mix(wheels, grind(1.5)), 0.3), 0.25 * swell(horn, 0.2))


def crystal_ring():
    return mix(0.6 * chime(random.uniform(1500, 1800)), 0.4 * chime(2400), thud(260, 0.06))


def crystal_break():
    shards = scatter(8, 0.3, lambda: chime(random.uniform(1800, 3200)))
    return mix(thud(200, 0.12), 0.5 * shards, puff(0.15, 2500, 7000))


def boing():
    """A soft mushroom that gives."""
    return mix(decay(tone([180, 320, 240], 0.3, (1, 0.3))), 0.3 * puff(0.08, 300, 1500))


def gulp(pitch):
    return mix(blip([pitch, pitch * 1.6, pitch * 0.8], 0.16), 0.4 * whoosh([pitch * 2, pitch * 4], 0.14, 0.2))


def collapse(cry):
    """A creature's last cry as it vanishes in a puff of grit."""
    return mix(thud(160), 0.6 * puff(0.3, 400, 2400), at(0.03, decay(cry, 0.01)))


def flaps(count, gap):
    return series(gap, [mix(puff(0.06, 300, 1600), 0.4 * thud(300, 0.05)) for _ in range(count)])


def squeak(pitch):
    return series(0.05, [blip([pitch * step, pitch * step * 1.3], 0.05) for step in (1, 1.2, 1.1)])


def pick_swing():
    return mix(whoosh([600, 1800], 0.18, 0.6), at(0.16, mix(clang(1200, 0.25), 0.8 * rubble(6, 0.25))))


FOLDER = "Cave"
SOUNDS = [
    Sound("AMBIENT_CaveRumble_Loop", AMBIENCE, rumble, loops=True),
    Sound("AMBIENT_CaveDrip", AMBIENCE + 6, drip),
    Sound("OBJ_BoulderImpact", NORMAL, boulder_hit),
    Sound("OBJ_SlabImpact", SOFT, slab_landing),
    Sound("OBJ_MineCartPass", NORMAL, mine_cart),
    Sound("OBJ_MineCartImpact", NORMAL, lambda: mix(thud(110, 0.25), clang(400, 0.4), 0.3 * rubble(5, 0.2))),
    Sound("OBJ_CrystalImpact", SOFT, crystal_ring),
    Sound("OBJ_CrystalBreak", NORMAL, crystal_break),
    Sound("OBJ_MushroomImpact", SOFT, boing),
    Sound("CHR_PickSwing", NORMAL, pick_swing),
    # The glow-worm, which shoots straight.
    Sound("ENM_GlowwormAlert", SOFT, lambda: swell(tone([400, 700, 650], 0.35, (1, 0.4, 0.1)), 0.4)),
    Sound("ENM_GlowwormShot", SOFT, lambda: gulp(500)),
    Sound("ENM_GlowwormDeath", NORMAL, lambda: collapse(tone([700, 500, 200], 0.45, (1, 0.3)))),
    # The salamander, which aims.
    Sound("ENM_SalamanderAlert", SOFT, lambda: mix(0.5 * puff(0.3, 1500, 5000), blip([250, 180], 0.2))),
    Sound("ENM_SalamanderShot", SOFT, lambda: mix(whoosh([700, 2200], 0.2, 0.3), 0.5 * puff(0.2, 2000, 6000))),
    Sound("ENM_SalamanderDeath", NORMAL, lambda: collapse(mix(tone([500, 160], 0.4), 0.4 * puff(0.3, 3000, 7000)))),
    # The bat, which hunts.
    Sound("ENM_BatAlert", SOFT, lambda: squeak(1900)),
    Sound("ENM_BatHop", FAINT, lambda: flaps(2, 0.07)),
    Sound("ENM_BatDeath", NORMAL, lambda: collapse(tone([2200, 900], 0.3))),
    # The crawler, which leaves silk.
    Sound("ENM_CrawlerAlert", SOFT, lambda: series(0.07, [blip([p, p * 0.8], 0.07) for p in (600, 750, 650)])),
    Sound("ENM_CrawlerHop", FAINT, lambda: series(0.025, [knock(random.uniform(700, 900), 0.03) for _ in range(6)])),
    Sound("ENM_CrawlerShot", SOFT, lambda: mix(0.6 * whoosh([1500, 3400], 0.22, 0.2), 0.4 * chime(2600))),
    Sound("ENM_CrawlerDeath", NORMAL, lambda: collapse(flutter(tone([900, 300], 0.4), 18))),
]
