"""The desert's enemies. Each is drawn for a view ("front", "side" or "rear") and a mood.

A mood is "idle", "attack" or "death". The side view looks right.
"""

from svg import CREAM, GOLD, INK, WHITE, dot, group, inlaid, line, lit, mirror, oval, pair, path, save_set

MAW = "#6E1F42"
FACINGS = {"forward": "rear", "back": "front", "right": "side", "left": "side"}


def eye(x, y, radius, mood, white=WHITE, look=0):
    """An eye whose brow slopes down towards the left."""
    if mood == "death":
        marks = line("M-2.4 -2.4 L2.4 2.4 M2.4 -2.4 L-2.4 2.4", INK, 1.9)
    else:
        marks = [oval(look, 0.8, 2.1, 2.9, INK), path("M-7 -1 L7 -5.5 V-8 H-7Z", INK)]
    return group("eye", inlaid(dot(0, 0, 5.5, white, ink=True), marks), at=(x, y), scale=radius / 5.5)


def side_eye(x, y, radius, mood, white=WHITE):
    return mirror(eye(-x, y, radius, mood, white, look=-1.6))


def fangs(x, y, length):
    return pair(path(f"M{x - 1.8} {y} H{x + 1.8} L{x} {y + length}Z", WHITE))


def toad(view, mood):
    """Spits thorns straight ahead, after puffing itself up."""
    skin, shade, belly = "#F58A3C", "#CF5A30", "#FFE2A8"
    puff = 3 if mood == "attack" else 0
    thorn = path("M-5 0 L0 -12 L5 0Z", CREAM, ink=True)

    def thorns(*spots):
        return [group("thorn", thorn, at=(x, y - puff), turn=turn) for x, y, turn in spots]

    def body(*details):
        return lit(oval(0, -19 - puff / 2, 24 + puff, 18 + puff / 2, skin, ink=True), shade, details)

    def spots(*places):
        return [oval(x, y, 3.4, 2.6, "#A83E34") for x, y in places]

    def foot(x):
        return path(f"M{x - 7} 1 Q{x - 7} -8 {x} -8 Q{x + 7} -8 {x + 8} 1Z", skin, ink=True)

    haunches = pair(lit(oval(22, -8, 8, 9, skin, ink=True), shade))
    crown = thorns((-20, -27, -55), (0, -34, 0), (20, -27, 55))
    if view == "rear":
        ridge = [group("thorn", thorn, at=(0, y), scale=0.8) for y in (-22, -9)]
        lids = pair(dot(11, -35 - puff, 7, skin, ink=True))
        return [crown, lids, body(spots((-12, -24), (12, -24), (-10, -12), (10, -12))), ridge, haunches]
    if view == "side":
        snout = [
            path(f"M17 -24 L{30 + puff} {-27 - puff} V{-12 + puff} L17 -13Z", skin, ink=True),
            oval(30 + puff, -19.5, 4, 7.5 + puff, "#FF7B8E", ink=True),
            oval(30.6 + puff, -19.5, 1.8, 4 + puff, MAW),
        ]
        back = thorns((-21, -22, -70), (-14, -31, -38), (-3, -35, -10))
        trunk = body(oval(12, -4, 18, 11, belly), spots((-12, -26), (-3, -29), (-4, -20)))
        haunch = lit(oval(-12, -9, 11, 9, skin, ink=True), shade)
        return [back, snout, trunk, haunch, foot(-8), foot(13), side_eye(11, -33 - puff, 7, mood)]
    cheeks = puff and pair(lit(dot(17, -19, 8.5, "#FFB070", ink=True), skin, depth=(2, 2)))
    mouth = [dot(0, -19, 6 + puff / 2, "#FF7B8E", ink=True), dot(0, -19, 2.6 + puff / 2, MAW)]
    trunk = body(oval(0, -4, 17, 13, belly), spots((-17, -23), (17, -23)))
    return [crown, haunches, trunk, cheeks, mouth, pair(foot(11), eye(10.5, -33 - puff, 7, mood))]


def cobra(view, mood):
    """Lives in a pot and aims its venom."""
    skin, shade, belly = "#58C24E", "#2E9450", "#F4F0A0"
    striking = mood == "attack"
    zigzag = line("M-22 -9 L-15 -14 L-8 -7 L0 -13 L8 -7 L15 -14 L22 -9", CREAM, 2.6)
    pot = [
        lit(
            path("M-13 -22 Q-29 -10 -13 1 Q0 4 13 1 Q29 -10 13 -22Z", "#4A7BE0", ink=True), "#3355B4", zigzag
        ),
        oval(0, -22, 16, 5, "#86AEFA", ink=True),
        oval(0, -22, 11, 2.6, INK),
    ]
    spread = 31 if striking else 25
    hood = path(
        f"M-6 1 Q-5 -7 -10 -11 Q{-spread} -27 -10 -38 H10 Q{spread} -27 10 -11 Q5 -7 6 1Z", skin, ink=True
    )
    scales = [oval(0, -12, 7, 20, belly), line("M-5 -17 H5 M-5 -11 H5 M-4 -5 H4", "#C9B85A", 1.5)]
    tongue = line("M0 0 V6 L-2.5 9 M0 6 L2.5 9", "#FF4F6B", 1.8)
    if view == "rear":
        marks = [pair(dot(7, -22, 4.2, GOLD), dot(7, -22, 1.8, INK)), line("M-6 -17 Q0 -9 6 -17", GOLD, 2.4)]
        snake = [lit(oval(0, -38, 12, 9, skin, ink=True), shade), lit(hood, shade, marks)]
    elif view == "side":
        jaw = striking and path("M4 -34 L21 -33 L19 -24 Q8 -23 3 -29Z", MAW, ink=True)
        skull = lit(
            path("M-8 -36 Q-7 -47 6 -45 Q22 -42 23 -35 Q22 -30 6 -30 Q-8 -28 -8 -36Z", skin, True), shade
        )
        bite = (
            path("M15 -31 H19 L17 -25Z", WHITE)
            if striking
            else group("tongue", tongue, at=(23, -34), turn=-80)
        )
        neck = group("hood", lit(hood, shade, group("belly", scales, at=(7, 0))), scale=(0.8, 1))
        snake = [neck, jaw, skull, bite, side_eye(7, -40, 5.2, mood, GOLD)]
    else:
        maw = [oval(0, -28, 7, 6, MAW, ink=True), fangs(3.4, -32, 6)]
        bite = maw if striking else group("tongue", tongue, at=(0, -28))
        skull = lit(oval(0, -36, 13.5, 10, skin, ink=True), shade, depth=(2, 2))
        snake = [lit(hood, shade, scales), skull, bite, pair(eye(6.5, -38, 5.2, mood, GOLD))]
    lean = {"death": 38, "attack": 14 if view == "side" else 0}.get(mood, 0)
    return [pot, group("snake", snake, at=(0, -22), turn=lean, scale=0.92)]


def scorpion(view, mood):
    """Hunts the player hop by hop."""
    shell, shade, shine = "#E8405E", "#AE2A56", "#FF9A9E"
    lift = 9 if mood == "attack" else 0

    def bead(x, y, radius):
        return lit(dot(x, y, radius, shell, ink=True), shade, depth=(2, 2))

    def tail(*joints):
        x, y = joints[-1]
        barb = path("M-5 -3 Q3 -11 10 -3 Q14 3 11 11 Q8 5 3 5 Q-5 5 -5 -3Z", GOLD, ink=True)
        beads = [bead(x, y, 7 - i * 0.5) for i, (x, y) in enumerate(joints)]
        return [beads, group("sting", lit(barb, "#F0A92B", depth=(1, 2)), at=(x + 7, y - 2), turn=-4 * lift)]

    def claw(x, y, turn):
        pincer = path("M0 8 Q-12 5 -8 -7 Q-6 -12 -2 -13 L0 -3 L5 -11 Q14 2 0 8Z", shell, ink=True)
        return group("claw", lit(pincer, shade, depth=(2, 2)), at=(x, y - lift), turn=turn)

    def body(*details):
        gleam = line("M-12 -22 Q-9 -27 -3 -27.5", shine, 2.6)
        return lit(oval(0, -17, 19, 14.5, shell, ink=True), shade, gleam, details)

    if view == "side":
        legs = line("M-11 -8 L-18 -4 L-19 1 M-3 -6 L-8 -2 V2 M6 -6 L4 2", INK, 3)
        plates = line("M-9 -31 Q-14 -17 -9 -3 M-1 -32 Q-6 -17 -1 -2", shade, 1.8)
        stinger = tail((-19, -21), (-25, -30), (-25, -40), (-18, -48))
        return [legs, stinger, claw(28, -19, 50), body(plates), claw(25, -4, 85), side_eye(9, -22, 6, mood)]
    legs = pair(line("M14 -10 L23 -6 L25 0 M10 -6 L16 -3 V2", INK, 3))
    claws = pair(line(f"M14 -14 L25 {-14 - lift}", shell, 4, ink=True), claw(26, -21, 14))
    if view == "rear":
        plates = line("M-20 -20 Q0 -12 20 -20 M-20 -12 Q0 -4 20 -12", shade, 1.8)
        return [legs, claws, body(plates), tail((0, -9), (-4, -19), (-6, -30), (-5, -41))]
    mouth = [path("M-6 -12 Q0 -14 6 -12 Q0 -3 -6 -12Z", MAW), fangs(3, -12.6, 4)]
    return [legs, tail((-4, -31), (-9, -40), (-7, -50)), claws, body(mouth), pair(eye(7, -20, 5.8, mood))]


def spider(view, mood):
    """Wanders at random and leaves webs."""
    fur, shade, leg = "#8A5FE0", "#5E3FB0", "#6E4CC4"
    lift = 14 if mood == "attack" else 0

    def limb(knee, foot):
        data = f"M8 -14 L{knee[0]} {knee[1]} L{foot[0]} {foot[1]}"
        return [line(data, leg, 2.6, ink=True), dot(*knee, 2, "#FFB04A")]

    def abdomen(x, y):
        marks = [
            line(f"M{x - 8} {y + dy} L{x} {y + dy + 5} L{x + 8} {y + dy}", "#FFB04A", 3.2) for dy in (-11, -3)
        ]
        return lit(oval(x, y, 19, 17, fur, ink=True), shade, marks)

    def head(x, y):
        return lit(oval(x, y, 15, 12, "#A782F2", ink=True), fur, depth=(2.5, 2.5))

    def tusk(x):
        return path(f"M{x - 2.5} -7 H{x + 2.5} Q{x + 3} -1 {x - 1} 1Z", WHITE, ink=True)

    legs = pair(
        limb((24, -32 - lift), (33, -15 - 2 * lift)), limb((25, -21), (31, -2)), limb((19, -12), (21, 2))
    )
    if view == "rear":
        return [legs, head(0, -30), abdomen(0, -18), dot(0, -4, 3, CREAM, ink=True)]
    if view == "side":
        eyes = [side_eye(22, -18, 4.4, mood), side_eye(13, -17, 5.6, mood)]
        near_legs = group("near-legs", mirror(limb((14, -14), (18, 2)), limb((4, -10), (6, 3))), at=(4, 0))
        return [legs, abdomen(-10, -26), near_legs, tusk(20), head(12, -16), tusk(13), eyes]
    brow_eyes = pair(dot(3.4, -25, 1.5, INK))
    return [legs, abdomen(0, -31), head(0, -16), pair(tusk(5), eye(6.5, -17, 5.6, mood)), brow_eyes]


def enemy_poses(draw, shoots):
    """An enemy in each facing, its death, and, if it shoots, its attack pose in each facing: those that do not
    shoot hop at the player instead."""
    poses = {"death": group("flattened", draw("front", "death"), scale=(1.08, 0.82))}
    for facing, view in FACINGS.items():
        for prefix, mood in (("", "idle"), ("attack_", "attack"))[: 2 if shoots else 1]:
            shapes = draw(view, mood)
            poses[prefix + facing] = mirror(shapes) if facing == "left" else shapes
    return {pose: group(draw.__name__, shapes, at=(0, 4), scale=1.25) for pose, shapes in poses.items()}


def save_enemies(world, shooters, others):
    """Saves each of a world's enemies in its own folder, named after the function that draws it."""
    for draw in (*shooters, *others):
        save_set(f"{world}/Enemies/{draw.__name__}", enemy_poses(draw, draw in shooters))


def generate():
    save_enemies("Desert", shooters=(toad, cobra), others=(scorpion, spider))
