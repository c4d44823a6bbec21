"""The desert's wind, traffic, scenery and creatures."""

from catalogue import AMBIENCE, FAINT, NORMAL, SOFT, Sound
from instruments import blip, bubble, clang, knock, puff, rubble, thud, whoosh
from synth import at, breath, decay, flutter, mix, noise, random, scatter, series, swell, swelling_bands, tone


def wind():
    """Bands of air that rise and fall at different paces, each a whole number of times in the loop."""
    seconds = 16
    bands = [
        (120, 350, 1, 1, 0.4),
        (400, 600, 0.7, 3, 0.85),
        (700, 950, 0.35, 2, 0.9),
        (2000, 5000, 0.07, 5, 0.7),
    ]
    return swelling_bands(seconds, bands)


def gust():
    return mix(swell(breath([380, 720, 640, 420], 2.6, 90), 0.4), 0.15 * swell(noise(2.6, 2000, 5000)))


def buzz(pitch, seconds, rate):
    return flutter(tone(pitch, seconds, (1, 0.7, 0.5, 0.3, 0.2, 0.1)), rate, 0.8)


def wheel():
    return mix(knock(random.uniform(200, 260)), 0.5 * clang(random.uniform(520, 640), 0.1))


def ore_train():
    clatter = series(0.17, [series(0.06, [wheel(), wheel()]) for _ in range(8)])
    whistle = mix(*(tone([pitch, pitch, pitch * 0.93], 0.55, (1, 0.3, 0.1)) for pitch in (440, 523, 659)))
    return mix(swell(mix(clatter, noise(1.5, 70, 500)), 0.3), 0.25 * swell(whistle, 0.2))


def clicks(count, gap, pitch):
    """Hard little legs or pincers."""
    return series(gap, [knock(pitch * random.uniform(0.85, 1.15), 0.03) for _ in range(count)])


def rattle(seconds):
    return flutter(noise(seconds, 2200, 5500), 30)


def spit(pitch):
    return mix(blip([pitch, pitch * 0.4], 0.1), 0.7 * whoosh([2800, 1300], 0.18, 0.1))


def collapse(cry):
    """A creature's last cry as it vanishes in a puff of sand."""
    return mix(thud(180), 0.6 * puff(0.3, 600, 2800), at(0.03, decay(cry, 0.01)))


def beetle_hit():
    return mix(thud(130, 0.22), 0.7 * knock(520), decay(buzz([240, 150], 0.4, 38)))


def raft_landing():
    return mix(knock(220, 0.16), 0.3 * puff(0.2, 600, 2500), 0.2 * scatter(3, 0.2, bubble))


def cactus_break():
    return mix(thud(210), puff(0.18, 700, 3500), 0.4 * clicks(5, 0.04, 1500))


def bristle():
    return mix(0.5 * clicks(4, 0.04, 1500), at(0.05, blip([330, 660, 700], 0.25)))


def snap_and_growl():
    return mix(clicks(2, 0.09, 1300), at(0.15, swell(buzz([200, 340], 0.22, 45))))


def sting():
    return mix(0.6 * whoosh([900, 2600], 0.1, 0.7), at(0.08, mix(knock(1200), thud(200))))


def chitter():
    return series(0.06, [blip([pitch, pitch * 1.3], 0.06) for pitch in (900, 1000, 1250)])


FOLDER = "Desert"
SOUNDS = [
    Sound("AMBIENT_DesertWind_Loop", AMBIENCE, wind, loops=True),
    Sound("AMBIENT_DesertGust", AMBIENCE + 4, gust),
    Sound("OBJ_BeetleImpact", NORMAL, beetle_hit),
    Sound("OBJ_RaftImpact", SOFT, raft_landing),
    Sound("OBJ_OreTrainPass", NORMAL, ore_train),
    Sound("OBJ_OreTrainImpact", NORMAL, lambda: mix(thud(100, 0.3), clang(330, 0.5), 0.3 * rubble(7, 0.3))),
    Sound("OBJ_CactusImpact", SOFT, lambda: mix(thud(190, 0.1), 0.4 * clicks(3, 0.03, 1900))),
    Sound("OBJ_CactusBreak", NORMAL, cactus_break),
    Sound("OBJ_RockBreak", NORMAL, lambda: mix(thud(120, 0.2), puff(0.12, 500, 3000), 0.6 * rubble(10, 0.3))),
    # The fixed shooter.
    Sound("ENM_CactusAlert", SOFT, bristle),
    Sound("ENM_CactusShot", SOFT, lambda: mix(spit(900), 0.5 * knock(600, 0.04))),
    Sound("ENM_CactusDeath", NORMAL, lambda: collapse(tone([620, 480, 180], 0.4, (1, 0.3)))),
    # The shooter that aims.
    Sound("ENM_SnakeAlert", SOFT, lambda: swell(rattle(0.5), 0.3)),
    Sound("ENM_SnakeShot", SOFT, lambda: mix(spit(520), 0.4 * puff(0.2, 3000, 6000))),
    Sound("ENM_SnakeDeath", NORMAL, lambda: collapse(mix(0.6 * rattle(0.5), 0.6 * tone([900, 300], 0.5)))),
    # The hunter.
    Sound("ENM_ScorpionAlert", SOFT, snap_and_growl),
    Sound("ENM_ScorpionHop", FAINT, lambda: clicks(4, 0.03, 1000)),
    Sound("ENM_ScorpionAttack", NORMAL, sting),
    Sound("ENM_ScorpionDeath", NORMAL, lambda: collapse(buzz([380, 130], 0.45, [45, 15]))),
    # The web spinner.
    Sound("ENM_SpiderAlert", SOFT, chitter),
    Sound("ENM_SpiderHop", FAINT, lambda: clicks(5, 0.022, 1500)),
    Sound("ENM_SpiderShot", SOFT, lambda: mix(0.6 * whoosh([1200, 3200], 0.2, 0.2), blip([300, 800], 0.15))),
    Sound("ENM_SpiderDeath", NORMAL, lambda: collapse(flutter(tone([1300, 420], 0.4), 24))),
]
