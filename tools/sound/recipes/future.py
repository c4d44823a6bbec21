"""The future city's hum, its hover traffic, floating pads and maglev."""

from catalogue import AMBIENCE, NORMAL, SOFT, Sound
from instruments import bubble, chime, clang, knock, puff, thud
from synth import decay, flutter, mix, noise, scatter, series, swell, tone


def city():
    """A far-off electric hum under soft air; every band repeats a whole number of times in the loop."""
    seconds = 12
    hum = sum(level * tone(pitch, seconds, (1, 0.3)) for pitch, level in ((60, 0.25), (120, 0.12), (180, 0.05)))
    air = flutter(noise(seconds, 300, 900), 2 / seconds, 0.6)
    shimmer = 0.05 * flutter(noise(seconds, 3000, 6000), 3 / seconds, 0.8)
    return mix(hum, 0.6 * air, shimmer)


def fly_by():
    """A hover cart passing somewhere in the streets."""
    return mix(swell(tone([220, 260, 180], 1.6, (1, 0.4, 0.2)), 0.45), 0.4 * swell(noise(1.6, 500, 2500), 0.45))


def hover_hit():
    """Struck by a hover cart: a bump, a zap and a falling whine."""
    return mix(thud(140, 0.2), 0.6 * knock(700), decay(tone([880, 220], 0.35, (1, 0.5, 0.25))), 0.3 * puff(0.15, 2000, 6000))


def pad_landing():
    """Onto a floating pad: a hollow metal tap and a slosh of coolant."""
    return mix(knock(320, 0.14), 0.35 * clang(900, 0.15), 0.25 * puff(0.22, 500, 2200), 0.2 * scatter(3, 0.2, bubble))


def maglev_pass():
    """A rising electric whoosh with a two-tone chime."""
    rush = swell(mix(tone([90, 140, 110], 1.6, (1, 0.5, 0.3)), 0.8 * noise(1.6, 300, 3000)), 0.4)
    chimes = series(0.18, [chime(988), chime(784)])
    return mix(rush, 0.35 * chimes)


def maglev_hit():
    return mix(thud(100, 0.3), clang(420, 0.45), 0.5 * decay(tone([1200, 300], 0.4, (1, 0.4))))


FOLDER = "Future"
SOUNDS = [
    Sound("AMBIENT_FutureHum_Loop", AMBIENCE, city, loops=True),
    Sound("AMBIENT_FutureFlyBy", AMBIENCE + 4, fly_by),
    Sound("OBJ_HoverImpact", NORMAL, hover_hit),
    Sound("OBJ_PadImpact", SOFT, pad_landing),
    Sound("OBJ_MaglevPass", NORMAL, maglev_pass),
    Sound("OBJ_MaglevImpact", NORMAL, maglev_hit),
]
