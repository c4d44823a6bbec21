"""The creatures of the dark, each drawn for a view ("front", "side" or "rear") and a mood, as the desert's are.

The glow-worm spits straight ahead, the salamander aims its embers, the bat flaps after the player, and the
crawler wanders and leaves glowing silk.
"""

from cave import COAL, LAVA, TEAL
from enemies import eye, fangs, save_enemies, side_eye
from svg import GOLD, INK, WHITE, dot, glow, group, line, lit, oval, pair, path, save

MAW = "#6E1F42"


def glowworm(view, mood):
    """Rears out of its burrow; its lamp swells before it spits a glob of light."""
    skin, shade, belly = "#C98BD8", "#9B5FB4", "#F3D6F7"
    puff = 3 if mood == "attack" else 0
    burrow = [lit(oval(0, 0, 24, 9, COAL[0], ink=True), COAL[2], depth=(2, 3)), oval(0, -1, 17, 5, COAL[3])]

    def segment(x, y, r):
        return lit(dot(x, y, r, skin, ink=True), shade, depth=(2.5, 2.5))

    def lamp(x, y):
        r = 6 + puff
        return [
            line(f"M{x - 3} {y + 8} Q{x - 6} {y + 2} {x} {y}", INK, 2),
            glow(x, y, 18 + 3 * puff, TEAL[1], 0.7),
            dot(x, y, r, TEAL[1], ink=True),
            dot(x - 1.5, y - 1.5, r * 0.4, TEAL[0]),
        ]

    if view == "side":
        body = [segment(-8, -8, 10), segment(-2, -20, 10.5), segment(6, -30, 11 + puff / 2)]
        snout = [oval(16 + puff, -29, 5, 6 + puff, "#FF9ACB", ink=True), oval(17 + puff, -29, 2.2, 3 + puff, MAW)]
        return [burrow, body, snout, lamp(2, -52), side_eye(8, -34, 5.4, mood)]
    if view == "rear":
        bands = [line(f"M{-9 + i} {y} Q0 {y + 4} {9 - i} {y}", shade, 2) for i, y in ((0, -14), (1, -26))]
        return [burrow, segment(0, -8, 11), segment(0, -20, 11), segment(0, -32, 12 + puff / 2), bands, lamp(0, -54)]
    mouth = [dot(0, -28, 4.5 + puff / 2, "#FF9ACB", ink=True), dot(0, -28, 2 + puff / 2, MAW)]
    belly_marks = [oval(0, -9, 6, 3, belly), oval(0, -20, 6.5, 3, belly)]
    return [burrow, segment(0, -8, 11), segment(0, -20, 11), belly_marks, segment(0, -33, 12.5 + puff / 2), mouth,
            pair(eye(6, -38, 4.8, mood)), lamp(0, -56)]


def salamander(view, mood):
    """Sits up on a warm stone and aims the embers that smoulder in its back."""
    skin, shade, belly = "#FF8A4C", "#D9582E", "#FFE0A0"
    rising = 4 if mood == "attack" else 0
    stone = lit(oval(0, -1, 22, 8, COAL[0], ink=True), COAL[2], depth=(2, 2))
    spots = lambda *at: [dot(x, y, 2.8, LAVA[0]) for x, y in at]  # noqa: E731

    def leg(x):
        return path(f"M{x - 5} 0 Q{x - 6} -9 {x} -10 Q{x + 6} -9 {x + 6} 0Z", skin, ink=True)

    if view == "side":
        tail = line("M-10 -6 Q-28 -4 -26 -16 Q-25 -22 -18 -20", skin, 7, ink=True)
        body = lit(path(f"M-14 -4 Q-16 {-26 - rising} 2 {-32 - rising} Q14 {-34 - rising} 14 -20 Q14 -4 -14 -4Z", skin, ink=True),
                   shade, spots((-6, -20), (2, -28 - rising), (-9, -12)), oval(8, -12, 6, 8, belly), depth=(3, 3))
        head = lit(path(f"M0 {-32 - rising} Q2 {-44 - rising} 14 {-44 - rising} Q28 {-42 - rising} 28 {-35 - rising} Q26 {-30 - rising} 12 {-30 - rising}Z", skin, ink=True), shade, depth=(2, 2))
        jaw = mood == "attack" and path(f"M14 {-31 - rising} L28 {-34 - rising} L26 {-27 - rising}Z", MAW, ink=True)
        return [stone, tail, leg(-8), body, leg(8), head, jaw, side_eye(13, -40 - rising, 5, mood, GOLD)]
    if view == "rear":
        tail = line("M0 -6 Q14 -2 16 8", skin, 7, ink=True)
        body = lit(oval(0, -18 - rising / 2, 15, 16 + rising / 2, skin, ink=True), shade,
                   spots((-6, -22), (5, -16), (0, -28 - rising), (-4, -10)), depth=(3, 3))
        head = lit(oval(0, -38 - rising, 12, 9, skin, ink=True), shade, depth=(2, 2))
        return [stone, pair(leg(10)), tail, body, head]
    body = lit(oval(0, -18 - rising / 2, 15, 16 + rising / 2, skin, ink=True), shade,
               oval(0, -14, 9, 11, belly), spots((-11, -22), (11, -22)), depth=(3, 3))
    head = lit(oval(0, -38 - rising, 14, 10, skin, ink=True), shade, depth=(2, 2))
    mouth = (path(f"M-6 {-34 - rising} Q0 {-29 - rising} 6 {-34 - rising}Z", MAW, ink=True)
             if mood == "attack" else line(f"M-5 {-34 - rising} Q0 {-32 - rising} 5 {-34 - rising}", INK, 1.8))
    return [stone, pair(leg(10)), body, head, mouth, pair(eye(6.5, -41 - rising, 4.8, mood, GOLD))]


def bat(view, mood):
    """A round bat that flaps after the player, one hop at a time."""
    fur, shade, wing, membrane = "#8A76C8", "#6652A6", "#5C4A92", "#A48EDC"
    raised = 10 if mood == "attack" else 0

    def wing_shape(side):
        tip = f"{side * 34} {-38 - raised}"
        data = (f"M{side * 8} -26 Q{side * 20} {-44 - raised} {tip} Q{side * 30} {-26 - raised / 2} {side * 34} -18"
                f" Q{side * 26} -22 {side * 24} -14 Q{side * 16} -20 {side * 8} -14Z")
        return lit(path(data, wing, ink=True), "#433672",
                   line(f"M{side * 10} -22 L{side * 30} {-34 - raised} M{side * 12} -19 L{side * 26} -18", membrane, 1.6), depth=(2, 2))

    ears = pair(path("M5 -40 L10 -52 L14 -38Z", fur, ink=True))
    feet = pair(line("M5 -6 L6 0", INK, 2.4))
    if view == "side":
        body = lit(oval(0, -24, 14, 15, fur, ink=True), shade, depth=(3, 3))
        snout = dot(13, -24, 4, "#BEB0EC", ink=True)
        far = group("far-wing", wing_shape(-1), at=(6, -2), scale=(0.7, 1))
        return [far, feet, body, path("M-2 -38 L2 -52 L8 -37Z", fur, ink=True), snout, fangs(11, -21, 3)[1],
                side_eye(6, -28, 5, mood), wing_shape(1)]
    body = lit(oval(0, -24, 15, 15, fur, ink=True), shade, oval(0, -20, 8, 8, "#BEB0EC") if view == "front" else [], depth=(3, 3))
    if view == "rear":
        return [wing_shape(-1), wing_shape(1), feet, ears, body, line("M-6 -32 Q0 -28 6 -32", shade, 2)]
    mouth = [path("M-4 -19 Q0 -15 4 -19Z", MAW), fangs(2.2, -19, 3)]
    return [wing_shape(-1), wing_shape(1), feet, ears, body, mouth, pair(eye(6, -27, 5, mood))]


def crawler(view, mood):
    """A plump grub with many short legs, lit by its feelers, that spins silk wherever it has been."""
    skin, shade, stripe = "#7FD6A8", "#4FA883", "#C2F2D6"
    lift = 8 if mood == "attack" else 0

    def feeler(x, y, tip_x, tip_y):
        return [line(f"M{x} {y} Q{(x + tip_x) / 2} {tip_y + 6} {tip_x} {tip_y}", INK, 2),
                glow(tip_x, tip_y, 10, TEAL[1], 0.7), dot(tip_x, tip_y, 3.4, TEAL[0], ink=True)]

    def legs(xs):
        return [line(f"M{x} -6 L{x + 2} 0", INK, 2.6) for x in xs]

    if view == "side":
        rings = [lit(dot(x, -12 - (lift if i == 3 else 0) * 0.5, r, skin, ink=True), shade, oval(x, -17, r * 0.5, 2, stripe), depth=(2, 2))
                 for i, (x, r) in enumerate(((-20, 9), (-9, 11), (3, 12), (14, 12)))]
        head_y = -18 - lift
        return [legs((-22, -12, -2, 8)), rings, feeler(18, head_y - 10, 30, head_y - 24), feeler(12, head_y - 10, 16, head_y - 28),
                side_eye(19, head_y, 4.6, mood)]
    if view == "rear":
        rings = [lit(oval(0, y, r, r * 0.8, skin, ink=True), shade, line(f"M{-r * 0.6} {y - 2} Q0 {y + 1} {r * 0.6} {y - 2}", stripe, 2), depth=(2, 2))
                 for y, r in ((-8, 14), (-18, 13), (-28, 12))]
        return [pair(legs((10, 14))), rings, pair(feeler(4, -36, 12, -52 - lift))]
    rings = [lit(oval(0, y, r, r * 0.8, skin, ink=True), shade, depth=(2, 2)) for y, r in ((-8, 14), (-18, 13))]
    face = lit(oval(0, -30 - lift / 2, 13, 11, skin, ink=True), shade, oval(0, -24 - lift / 2, 6, 3, stripe), depth=(2, 2))
    mouth = [path(f"M-4 {-25 - lift / 2} Q0 {-20 - lift / 2} 4 {-25 - lift / 2}Z", MAW)] if mood == "attack" else []
    return [pair(legs((10, 14))), rings, face, mouth, pair(eye(5.5, -32 - lift / 2, 4.6, mood)), pair(feeler(5, -38 - lift / 2, 13, -54 - lift))]


def projectiles():
    save("Cave/Projectiles/glob", [glow(0, 0, 20, TEAL[1], 0.7), path("M-12 0 Q-4 -8 8 -6 Q14 0 8 6 Q-4 8 -12 0Z", TEAL[1], ink=True), dot(4, -1, 3, TEAL[0])])
    save("Cave/Projectiles/ember", [glow(0, 0, 22, LAVA[1], 0.7), dot(0, 0, 8, LAVA[2], ink=True), dot(-1, -1, 4, LAVA[0]), dot(-2.4, -2.6, 1.6, WHITE)])


def generate():
    projectiles()
    save_enemies("Cave", shooters=(glowworm, salamander), others=(bat, crawler))
