"""The badges of the achievement chains, in content/AchievementSVGs.

A badge is four layers that share one extent and are laid on one rectangle, piece 0 first: the empty medal, with
the chain's emblem pressed faintly into it, then for each tier collected its coloured face with the emblem, a
ribbon, and a gold rim with a crown.
The same emblem, alone, is the tier's icon.
"""

from dataclasses import replace

from svg import CREAM, GOLD, INK, WHITE, box, dot, flatten, group, line, lit, oval, path, save, star

FOLDER = "../AchievementSVGs"
VIEW = (-110, -128, 220, 262)
RADIUS = 74

# Face, its shade, and the ribbon's colour.
BADGES = {
    "crystals": ("#36B7E6", "#2289B8", "#7A5AF0"),
    "stars": ("#FFB347", "#E07F2A", "#F4504C"),
    "hops": ("#4CC46E", "#2C9560", "#22B8A6"),
    "runs": ("#7A5AF0", "#5538BE", "#FFB347"),
    "abilities": ("#22B8A6", "#148C85", "#FFD447"),
    "falls": ("#F4504C", "#C53A58", "#7A5AF0"),
    "crumble": ("#CE7B52", "#A65A45", "#4CC46E"),
    "rivers": ("#36B7E6", "#2289B8", "#4CC46E"),
    "splash": ("#5AA8F0", "#3B74C8", "#F4504C"),
    "spikes": ("#A65A45", "#7A3E34", "#FFD447"),
    "foes": ("#F4504C", "#B23048", "#36B7E6"),
    "revive": ("#FF7FA8", "#D9557F", "#4CC46E"),
    "daily": ("#FF7FA8", "#D9557F", "#7A5AF0"),
    "highscore": ("#FFB347", "#E07F2A", "#36B7E6"),
    "missions": ("#4CC46E", "#2C9560", "#FF7FA8"),
}


def gem():
    return [
        path("M-30 -12 L-16 -30 H16 L30 -12 L0 32Z", CREAM, ink=True),
        path("M-30 -12 H30 L0 32Z", WHITE, opacity=0.55),
        path("M-16 -30 L-8 -12 L0 -30 L8 -12 L16 -30Z", WHITE, opacity=0.8),
    ]


def big_star():
    return [path(star(36, 16), CREAM, ink=True), path(star(18, 8), WHITE, opacity=0.7)]


def footprints():
    def foot(x, y, turn):
        return group("foot", oval(0, 6, 9, 14, CREAM, ink=True), dot(-6, -13, 3.5, CREAM, ink=True),
                     dot(0, -15, 3.5, CREAM, ink=True), dot(6, -13, 3.5, CREAM, ink=True), at=(x, y), turn=turn)
    return [foot(-13, 12, -12), foot(13, -10, 12)]


def flag():
    return [
        box(-22, -32, 7, 66, 3, CREAM, ink=True),
        path("M-15 -30 C0 -36 10 -22 28 -28 V2 C10 8 0 -6 -15 0Z", CREAM, ink=True),
        dot(-18.5, -34, 5, GOLD, ink=True),
    ]


def bolt():
    return [path("M6 -36 L-20 4 H-2 L-8 36 L20 -6 H2Z", CREAM, ink=True)]


def plaster():
    return [
        group("strip", box(-34, -11, 68, 22, 10, CREAM, ink=True), box(-10, -9, 20, 18, 3, WHITE), turn=-40),
        group("strip", box(-34, -11, 68, 22, 10, CREAM, ink=True), turn=40),
        box(-10, -9, 20, 18, 3, WHITE),
    ]


def block():
    return [
        box(-28, -24, 56, 48, 8, CREAM, ink=True),
        line("M-6 -24 L2 -6 L-8 6 L0 24", INK, 3),
        line("M2 -6 L20 -2", INK, 3),
    ]


def waves():
    return [line(f"M-30 {y} Q-15 {y - 10} 0 {y} Q15 {y + 10} 30 {y}", CREAM, 8, ink=True) for y in (-14, 2, 18)]


def drop():
    return [path("M0 -36 C14 -16 26 -2 26 12 C26 28 14 36 0 36 C-14 36 -26 28 -26 12 C-26 -2 -14 -16 0 -36Z",
                 CREAM, ink=True), oval(-10, 10, 5, 9, WHITE, opacity=0.8)]


def spikes():
    return [path("M-34 26 L-22 -18 L-10 26 L0 -30 L10 26 L22 -18 L34 26Z", CREAM, ink=True),
            box(-36, 24, 72, 10, 4, CREAM, ink=True)]


def sword():
    return [group("sword", box(-5, -38, 10, 54, 4, CREAM, ink=True), box(-18, 14, 36, 8, 4, GOLD, ink=True),
                  box(-4, 22, 8, 14, 3, CREAM, ink=True), dot(0, 38, 5, GOLD, ink=True), turn=35)]


def heart():
    return [path("M0 30 C-30 10 -34 -6 -30 -16 C-24 -32 -6 -32 0 -18 C6 -32 24 -32 30 -16 C34 -6 30 10 0 30Z",
                 CREAM, ink=True), oval(-16, -16, 5, 7, WHITE, opacity=0.8)]


def calendar():
    return [
        box(-28, -24, 56, 52, 8, CREAM, ink=True),
        box(-28, -24, 56, 14, 6, "#F4504C", ink=True),
        box(-18, -32, 6, 14, 3, CREAM, ink=True), box(12, -32, 6, 14, 3, CREAM, ink=True),
        group("mark", path(star(13, 6), GOLD, ink=True), at=(0, 9)),
    ]


def trophy():
    return [
        path("M-22 -30 H22 V-8 C22 8 10 16 0 16 C-10 16 -22 8 -22 -8Z", CREAM, ink=True),
        line("M-22 -22 C-36 -22 -36 -2 -18 2", CREAM, 5, ink=True),
        line("M22 -22 C36 -22 36 -2 18 2", CREAM, 5, ink=True),
        box(-5, 14, 10, 10, 2, CREAM, ink=True),
        box(-18, 24, 36, 10, 4, CREAM, ink=True),
    ]


def tick():
    return [box(-24, -30, 48, 62, 8, CREAM, ink=True), box(-10, -36, 20, 12, 4, GOLD, ink=True),
            line("M-12 2 L-3 12 L14 -10", "#4CC46E", 8, ink=True)]


EMBLEMS = {
    "crystals": gem, "stars": big_star, "hops": footprints, "runs": flag, "abilities": bolt, "falls": plaster,
    "crumble": block, "rivers": waves, "splash": drop, "spikes": spikes, "foes": sword, "revive": heart,
    "daily": calendar, "highscore": trophy, "missions": tick,
}


def pressed(nodes, colour):
    """The shapes as one flat silhouette: every fill and stroke in one colour, at full strength."""
    def press(node):
        attributes = {key: colour if key in ("fill", "stroke") and value != "none" else value
                      for key, value in node.attributes.items() if key != "opacity"}
        return replace(node, attributes=attributes, children=[press(child) for child in node.children])
    return [press(node) for node in flatten(nodes)]


def empty_medal(emblem=None):
    """The medal before its first tier: what the chain will earn shows as a shape pressed into its face."""
    return [
        dot(4, 8, RADIUS + 4, INK, opacity=0.25),
        dot(0, 0, RADIUS, "#B9AEE0", ink=True),
        dot(0, 0, RADIUS - 14, "#8F82C4"),
        dot(0, 0, RADIUS - 20, "#CFC6EE"),
        pressed(emblem(), "#B3A7DE") if emblem else [],
    ]


def face(colour, shade, emblem):
    return [
        lit(dot(0, 0, RADIUS - 14, colour, ink=True), shade),
        oval(-22, -30, 22, 12, WHITE, opacity=0.35),
        emblem(),
    ]


def ribbon(colour):
    def tail(side):
        x = 20 * side
        return path(f"M{x - 14 * side} 52 L{x + 16 * side} 46 L{x + 30 * side} 118 L{x + 12 * side} 104 "
                    f"L{x - 2 * side} 122Z", colour, ink=True)
    return [tail(-1), tail(1), box(-40, 52, 80, 20, 8, colour, ink=True), dot(0, 62, 12, GOLD, ink=True)]


def crown():
    return [
        gold_rim(),
        path("M-34 -78 L-28 -112 L-14 -92 L0 -120 L14 -92 L28 -112 L34 -78Z", GOLD, ink=True),
        box(-36, -84, 72, 12, 5, "#E59A24", ink=True),
        dot(0, -78, 6, "#F4504C", ink=True),
    ]


def gold_rim():
    # A gold band over the medal's edge, drawn as two half circles so that it needs no arc command.
    r = RADIUS - 4
    return line(f"M{-r} 0 C{-r} {-r * 0.55} {-r * 0.55} {-r} 0 {-r} C{r * 0.55} {-r} {r} {-r * 0.55} {r} 0 "
                f"C{r} {r * 0.55} {r * 0.55} {r} 0 {r} C{-r * 0.55} {r} {-r} {r * 0.55} {-r} 0Z", GOLD, 9, ink=True)


def generate():
    note = "Generated by tools/art/badges.py."
    save(f"{FOLDER}/default", empty_medal(), view=VIEW, note=note)
    for name, (colour, shade, ribbon_colour) in BADGES.items():
        pieces = [empty_medal(EMBLEMS[name]), face(colour, shade, EMBLEMS[name]), ribbon(ribbon_colour), crown()]
        for index, piece in enumerate(pieces):
            save(f"{FOLDER}/{name}/piece_{index}", piece, view=VIEW, note=note)
        save(f"{FOLDER}/{name}/icon", face(colour, shade, EMBLEMS[name]), view=VIEW, note=note)


if __name__ == "__main__":
    generate()
