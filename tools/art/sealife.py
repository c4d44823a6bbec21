"""The sea's enemies, drawn as the desert's are: for a view ("front", "side" or "rear") and a mood ("idle",
"attack" or "death"), the side view looking right. Also their shots and the jellyfish's goo.
"""

import math

from enemies import MAW, eye, fangs, save_enemies, side_eye
from svg import CREAM, GOLD, INK, WHITE, dot, group, line, lit, oval, pair, path, save


def puffer(view, mood):
    """Sits in a tide pool, swells into a ball of spines and shoots one straight ahead."""
    skin, shade, belly = "#FFC94A", "#E89A2A", "#FFF1C2"
    puffed = mood == "attack"
    radius = 22 if puffed else 17
    pool = [oval(0, 0, 30, 10, "#1C9FB3", opacity=0.5), oval(0, -1, 26, 8, "#8FEDE4", ink=True)]
    spines = []
    count = 12 if puffed else 7
    for i in range(count):
        angle = math.radians(-170 + i * 160 / (count - 1))
        base = (radius * math.cos(angle), -radius + radius * math.sin(angle) - 4)
        tip = ((radius + 9) * math.cos(angle), -radius + (radius + 9) * math.sin(angle) - 4)
        spines.append(line(f"M{base[0]:.1f} {base[1]:.1f} L{tip[0]:.1f} {tip[1]:.1f}", CREAM, 2.6, ink=True))
    body = lit(dot(0, -radius - 4, radius, skin, ink=True), shade,
               oval(0, -8 - radius * 0.3, radius * 0.8, radius * 0.5, belly),
               [dot(x * radius / 17, y * radius / 17 - 4, 2, "#D98A2A") for x, y in ((-8, -26), (6, -30), (10, -20))],
               depth=(3, 3))
    fins = pair(path(f"M{radius - 2} -{radius} Q{radius + 10} -{radius + 8} {radius + 8} -{radius - 8}Z", "#FF9A5A", ink=True))
    if view == "rear":
        tail = path("M-8 -6 L0 -14 L8 -6 L0 2Z", "#FF9A5A", ink=True)
        return [pool, fins, spines, body, tail]
    if view == "side":
        lips = [oval(radius + 1, -radius - 2, 4 + puffed, 5 + puffed, "#FF7B8E", ink=True),
                oval(radius + 2, -radius - 2, 1.6, 2.6, MAW)]
        tail = path(f"M{-radius + 2} -{radius + 2} L{-radius - 12} -{radius + 10} V-{radius - 8}Z", "#FF9A5A", ink=True)
        return [pool, tail, spines, body, lips, side_eye(radius * 0.35, -radius - 10, 6.5, mood)]
    mouth = [dot(0, -radius + 2, 4 + puffed * 2, "#FF7B8E", ink=True), dot(0, -radius + 2, 1.8 + puffed, MAW)]
    return [pool, fins, spines, body, mouth, pair(eye(8, -radius - 10, 6.5, mood))]


def octopus(view, mood):
    """Lurks in a tide pool among rocks, rears up and squirts ink at the player's tile."""
    skin, shade, spots = "#F26DB5", "#C4448E", "#FFB3DC"
    rearing = mood == "attack"
    rise = 8 if rearing else 0
    pool = [oval(0, 0, 32, 11, "#1C9FB3", opacity=0.5), oval(0, -1, 28, 9, "#8FEDE4", ink=True)]
    rocks = [lit(oval(-24, -2, 10, 8, "#CFC3E0", ink=True), "#A898C6"), lit(oval(25, -1, 8, 6, "#CFC3E0", ink=True), "#A898C6")]
    arms = []
    for i, x in enumerate((-20, -9, 9, 20)):
        curl = 6 if i % 2 else -6
        data = f"M{x * 0.6} -12 Q{x} -4 {x + curl} -2 Q{x + curl * 1.6} -8 {x + curl * 0.9} -12"
        arms.append(line(data, skin, 6, ink=True))
    mantle = path(f"M-18 -12 Q-22 {-44 - rise} 0 {-48 - rise} Q22 {-44 - rise} 18 -12 Q0 -6 -18 -12Z", skin, ink=True)
    marks = [dot(x, y - rise, r, spots) for x, y, r in ((-8, -36, 3), (6, -40, 2.4), (10, -28, 2))]
    body = lit(mantle, shade, marks, depth=(3, 3))
    if view == "rear":
        return [pool, arms, body, rocks]
    if view == "side":
        funnel = path(f"M10 {-18 - rise} L{24 + rise} {-22 - rise} V{-12 - rise} L10 {-12 - rise}Z", shade, ink=True)
        return [pool, arms, funnel, body, side_eye(6, -30 - rise, 6, mood, GOLD), rocks]
    mouth = (
        [oval(0, -16 - rise, 5, 4, MAW, ink=True), fangs(2.5, -19 - rise, 3)]
        if rearing
        else line(f"M-4 {-17 - rise} Q0 {-14 - rise} 4 {-17 - rise}", INK, 1.8)
    )
    return [pool, arms, body, mouth, pair(eye(7, -30 - rise, 6, mood, GOLD)), rocks]


def lobster(view, mood):
    """Marches after the player hop by hop and pinches on contact."""
    shell, shade, shine = "#4E6FE8", "#3550B8", "#A8BCFF"
    lift = 8 if mood == "attack" else 0

    def claw(x, y, turn):
        pincer = path("M0 10 Q-14 6 -10 -8 Q-8 -14 -3 -15 L0 -4 L6 -13 Q17 2 0 10Z", shell, ink=True)
        return group("claw", lit(pincer, shade, depth=(2, 2)), at=(x, y - lift), turn=turn)

    def body(*details):
        return lit(oval(0, -18, 17, 15, shell, ink=True), shade, line("M-10 -26 Q-6 -30 0 -30", shine, 2.6), details)

    antennae = pair(line(f"M5 -30 Q14 -48 {24 + lift} -56", "#FF7B6E", 2))
    if view == "side":
        legs = line("M-8 -6 L-14 0 M0 -5 L-3 1 M8 -5 L8 1", INK, 3)
        tail = [lit(oval(x, -12 - i, 9 - i, 7 - i * 0.5, shell, ink=True), shade, depth=(2, 2))
                for i, x in enumerate((-18, -28, -36))]
        fan = path("M-40 -10 L-52 -20 L-50 -4 L-52 8Z", "#8AA0F5", ink=True)
        antenna = line(f"M14 -28 Q28 -44 {40 + lift} -46", "#FF7B6E", 2)
        return [legs, fan, tail, antenna, claw(26, -22, 55), body(), claw(22, -8, 85), side_eye(10, -24, 6, mood)]
    legs = pair(line("M12 -8 L20 -4 L22 1 M8 -5 L13 -1 V2", INK, 3))
    arms = pair(line(f"M12 -16 L22 {-18 - lift}", shell, 4, ink=True), claw(26, -25, 18))
    if view == "rear":
        plates = line("M-14 -22 Q0 -16 14 -22 M-14 -14 Q0 -8 14 -14", shade, 1.8)
        fan = path("M-12 -2 L0 8 L12 -2 L0 -6Z", "#8AA0F5", ink=True)
        return [legs, antennae, arms, body(plates), fan]
    mouth = [path("M-5 -12 Q0 -14 5 -12 Q0 -5 -5 -12Z", MAW), fangs(2.5, -12.6, 3)]
    return [legs, antennae, arms, body(mouth), pair(eye(7, -22, 5.8, mood))]


def jelly(view, mood):
    """Drifts about at random on the wet sand, stinging by touch and leaving puddles of goo."""
    bell, shade, glow = "#B79CFF", "#8A6AE8", "#EFE6FF"
    stretch = 1.15 if mood == "attack" else 1
    tendrils = [
        line(f"M{x} -12 Q{x + 5} -4 {x - 2} 2 Q{x - 6} 6 {x + 1} 10", "#D6C4FF", 2.6, ink=True)
        for x in (-14, -5, 5, 14)
    ]
    dome = path(f"M-22 -12 Q-24 {-40 * stretch} 0 {-42 * stretch} Q24 {-40 * stretch} 22 -12 Q11 -7 0 -11 Q-11 -7 -22 -12Z",
                bell, ink=True)
    body = lit(dome, shade, oval(0, -22 * stretch, 12, 8, glow, opacity=0.7),
               [dot(x, -30 * stretch, 2.2, "#FF9ED6") for x in (-9, 0, 9)], depth=(3, 3))
    shine = line(f"M-14 {-28 * stretch} Q-10 {-36 * stretch} -2 {-37 * stretch}", WHITE, 2.4)
    if view == "rear":
        return [tendrils, body, shine]
    if view == "side":
        return [tendrils, body, shine, side_eye(10, -24 * stretch, 5, mood)]
    mouth = line("M-4 -18 Q0 -15 4 -18", INK, 1.8)
    return [tendrils, body, shine, mouth, pair(eye(7, -24 * stretch, 5, mood))]


def shots():
    spine = group(
        "spine",
        line("M-30 0 H-14", "#FFF1C2", 3, opacity=0.7),
        path("M-16 -4 L16 0 L-16 4 Q-19 0 -16 -4Z", CREAM, ink=True),
        dot(-14, 0, 3.4, "#FFC94A", ink=True),
    )
    save("Sea/Projectiles/spine", spine, note="The puffer's spine, flying right.")
    ink = group(
        "ink",
        dot(-22, 0, 3, "#3B2C70", opacity=0.6),
        dot(-14, 3, 4, "#3B2C70", opacity=0.75),
        lit(path("M-10 0 Q-10 -11 2 -11 Q14 -10 14 0 Q14 10 2 11 Q-10 11 -10 0Z", "#4A3A8C", ink=True), "#2E2260"),
        dot(0, -4, 2.6, "#9C8CE0"),
    )
    save("Sea/Projectiles/ink", ink, note="The octopus's ink, flying right.")
    goo = [
        path("M-32 4 Q-36 -12 -18 -16 Q-8 -26 8 -20 Q28 -22 32 -6 Q38 10 20 14 Q4 22 -12 16 Q-34 18 -32 4Z", "#C9B6FF",
             ink=True, opacity=0.85),
        path("M-20 0 Q-20 -8 -10 -10 Q0 -14 10 -10", WHITE, opacity=0.6),
        dot(14, -4, 3.4, WHITE, opacity=0.7),
        dot(-14, 8, 2.4, "#8A6AE8"),
        dot(6, 8, 2, "#8A6AE8"),
    ]
    save("Sea/Pieces/goo", goo, note="The goo that a jellyfish leaves; also drawn over a stuck traveller.")


def generate():
    save_enemies("Sea", shooters=(puffer, octopus), others=(lobster, jelly))
    shots()
