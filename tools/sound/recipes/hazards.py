"""What every world throws at the team: impacts, water, trains, traps, enemies and the storm."""

from catalogue import FAINT, LOUD, MUSIC, NORMAL, SOFT, Sound
from instruments import blast, blip, bubble, clang, knock, puff, rubble, thud, whoosh
from synth import at, decay, flutter, mix, noise, random, reverb, scatter, series, swell, tone


def splash():
    spray = decay(noise(0.55, 700, 4200), 0.02)
    return mix(0.8 * blip([420, 170, 320], 0.16), spray, at(0.1, 0.35 * scatter(9, 0.45, bubble)))


def crumble():
    return mix(0.8 * thud(100, 0.3), 0.7 * puff(0.6, 120, 900), 0.5 * rubble(18, 0.55))


def spikes_out():
    return mix(0.6 * whoosh([1500, 3800], 0.09, 0.7), at(0.06, mix(clang(1480, 0.22), 0.6 * knock(330))))


def web():
    twang = decay(flutter(tone([210, 380, 300], 0.35, (1, 0.5, 0.3)), 26, 0.7))
    return mix(0.5 * puff(0.08, 1200, 4000), twang)


def squeak(pitch, seconds):
    return decay(tone(pitch, seconds, (1, 0.4, 0.2)), 0.012)


def enemy_death():
    return mix(thud(190), 0.6 * puff(0.22, 400, 2200), at(0.04, 0.7 * squeak([820, 700, 240], 0.32)))


def roll(seconds, high):
    """Low noise that surges unevenly. It can be looped."""
    surges = noise(seconds, 0.5, 5)
    return noise(seconds, 55, high) * (0.7 + 0.6 * surges)


def storm():
    seconds = 10
    howl = flutter(noise(seconds, 380, 520), 3 / seconds, 0.8)
    return roll(seconds, 220) + 0.35 * howl + 0.06 * flutter(noise(seconds, 900, 3500), 2 / seconds, 0.5)


def thunder():
    cracks = scatter(7, 0.3, lambda: puff(random.uniform(0.1, 0.25), 250, 2200))
    echo = at(0.5, 0.4 * swell(roll(1.8, 150), 0.25))
    return reverb(mix(0.4 * cracks, decay(roll(2.6, 260), 0.06), echo), 0.6)


def run_down():
    return mix(thud(140, 0.35), at(0.015, 0.5 * knock(310, 0.2)), 0.6 * puff(0.2, 300, 2200))


def shield_hit():
    return reverb(mix(clang(587, 0.5), 0.6 * blip([300, 520, 440], 0.2)), 0.3)


def sword_hit():
    return mix(clang(1175, 0.25), 0.7 * thud(200, 0.1), 0.6 * puff(0.05, 1500, 5000))


def prick():
    return mix(thud(170), 0.7 * clang(1661, 0.12), 0.6 * squeak([600, 1300], 0.18))


def storm_surge():
    return mix(swell(roll(0.9, 260), 0.25), 0.4 * whoosh([280, 620, 350], 0.8))


def storm_capture():
    return mix(0.7 * whoosh([300, 1300], 0.3, 0.8), at(0.2, mix(blast(0.8), thunder())))


FOLDER = "Run"
SOUNDS = [
    Sound("OBJ_RundownImpact", NORMAL, run_down),
    Sound("OBJ_ShieldImpact", NORMAL, shield_hit),
    Sound("OBJ_SwordImpact", NORMAL, sword_hit),
    Sound("OBJ_WaterImpact", NORMAL, splash),
    Sound("OBJ_TrainWarning", NORMAL, lambda: series(0.2, [clang(pitch, 0.5) for pitch in (988, 831) * 2])),
    Sound("OBJ_CrumbleWarning", SOFT, lambda: mix(rubble(7, 0.3), 0.4 * swell(roll(0.35, 400), 0.2))),
    Sound("OBJ_Crumble", NORMAL, crumble),
    Sound("OBJ_SpikesOut", SOFT, spikes_out),
    Sound("OBJ_SpikesIn", FAINT, lambda: mix(0.5 * whoosh([2600, 1000], 0.13), at(0.1, knock(280)))),
    Sound("OBJ_SpikesImpact", NORMAL, prick),
    Sound("OBJ_ProjectileImpact", SOFT, lambda: mix(thud(230, 0.1), 0.8 * puff(0.12, 600, 3000))),
    Sound("OBJ_WebTrap", NORMAL, web),
    Sound("OBJ_WebBreak", SOFT, lambda: mix(puff(0.05, 1500, 5000), blip([350, 950], 0.12))),
    Sound("ENM_Alert", NORMAL, lambda: series(0.09, [squeak([500, 620], 0.1), squeak([640, 990, 990], 0.2)])),
    Sound("ENM_Hop", FAINT, lambda: mix(squeak([190, 330], 0.1), 0.3 * puff(0.05, 500, 2000))),
    Sound("ENM_Shot", SOFT, lambda: mix(blip([750, 280], 0.13), 0.5 * whoosh([1900, 900], 0.18, 0.1))),
    Sound("ENM_Death", NORMAL, enemy_death),
    Sound("AMBIENT_Storm_Loop", MUSIC, storm, loops=True),
    Sound("OBJ_StormMove", SOFT, storm_surge),
    Sound("OBJ_StormThunder", NORMAL, thunder),
    Sound("OBJ_StormCapture", LOUD, storm_capture),
]
