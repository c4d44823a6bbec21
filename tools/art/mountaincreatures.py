"""The creatures of the heights, each drawn for a view ("front", "side" or "rear") and a mood, as the desert's are.

The idol spits stones straight ahead, the eagle aims its pine cones, the kid butts after the player, and the marmot
wanders and kicks up loose scree.
"""

from enemies import eye, save_enemies, side_eye
from mountain import GRANITE, MOSS, SUNSET
from svg import CREAM, GOLD, INK, WHITE, dot, glow, line, lit, oval, pair, path, save

MAW = "#4A2A3E"


def idol(view, mood):
    """A weathered stone ram's head on a plinth, moss on its brow, that grinds its jaw open and spits a stone."""
    stone, shade = "#A49BB0", GRANITE[2]
    gape = 4 if mood == "attack" else 0
    plinth = lit(path("M-22 0 L-18 -12 H18 L22 0Z", GRANITE[1], ink=True), GRANITE[3], depth=(2, 2))

    def curl(side):
        data = f"M{side * 12} -40 Q{side * 30} -48 {side * 28} -30 Q{side * 26} -20 {side * 16} -24 Q{side * 22} -30 {side * 16} -32Z"
        return lit(path(data, "#C2BCD0", ink=True), shade, depth=(2, 2))

    if view == "side":
        head = lit(path(f"M-14 -12 Q-18 -44 0 -46 Q20 -46 26 {-28 + gape} Q28 -16 18 -12Z", stone, ink=True), shade,
                   oval(-2, -42, 10, 4, MOSS[0]), depth=(3, 3))
        mouth = path(f"M14 {-20 - gape / 2} L27 {-22 - gape} L26 {-14 + gape / 2} L16 -14Z", MAW, ink=True) if gape else line("M16 -18 H25", INK, 2)
        glint = glow(10, -32, 8, SUNSET[2], 0.8) if mood == "attack" else []
        return [plinth, head, mouth, curl(-1), glint, side_eye(8, -32, 4.6, mood, "#FFE3A3")]
    if view == "rear":
        head = lit(oval(0, -28, 18, 18, stone, ink=True), shade, oval(0, -42, 12, 5, MOSS[0]),
                   line("M-10 -26 Q0 -22 10 -26", GRANITE[3], 2), depth=(3, 3))
        return [plinth, pair(curl(1)), head]
    head = lit(path("M-18 -14 Q-22 -46 0 -46 Q22 -46 18 -14 Q0 -8 -18 -14Z", stone, ink=True), shade,
               oval(0, -43, 12, 4, MOSS[0]), depth=(3, 3))
    mouth = (dot(0, -18, 5 + gape / 2, MAW, ink=True) if gape else line("M-7 -18 H7", INK, 2))
    return [plinth, pair(curl(1)), head, mouth, pair(eye(7, -32, 4.6, mood, "#FFE3A3"))]


def eagle(view, mood):
    """A golden eagle on a rock that turns to the player, spreads its wings and flings a pine cone."""
    feather, shade, head_white = "#A2683E", "#7A4A2C", "#FFF6E3"
    spread = 10 if mood == "attack" else 0
    perch = lit(oval(0, -2, 22, 8, GRANITE[0], ink=True), GRANITE[2], depth=(2, 2))
    beak = "#FFC845"

    def wing(side):
        data = (f"M{side * 8} -34 Q{side * (24 + spread)} {-44 - spread} {side * (30 + spread)} {-20 - spread / 2}"
                f" Q{side * (22 + spread / 2)} -14 {side * 10} -12Z")
        return lit(path(data, feather, ink=True), shade,
                   line(f"M{side * 14} -20 L{side * (26 + spread)} {-22 - spread / 2}", "#C8905E", 1.8), depth=(2, 2))

    talons = pair(line("M5 -4 L6 0", GOLD, 3, ink=True))
    if view == "side":
        body = lit(path("M-14 -8 Q-18 -32 0 -38 Q14 -38 14 -20 Q12 -6 -14 -8Z", feather, ink=True), shade, depth=(3, 3))
        head = lit(dot(6, -44, 10, head_white, ink=True), "#E0D2B8", depth=(2, 2))
        hook = path("M14 -47 Q24 -46 22 -38 Q18 -42 13 -41Z", beak, ink=True)
        tail = path("M-14 -10 L-28 -2 L-24 -14Z", shade, ink=True)
        return [perch, tail, talons, body, wing(1) if spread else [], head, hook, side_eye(8, -46, 3.8, mood, GOLD)]
    body = lit(oval(0, -24, 14, 16, feather, ink=True), shade, oval(0, -18, 8, 9, "#C8905E") if view == "front" else [], depth=(3, 3))
    head = lit(dot(0, -44, 11, head_white, ink=True), "#E0D2B8", depth=(2, 2))
    if view == "rear":
        return [perch, wing(-1), wing(1), talons, body, head, path("M-8 -10 L0 0 L8 -10Z", shade, ink=True)]
    hook = path("M-4 -42 H4 L0 -32Z", beak, ink=True)
    return [perch, wing(-1), wing(1), talons, body, head, hook, pair(eye(5, -46, 3.8, mood, GOLD))]


def kid(view, mood):
    """A goat kid with stubby horns that hops after the player, one butt at a time."""
    coat, shade, spot = "#E8D6C0", "#C2A888", "#A07A58"
    duck = 4 if mood == "attack" else 0
    feet = pair(line("M6 -10 L7 0", "#7A5A40", 4, ink=True))
    horns = pair(path(f"M4 {-44 + duck} L8 {-54 + duck} L11 {-43 + duck}Z", "#8A7A6A", ink=True))
    ears = pair(path(f"M10 {-38 + duck} Q22 {-40 + duck} 20 {-34 + duck} Q14 {-32 + duck} 10 {-34 + duck}Z", coat, ink=True))
    if view == "side":
        body = lit(oval(-4, -18, 16, 11, coat, ink=True), shade, dot(-8, -20, 4, spot), depth=(3, 3))
        head = lit(path(f"M0 {-28 + duck} Q0 {-44 + duck} 12 {-44 + duck} Q24 {-40 + duck} 24 {-28 + duck} Q20 {-22 + duck} 8 {-24 + duck}Z",
                        coat, ink=True), shade, depth=(2, 2))
        return [line("M-14 -8 L-15 0 M-2 -8 L-1 0", "#7A5A40", 4, ink=True), body, path("M-20 -22 L-26 -28 L-18 -26Z", coat, ink=True),
                head, path(f"M6 {-44 + duck} L10 {-54 + duck} L13 {-43 + duck}Z", "#8A7A6A", ink=True), side_eye(14, -36 + duck, 4.4, mood)]
    body = lit(oval(0, -18, 14, 12, coat, ink=True), shade, depth=(3, 3))
    if view == "rear":
        return [feet, body, dot(0, -10, 3, CREAM), ears, lit(oval(0, -34 + duck, 12, 11, coat, ink=True), shade), horns]
    head = lit(oval(0, -34 + duck, 12, 11, coat, ink=True), shade, oval(0, -28 + duck, 6, 4, "#F6E8D6"), depth=(2, 2))
    return [feet, body, ears, head, horns, dot(0, -29 + duck, 2, INK), pair(eye(5, -37 + duck, 4.2, mood))]


def marmot(view, mood):
    """A plump marmot that waddles about, digs, and leaves loose scree behind it."""
    fur, shade, belly = "#B07A4E", "#8A5A38", "#E8C8A0"
    rear_up = 8 if mood == "attack" else 0
    paws = pair(oval(8, -2, 5, 3, "#6B4430", ink=True))
    if view == "side":
        body = lit(path(f"M-18 -2 Q-22 {-24 - rear_up} -2 {-30 - rear_up} Q14 {-32 - rear_up} 16 -14 Q16 0 -18 -2Z", fur, ink=True), shade,
                   oval(8, -12, 6, 8, belly), depth=(3, 3))
        head = lit(dot(10, -34 - rear_up, 10, fur, ink=True), shade, depth=(2, 2))
        snout = [oval(19, -32 - rear_up, 5, 4, belly, ink=True), dot(23, -33 - rear_up, 1.8, INK)]
        teeth = path(f"M18 {-28 - rear_up} H22 V{-24 - rear_up} H18Z", WHITE) if mood == "attack" else []
        return [path("M-18 -6 Q-30 -4 -28 -14 Z", shade, ink=True), body, head, snout, teeth,
                dot(4, -42 - rear_up, 3.4, fur, ink=True), side_eye(12, -37 - rear_up, 3.8, mood)]
    body = lit(oval(0, -16 - rear_up / 2, 17, 16 + rear_up / 2, fur, ink=True), shade,
               oval(0, -12, 10, 11, belly) if view == "front" else [], depth=(3, 3))
    head = lit(oval(0, -38 - rear_up, 12, 10, fur, ink=True), shade, depth=(2, 2))
    ears = pair(dot(9, -46 - rear_up, 3.4, fur, ink=True))
    if view == "rear":
        return [paws, body, ears, head, path("M-5 -2 Q0 8 5 -2Z", shade, ink=True)]
    muzzle = [oval(0, -33 - rear_up, 6, 4, belly, ink=True), dot(0, -35 - rear_up, 1.8, INK)]
    teeth = path(f"M-2 {-30 - rear_up} H2 V{-26 - rear_up} H-2Z", WHITE) if mood == "attack" else []
    return [paws, body, ears, head, muzzle, teeth, pair(eye(5, -41 - rear_up, 3.8, mood))]


def projectiles():
    save("Mountain/Projectiles/stone", [lit(path("M-9 -3 L-3 -8 L6 -6 L9 2 L2 8 L-7 5Z", "#C2BCD0", ink=True), GRANITE[2], depth=(2, 2)),
                                         line("M-12 0 H-20 M-11 5 H-17", CREAM, 2, opacity=0.8)])
    scales = [path(f"M{x - 3} {y} L{x} {y - 4} L{x + 3} {y}Z", "#C8905E") for x, y in ((-4, -2), (2, -4), (4, 3), (-2, 4))]
    save("Mountain/Projectiles/cone", [glow(0, 0, 16, SUNSET[1], 0.5), lit(oval(0, 0, 10, 7, "#8A5A38", ink=True), "#6B4430", scales, depth=(1.5, 1.5))])


def generate():
    projectiles()
    save_enemies("Mountain", shooters=(idol, eagle), others=(kid, marmot))
