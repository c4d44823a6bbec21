"""The creatures of the cold, each drawn for a view ("front", "side" or "rear") and a mood, as the desert's are.

The snowman throws straight ahead, the ice sprite aims its shards, the fox pup hunts the player, and the penguin
wanders and leaves slush.
"""

from enemies import eye, fangs, save_enemies, side_eye
from snow import ICE, RED, SLATE, SNOW
from svg import GOLD, INK, WHITE, dot, fade, group, line, lit, oval, pair, path, save

MAW = "#6E1F42"


def halo(x, y, radius, colour, strength=0.6):
    return dot(x, y, radius, fade("out", (0, colour, strength), (0.5, colour, strength * 0.4), (1, colour, 0)))


def snowman(view, mood):
    """A grumpy snowman with jagged icicle teeth and stick arms, who winds up and throws."""
    wind = 10 if mood == "attack" else 0

    def ball(y, r):
        return lit(dot(0, y, r, SNOW[0], ink=True), SNOW[3], depth=(3, 3))

    hat = [path("M-12 -58 L-10 -74 H10 L12 -58Z", SLATE[3], ink=True), path("M-16 -58 H16 V-54 H-16Z", SLATE[3], ink=True)]
    scarf = line("M-11 -40 Q0 -36 11 -40", RED, 5, ink=True)
    if view == "side":
        arm = line(f"M4 -32 L{16 - wind / 2} {-44 - wind} M{12 - wind / 2} {-40 - wind} L{18 - wind / 2} {-40 - wind}", "#7A5038", 3, ink=True)
        nose = path("M10 -49 L22 -47 L10 -44Z", "#FF8A3D", ink=True)
        brow = line("M0 -54 L8 -52", INK, 2.4)
        return [ball(-14, 16), line("M-4 -30 L-18 -40", "#7A5038", 3, ink=True), ball(-42, 13), scarf, hat, nose,
                side_eye(4, -48, 3.8, mood), brow, arm]
    if view == "rear":
        arms = pair(line(f"M10 -32 L22 {-42 - wind}", "#7A5038", 3, ink=True))
        return [ball(-14, 16), arms, ball(-42, 13), scarf, line("M6 -38 L10 -28", RED, 4, ink=True), hat]
    arms = pair(line(f"M10 -30 L24 {-40 - wind} M20 {-37 - wind} L26 {-36 - wind}", "#7A5038", 3, ink=True))
    teeth = [path(f"M{x - 2.6} -40 L{x} -35 L{x + 2.6} -40Z", ICE[1], ink=True) for x in (-5, 0, 5)]
    mouth = path("M-8 -41 Q0 -36 8 -41 Q0 -39 -8 -41Z", MAW, ink=True) if mood == "attack" else line("M-6 -40 Q0 -38 6 -40", INK, 2)
    return [ball(-14, 16), [dot(0, y, 2.2, INK) for y in (-20, -10)], arms, ball(-42, 13), scarf, mouth,
            teeth if mood == "attack" else [], path("M-2 -48 L8 -46 L-2 -44Z", "#FF8A3D", ink=True),
            pair(eye(5, -50, 3.8, mood)), hat]


def sprite(view, mood):
    """A spiky little spirit of ice that hovers over its drift and aims frozen shards."""
    flare = 4 if mood == "attack" else 0
    drift = lit(oval(0, 0, 20, 7, SNOW[0], ink=True), SNOW[3], depth=(2, 2))
    points = " ".join(
        f"L{x * (1 + flare / 40)} {y * (1 + flare / 40) - 30}"
        for x, y in ((0, -22), (6, -10), (20, -14), (12, -2), (22, 8), (8, 8), (6, 20), (0, 12), (-6, 20), (-8, 8), (-22, 8), (-12, -2), (-20, -14), (-6, -10))
    )
    body = lit(path("M" + points[1:] + "Z", ICE[1], ink=True), ICE[3], depth=(3, 3))
    core = [halo(0, -30, 26 + flare, ICE[1], 0.5), body, dot(-3, -34, 3, WHITE, opacity=0.9)]
    if view == "side":
        return [drift, core, side_eye(4, -30, 4.4, mood, ICE[0])]
    if view == "rear":
        return [drift, core, line("M-6 -26 L6 -34 M-6 -34 L6 -26", ICE[3], 1.8)]
    mouth = path("M-4 -23 Q0 -19 4 -23Z", "#2F6B9A", ink=True) if mood == "attack" else []
    return [drift, core, mouth, pair(eye(5, -31, 4.2, mood, ICE[0]))]


def fox(view, mood):
    """A fox pup with a bushy tail, pointed ears and bared fangs, who hunts the player one hop at a time."""
    fur, shade, cream = "#F28A3D", "#C9642A", "#FFF1DE"
    crouch = 4 if mood == "attack" else 0
    ears = pair(lit(path(f"M4 {-44 + crouch} L10 {-60 + crouch} L16 {-42 + crouch}Z", fur, ink=True), shade, path(f"M8 {-46 + crouch} L10 {-54 + crouch} L13 {-45 + crouch}Z", INK), depth=(1.5, 1.5)))
    legs = pair(line("M8 -8 V0", INK, 4))
    if view == "side":
        tail = lit(path("M-14 -14 Q-38 -18 -32 -38 Q-24 -30 -14 -24Z", fur, ink=True), shade, path("M-32 -38 Q-34 -30 -28 -30 Q-30 -34 -32 -38Z", cream), depth=(2, 2))
        body = lit(oval(-2, -16, 18, 12, fur, ink=True), shade, oval(2, -12, 9, 6, cream), depth=(3, 3))
        head = lit(path(f"M0 {-26 + crouch} Q2 {-46 + crouch} 16 {-42 + crouch} Q30 {-36 + crouch} 30 {-30 + crouch} Q24 {-24 + crouch} 8 {-24 + crouch}Z", fur, ink=True), shade,
                   path(f"M18 {-32 + crouch} Q28 {-32 + crouch} 30 {-30 + crouch} Q24 {-25 + crouch} 16 {-27 + crouch}Z", cream), depth=(2, 2))
        ear = lit(path(f"M6 {-40 + crouch} L10 {-56 + crouch} L16 {-40 + crouch}Z", fur, ink=True), shade, depth=(1.5, 1.5))
        teeth = mood == "attack" and fangs(24, -27 + crouch, 4)[1]
        return [tail, line("M-10 -8 V0 M8 -8 V0", INK, 4), body, ear, head, dot(30, -31 + crouch, 2.4, INK), teeth, side_eye(16, -36 + crouch, 4.4, mood)]
    tail = lit(path("M10 -12 Q34 -10 30 -32 Q22 -26 10 -20Z", fur, ink=True), shade, path("M30 -32 Q32 -24 26 -24Z", cream), depth=(2, 2))
    body = lit(oval(0, -16, 16, 13, fur, ink=True), shade, oval(0, -12, 8, 8, cream) if view == "front" else [], depth=(3, 3))
    head = lit(oval(0, -34 + crouch, 15, 12, fur, ink=True), shade, depth=(2, 2))
    if view == "rear":
        return [tail, legs, body, ears, head]
    muzzle = [oval(0, -29 + crouch, 8, 5, cream), dot(0, -31 + crouch, 2.4, INK)]
    teeth = fangs(2.4, -26 + crouch, 4) if mood == "attack" else []
    return [tail, legs, body, ears, head, muzzle, teeth, pair(eye(6, -37 + crouch, 4.4, mood))]


def penguin(view, mood):
    """A stout penguin with a spiky crest and a hooked beak, who waddles about and leaves slush behind."""
    coat, shade, belly = "#3F4770", "#2B3258", WHITE
    flap = 10 if mood == "attack" else 0
    crest = [path(f"M{x - 3} -50 L{x + tilt} -62 L{x + 3} -50Z", GOLD, ink=True) for x, tilt in ((-6, -4), (0, 0), (6, 4))]
    feet = pair(path("M3 -2 H14 L10 3 H4Z", "#FF9A3D", ink=True))
    wings = pair(lit(path(f"M14 -34 Q26 {-24 - flap} 24 {-10 - flap} Q18 -16 14 -16Z", coat, ink=True), shade, depth=(1.5, 1.5)))
    if view == "side":
        body = lit(path("M-14 0 Q-20 -30 -6 -48 Q8 -54 14 -40 Q20 -20 12 0Z", coat, ink=True), shade, path("M2 -4 Q14 -20 8 -40 Q16 -24 12 -4Z", belly), depth=(3, 3))
        beak = path("M12 -40 L26 -38 L22 -33 L12 -35Z", "#FF9A3D", ink=True)
        wing = lit(path(f"M-4 -34 Q-18 {-22 - flap} -16 {-8 - flap} Q-8 -14 -4 -18Z", coat, ink=True), shade, depth=(1.5, 1.5))
        return [line("M-2 0 H10", "#FF9A3D", 4, ink=True), body, crest, beak, side_eye(6, -42, 4, mood), wing]
    body = lit(oval(0, -24, 16, 24, coat, ink=True), shade, oval(0, -20, 10, 17, belly) if view == "front" else [], depth=(3, 3))
    if view == "rear":
        return [feet, wings, body, crest]
    beak = path("M-4 -38 H4 L0 -31Z", "#FF9A3D", ink=True)
    open_beak = mood == "attack" and path("M-3 -36 H3 L0 -33Z", MAW)
    return [feet, wings, body, crest, pair(eye(6, -42, 4, mood)), beak, open_beak]


def projectiles():
    save("Snow/Projectiles/iceball", [lit(dot(0, 0, 9, SNOW[0], ink=True), SNOW[3], dot(3, 2, 2.4, SNOW[2]), depth=(2, 2)), dot(-3, -3, 2.4, WHITE)])
    save("Snow/Projectiles/shard", [halo(0, 0, 20, ICE[1], 0.6), path("M-14 0 L0 -6 L14 0 L0 6Z", ICE[1], ink=True), path("M-10 0 L0 -4 L6 -1Z", WHITE, opacity=0.8)])
    save("Abilities/Field/snowball", [halo(0, 0, 22, ICE[0], 0.5), lit(dot(0, 0, 13, SNOW[0], ink=True), SNOW[3],
                                      [dot(x, y, 3, SNOW[2]) for x, y in ((4, 3), (-5, 5), (1, -6))], depth=(3, 3)), dot(-4, -5, 3, WHITE)])


def ability_icon():
    """Pim's ability: a snowball flying up and to the right, trailing powder."""
    streaks = []
    for offset, length in ((-10, 10), (0, 16), (10, 10)):
        x, y = -17 + offset * 0.7, 17 + offset * 0.7
        streaks.append(line(f"M{x} {y} L{x - length * 0.7} {y + length * 0.7}", ICE[2], 4, ink=True))
    ball = lit(dot(0, 0, 20, SNOW[0], ink=True), SNOW[3], [dot(x, y, 4.5, SNOW[2]) for x, y in ((7, 6), (-8, 8), (2, -9))], depth=(5, 5))
    icon = group("snowball", streaks, ball, dot(-7, -8, 4.5, WHITE), at=(8, -8))
    save("Abilities/snowball", icon, view=(-48, -48, 96, 96), note="Ability icon: throws a snowball. Generated by tools/art/generate.py.")


def generate():
    ability_icon()
    projectiles()
    save_enemies("Snow", shooters=(snowman, sprite), others=(fox, penguin))
