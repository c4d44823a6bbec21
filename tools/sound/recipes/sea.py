"""The sea's waves and gulls, its crabs, turtles, planks and swordfish, and its creatures."""

from catalogue import AMBIENCE, FAINT, NORMAL, SOFT, Sound
from instruments import blip, bubble, knock, puff, rubble, thud, whoosh
from synth import at, breath, decay, flutter, mix, noise, random, scatter, series, swell, swelling_bands, tone


def waves():
    """Surf that breaks and draws back: bands of noise that rise and fall a whole number of times in the loop."""
    seconds = 16
    bands = [
        (90, 400, 0.9, 4, 0.85),
        (400, 1400, 0.6, 4, 0.95),
        (1400, 4000, 0.25, 8, 0.9),
        (4000, 8000, 0.05, 3, 0.6),
    ]
    return swelling_bands(seconds, bands)


def gull():
    """A gull's two laughing cries, far off."""

    def cry(top):
        return flutter(tone([top * 0.8, top, top * 0.7], 0.28, (1, 0.5, 0.3, 0.15)), 26, 0.5)

    return mix(swell(series(0.32, [cry(1300), cry(1180)]), 0.2), 0.1 * swell(noise(0.7, 2000, 5000)))


def slosh(seconds=0.3):
    return mix(puff(seconds, 300, 1800), 0.3 * scatter(4, seconds, bubble))


def clicks(count, gap, pitch):
    """Shell on shell: legs, pincers, plates."""
    return series(gap, [knock(pitch * random.uniform(0.85, 1.15), 0.03) for _ in range(count)])


def collapse(cry):
    """A creature's last cry as it vanishes in a splash."""
    return mix(thud(170), 0.6 * slosh(0.35), at(0.03, decay(cry, 0.01)))


def crab_hit():
    return mix(thud(140, 0.2), 0.7 * clicks(3, 0.03, 1400), 0.4 * knock(480))


def turtle_landing():
    return mix(thud(160, 0.14), 0.5 * knock(260, 0.1), 0.4 * slosh(0.25))


def plank_landing():
    return mix(knock(300, 0.15), 0.5 * knock(190, 0.12), 0.3 * slosh(0.2))


def swordfish_pass():
    """A rush of water that swells as the fish charges by, with a slap of its tail."""
    rush = swell(mix(noise(1.8, 200, 2500), 0.6 * breath([300, 900, 400], 1.8, 300)), 0.45)
    return mix(rush, at(1.1, 0.5 * mix(thud(120, 0.2), slosh(0.3))))


def spit(pitch):
    return mix(blip([pitch, pitch * 0.5], 0.1), 0.6 * whoosh([2400, 1100], 0.16, 0.1), 0.2 * bubble())


def swell_up():
    """A puffer drawing in water: a rising bubbly glug."""
    return mix(series(0.05, [blip([p, p * 1.4], 0.06) for p in (300, 380, 470, 580)]), 0.3 * puff(0.25, 400, 1500))


def squelch(pitch, seconds=0.25):
    return mix(decay(tone([pitch, pitch * 0.6], seconds, (1, 0.5, 0.2))), 0.4 * puff(seconds, 200, 1200))


FOLDER = "Sea"
SOUNDS = [
    Sound("AMBIENT_SeaWaves_Loop", AMBIENCE, waves, loops=True),
    Sound("AMBIENT_SeaGull", AMBIENCE + 4, gull),
    Sound("OBJ_CrabImpact", NORMAL, crab_hit),
    Sound("OBJ_TurtleImpact", SOFT, turtle_landing),
    Sound("OBJ_PlankImpact", SOFT, plank_landing),
    Sound("OBJ_SwordfishPass", NORMAL, swordfish_pass),
    Sound("OBJ_SwordfishImpact", NORMAL, lambda: mix(thud(100, 0.3), 0.8 * slosh(0.5), 0.4 * knock(700))),
    Sound("OBJ_CoralImpact", SOFT, lambda: mix(thud(200, 0.1), 0.5 * clicks(2, 0.03, 2100))),
    Sound("OBJ_CoralBreak", NORMAL, lambda: mix(thud(160, 0.2), 0.8 * rubble(9, 0.3), 0.3 * puff(0.1, 2000, 6000))),
    Sound("OBJ_SandcastleBreak", NORMAL, lambda: mix(thud(110, 0.25), puff(0.4, 200, 2500))),
    Sound("OBJ_SandbarWash", NORMAL, lambda: mix(swell(noise(0.7, 200, 2000), 0.3), 0.5 * slosh(0.5))),
    Sound("OBJ_GooTrap", SOFT, lambda: mix(squelch(260), at(0.08, 0.6 * squelch(180)))),
    # The fixed shooter.
    Sound("ENM_PufferAlert", SOFT, swell_up),
    Sound("ENM_PufferShot", SOFT, lambda: spit(1000)),
    Sound("ENM_PufferDeath", NORMAL, lambda: collapse(tone([700, 900, 200], 0.45, (1, 0.3)))),
    # The shooter that aims.
    Sound("ENM_OctopusAlert", SOFT, lambda: mix(squelch(330, 0.2), at(0.12, squelch(420, 0.2)))),
    Sound("ENM_OctopusShot", SOFT, lambda: mix(spit(480), 0.5 * squelch(200, 0.15))),
    Sound("ENM_OctopusDeath", NORMAL, lambda: collapse(flutter(tone([600, 250], 0.5), 14))),
    # The hunter.
    Sound("ENM_LobsterAlert", SOFT, lambda: mix(clicks(3, 0.07, 1200), at(0.2, clicks(2, 0.05, 900)))),
    Sound("ENM_LobsterHop", FAINT, lambda: clicks(3, 0.035, 900)),
    Sound("ENM_LobsterDeath", NORMAL, lambda: collapse(mix(clicks(4, 0.05, 800), 0.5 * tone([500, 160], 0.4)))),
    # The wanderer that leaves goo.
    Sound("ENM_JellyAlert", SOFT, lambda: series(0.07, [blip([p, p * 1.2], 0.08) for p in (700, 880, 1050)])),
    Sound("ENM_JellyHop", FAINT, lambda: squelch(300, 0.12)),
    Sound("ENM_JellyShot", SOFT, lambda: mix(squelch(220, 0.3), 0.3 * scatter(3, 0.2, bubble))),
    Sound("ENM_JellyDeath", NORMAL, lambda: collapse(flutter(tone([1100, 380], 0.4), 20))),
]
