"""The world map's scenery: what stands beside the path in each world, drawn at the map's scale.

Each piece stands on its pivot, brings its contact shadow and has no outline. The map's backdrop places
the same pieces, so loose ones scattered by the screen match the landmarks drawn into it.
"""

from svg import WHITE, box, dot, glow, group, inlaid, line, lit, mirror, oval, path, save, star

SHADOW = "#5A2A4A"


def shadow(rx, ry, x=6, y=2, opacity=0.25):
    return oval(x, y, rx, ry, SHADOW, opacity=opacity)


# The desert. These follow the field's obstacles, at more than twice their size.


def frond(turn, fill, scale=1.0):
    blade = path("M0 0 Q16 -20 39 4 L31 0 L30 3 L23 -2 L21 2 L14 -2 L12 2Z", fill)
    vein = line("M3 -2 Q17 -12 32 -2", "#A5EBAE", 1, opacity=0.55)
    return group("frond", blade, vein, turn=turn, scale=scale)


def palm(lean=1.0, height=64):
    tip = 3.5 * lean + 7
    trunk = path(
        f"M-6.5 2 Q-8 {-height / 2} {tip - 3.5} {-height} H{tip + 3.5} Q0 {-height / 2} 6.5 2 Q0 5 -6.5 2Z",
        "#C48A52",
    )
    rings = [
        line(f"M{-5 + i * lean * 0.3} {-9 - 9.6 * i} L{3 + i * lean * 0.3} {-7.5 - 9.6 * i}", "#7E4C30", 1.3)
        for i in range(int(height / 11))
    ]
    crown = group(
        "crown",
        frond(42, "#1F7650", 0.85),
        mirror(frond(44, "#23794F", 0.85)),
        dot(-4, 5, 4.4, "#7A4630"),
        dot(4, 6, 4.4, "#63382A"),
        dot(-5, 4, 1.3, "#B07850"),
        frond(4, "#278A5C"),
        frond(-42, "#3DB273"),
        mirror(frond(6, "#33A068")),
        frond(-78, "#4FC27D", 0.75),
        mirror(frond(-38, "#62D088")),
        at=(tip, -height),
    )
    tuft = path("M-6 0 L-9 -8 L-3 -3 L0 -12 L3 -3 L9 -8 L6 0Z", "#8FB04E")
    return [
        shadow(22, 8, 3, 1),
        lit(trunk, "#96603A", rings, depth=(3.5, 0)),
        crown,
        group("grass", tuft, at=(-8, 5)),
    ]


def cactus(bloom=True):
    arms = [
        line("M-6 -22 H-13 Q-20 -22 -20 -29 V-38", "#33A068", 11),
        line("M-22 -39 V-29", "#8BE29E", 2),
        line("M6 -30 H12 Q19 -30 19 -37 V-47", "#278A5C", 11),
        line("M17 -48 V-38", "#3DB273", 2),
    ]
    body = path("M-10.5 0 V-54 Q-10 -64 0 -64 Q10 -64 10.5 -54 V0 Q0 6 -10.5 0Z", "#3DB273")
    ribs = [line("M-5 -55 V-7", "#8BE29E", 2.4), line("M1 -59 V0", "#33A068", 1.5)]
    spines = line(
        "M-10 -12 L-12.4 -13.6 M-10 -50 L-12.4 -51.6 M10 -16 L12.4 -17.6 M10 -53 L12.4 -54.6 "
        "M-25 -33 L-27.4 -34.6 M24 -42 L26.4 -43.6 M3 -26 L5.4 -27.6 M-2 -46 L-4.4 -47.6",
        "#F4FBD0",
        1.1,
    )
    flower = bloom and group(
        "bloom",
        oval(0, 0, 6.5, 3.6, "#FF7BAC"),
        oval(-3, -2.5, 2.6, 3.6, "#FF7BAC"),
        oval(3, -2.5, 2.6, 3.6, "#FF7BAC"),
        oval(0, -3.5, 2.6, 4, "#FFC0D6"),
        dot(0, -0.5, 2, "#FFE680"),
        at=(0, -64),
    )
    return [shadow(21, 8, 3, 1), arms, lit(body, "#278A5C", ribs, depth=(5, 0)), spines, flower]


def mesa(height=54, width=21, seed=0):
    """A banded pillar of red stone with a flat top."""
    w, h = width, height
    outline = (
        f"M{-w - 8} 0 L{-w - 6} {-h / 3} L{-w - 3} {-h / 3 - 3} L{-w - 2} {-h * 0.72} L{-w} {-h * 0.78} "
        f"L{-w} {-h} "
        f"H{w} L{w + 1} {-h * 0.76} L{w + 3} {-h * 0.7} L{w + 4} {-h / 3 - 1} L{w + 7} {-h / 3 + 3} "
        f"L{w + 9} 0 "
        f"Q{w + 2} 8 0 9 Q{-w - 2} 8 {-w - 8} 0Z"
    )
    span = w + 14

    def stripe(y, thick, fill):
        return path(
            f"M{-span} {y} Q0 {y + 15} {span} {y + 1} V{y + 1 + thick} "
            f"Q0 {y + 15 + thick} {-span} {y + thick}Z",
            fill,
        )

    side = path(
        f"M{w * 0.4} {-h} L{w * 0.5} {-h * 0.68} L{w * 0.38} {-h * 0.6} L{w * 0.63} {-h * 0.3} "
        f"L{w * 0.5} {-h * 0.18} "
        f"L{w * 0.63} 12 H{span} V{-h}Z",
        "#6E2A48",
        opacity=0.32,
    )
    pillar = inlaid(
        path(outline, "#CC6C4A"),
        stripe(-h * 0.8, 5, "#E8935F"),
        stripe(-h * 0.41, 7, "#DE8154"),
        stripe(-h * 0.28, 2, "#B85B44"),
        stripe(-h * 0.13, 14, "#B85B44"),
        side,
        line(f"M{-w * 0.55} {-h * 0.82} V{-h * 0.82 + 5} M{-w * 0.65} -4 L{-w * 0.65 + 1} 1", "#A85240", 1.5),
    )
    cap = inlaid(
        path(
            f"M{-w} {-h} Q{-w + 1} {-h - 7} -7 {-h - 8} L9 {-h - 8} Q{w} {-h - 6} {w} {-h} "
            f"Q{w - 3} {-h + 7} 5 {-h + 8} "
            f"L-8 {-h + 7.5} Q{-w} {-h + 5} {-w} {-h}Z",
            "#F8C08A",
        ),
        oval(2, -h - 1.5, w, 8, "#F0A66E"),
        oval(0, -h, 4, 1.5, "#DE8F5C"),
        oval(-7, -h - 2, 2, 1, "#DE8F5C"),
    )
    return [shadow(w + 12, 11, 3, 1), pillar, cap]


def boulder(light="#F0AE7C", middle="#CE7B52", dark="#A65A45", rim="#FBD0A2", crack="#B4654A"):
    outline = (
        "M-24 -1 L-22 -21 Q-21 -24 -19 -26 L-8 -36 Q-6 -37 -3 -37 L13 -33 Q15 -32 16 -30 L25 -14 "
        "L25 -1 Q24 2 20 3 Q0 8 -21 3 Q-24 2 -24 -1Z"
    )
    stone = inlaid(
        path(outline, middle),
        path("M-25 -23 L-7 -40 L17 -34 L7 -20 L-10 -17Z", light),
        path("M16 -33 L28 -14 V8 H8 L7 -20Z", dark),
        path("M-26 -4 Q0 4 28 -4 V10 H-26Z", SHADOW, opacity=0.16),
        line("M-10 -17 L-12 -9 L-8 -4", crack, 1.6),
        line("M-16 -24 L-7 -32", rim, 2.2),
    )
    return [shadow(28, 9, 3, 1), stone]


def skull():
    bone, shade = "#FFF3DA", "#E3CFA8"
    head = lit(
        path("M-16 -6 Q-18 -26 0 -27 Q18 -26 16 -6 Q14 0 8 0 V4 H-8 V0 Q-14 0 -16 -6Z", bone),
        shade,
        depth=(3, 2),
    )
    return [
        shadow(24, 7, 3, 1),
        line("M-30 2 Q-22 -4 -14 2 M14 3 Q22 -3 30 1", shade, 5),
        head,
        oval(-6.5, -12, 4.2, 4.8, "#6E4A3E"),
        oval(6.5, -12, 4.2, 4.8, "#6E4A3E"),
        path("M-1.5 -5 L0 -8 L1.5 -5Z", "#6E4A3E"),
    ]


# The future: slate, mint and neon pink.

SLATE = ("#8FA0D6", "#6A7CB4", "#4B5A8E", "#3A4677")
MINT = ("#C9FFEC", "#7DF2C9", "#3FCFA0", "#2A9E86")
PINK = ("#FFD0E6", "#FF8CC4", "#FF4FA3", "#C92E7E")


def lamp():
    pole = lit(box(-4, -72, 8, 72, 3, SLATE[0]), SLATE[2], depth=(3, 0))
    head = lit(
        path("M-14 -74 Q-14 -84 0 -86 Q14 -84 14 -74 Q0 -70 -14 -74Z", SLATE[1]), SLATE[3], depth=(3, 2)
    )
    return [
        shadow(16, 6, 4, 1),
        lit(oval(0, -2, 12, 5, SLATE[1]), SLATE[3], depth=(2, 2)),
        pole,
        glow(0, -68, 34, PINK[1], 0.5),
        head,
        oval(0, -70.5, 10, 4, PINK[1]),
        oval(-3, -71.5, 4, 1.6, PINK[0]),
    ]


def dome(width=44):
    w = width
    base = lit(box(-w - 4, -16, 2 * w + 8, 18, 7, SLATE[1]), SLATE[2], depth=(4, 3))
    glass = inlaid(
        path(f"M{-w} -14 Q{-w} {-w - 30} 0 {-w - 30} Q{w} {-w - 30} {w} -14Z", MINT[2]),
        path(
            f"M{-w - 4} -14 Q{-w} {-w - 34} 0 {-w - 34} Q{w * 0.4} {-w - 34} {w * 0.7} {-w - 20} "
            f"Q{w * 0.2} -14 {-w * 0.1} -14Z",
            MINT[1],
        ),
        line(f"M{-w * 0.62} -26 Q{-w * 0.6} {-w - 10} {-w * 0.1} {-w - 22}", MINT[0], 5, opacity=0.8),
        line(f"M0 {-w - 30} V-14 M{-w} -34 Q0 -44 {w} -34", MINT[3], 2.5, opacity=0.45),
    )
    lights = [dot(x, -7, 2.6, PINK[1]) for x in (-w + 6, -w / 3, w / 3, w - 6)]
    return [shadow(w + 12, 10, 4, 1), base, glass, lights]


def tower(height=120):
    h = height
    shaft = inlaid(
        path(f"M-16 0 L-12 {-h} Q0 {-h - 8} 12 {-h} L16 0 Q0 5 -16 0Z", SLATE[1]),
        path(f"M5 {-h - 10} L8 {-h} L10 6 H30 V{-h - 10}Z", SLATE[2]),
        path(f"M-12 {-h - 10} L-9 {-h} L-11 6 H-30 V{-h - 10}Z", SLATE[0], opacity=0.7),
        [
            box(-7, -h + 12 + 20 * i, 11, 9, 3, PINK[1] if i % 2 else MINT[1])
            for i in range(int((h - 24) / 20))
        ],
    )
    return [
        shadow(24, 8, 4, 1),
        shaft,
        line(f"M0 {-h - 4} V{-h - 26}", SLATE[2], 3),
        glow(0, -h - 28, 16, PINK[1], 0.7),
        dot(0, -h - 28, 5, PINK[0]),
    ]


def cart():
    body = lit(
        path("M-34 -22 Q-34 -34 -20 -36 H18 Q34 -34 36 -22 Q30 -12 0 -12 Q-30 -12 -34 -22Z", PINK[2]),
        PINK[3],
        depth=(4, 3),
    )
    return [
        oval(3, 2, 30, 7, MINT[1], opacity=0.35),
        glow(0, -4, 36, MINT[1], 0.4),
        body,
        path("M-18 -36 Q-14 -50 2 -50 Q16 -50 20 -36Z", MINT[0], opacity=0.85),
        line("M-10 -42 Q-6 -47 2 -47", WHITE, 3),
        box(-26, -27, 52, 4, 2, PINK[0], opacity=0.7),
    ]


def crystal_tree():
    """A glass sapling in a planter, the future's palm."""
    pot = lit(path("M-16 -16 H16 L12 0 Q0 4 -12 0Z", SLATE[1]), SLATE[2], depth=(3, 2))
    leaves = [
        lit(
            path(f"M0 {-26 - dy} L{x} {-44 - dy} L0 {-62 - dy} L{-x * 0.2} {-44 - dy}Z", c1), c2, depth=(3, 2)
        )
        for dy, x, c1, c2 in (
            (0, -15, MINT[1], MINT[2]),
            (0, 15, MINT[1], MINT[3]),
            (16, 0.1, MINT[0], MINT[2]),
        )
    ]
    return [shadow(20, 6, 3, 1), line("M0 -16 V-40", SLATE[2], 4), leaves, pot, dot(-5, -10, 2, PINK[1])]


# The sea: pale beach, coral and turquoise.

SEA = ("#E9FFFB", "#7FE6E0", "#2EC4C9", "#1E9DB0")
CORAL = ("#FFB4A3", "#FF7F6E", "#E0555A")
BEACH = ("#FFF4DC", "#FCE7C3", "#F2D3A0", "#E2B982")


def shell():
    fan = lit(path("M-18 -2 Q-20 -26 0 -30 Q20 -26 18 -2 Q0 4 -18 -2Z", "#FFD7C2"), "#F2A98E", depth=(3, 2))
    ribs = line("M0 -2 V-27 M-7 -1 L-9 -25 M7 -1 L9 -25 M-13 -2 L-16 -18 M13 -2 L16 -18", "#E58E76", 1.8)
    return [shadow(18, 5, 3, 1), fan, ribs, oval(0, 0, 7, 4, "#F2A98E")]


def starfish():
    arms = lit(path(star(22, 9), CORAL[1]), CORAL[2], depth=(2, 2))
    return [shadow(20, 6, 2, 6), group("star", arms, [dot(0, 0, 2, CORAL[0])], at=(0, -4), scale=(1, 0.62))]


def coral():
    """A branching reef coral standing in shallow water."""
    branches = [
        line(
            "M0 0 Q-4 -22 -16 -34 M-8 -18 Q-20 -22 -24 -16 M0 0 Q2 -26 10 -44 M4 -26 Q14 -28 20 -20",
            CORAL[2],
            9,
        ),
        line(
            "M0 0 Q-4 -22 -16 -34 M-8 -18 Q-20 -22 -24 -16 M0 0 Q2 -26 10 -44 M4 -26 Q14 -28 20 -20",
            CORAL[1],
            5,
        ),
    ]
    tips = [dot(x, y, 3, CORAL[0]) for x, y in ((-16, -34), (-24, -16), (10, -44), (20, -20))]
    return [oval(0, 2, 28, 7, SEA[0], opacity=0.6), branches, tips]


def sea_rock():
    stone = boulder("#C9D6E3", "#94A7BD", "#6E8099", "#E6F0F8", "#7C8EA8")
    return [oval(0, 2, 36, 11, SEA[0], opacity=0.9), oval(0, 2, 30, 8, SEA[1]), stone[1]]


def turtle():
    shell_ = lit(oval(0, -4, 26, 18, "#5CC48A"), "#2F8F6A", depth=(3, 3))
    plates = [
        dot(x, y, 5, "#8BE29E", opacity=0.7) for x, y in ((-8, -9), (8, -9), (0, -1), (-12, 2), (12, 2))
    ]
    flippers = [oval(x, y, 9, 5, "#8FD9A8") for x, y in ((-24, -12), (24, -12), (-20, 8), (20, 8))]
    return [oval(0, 0, 36, 24, SEA[1], opacity=0.5), flippers, dot(0, -26, 8, "#8FD9A8"), shell_, plates]


def fin():
    return [
        line("M-30 4 Q-15 -2 0 4 Q15 10 30 4", SEA[0], 4, opacity=0.9),
        lit(path("M-16 2 Q-4 -10 6 -34 Q12 -16 16 2Z", "#4F6B8C"), "#364E6C", depth=(3, 0)),
    ]


def buoy():
    body = lit(path("M-12 -4 Q-14 -30 0 -32 Q14 -30 12 -4Z", "#FF6B57"), "#D8453F", depth=(3, 2))
    return [
        oval(0, 0, 24, 7, SEA[0], opacity=0.8),
        body,
        box(-13, -20, 26, 6, 2, WHITE),
        line("M0 -32 V-44", "#4F4A6E", 2.5),
        dot(0, -45, 4, "#FFD447"),
    ]


# The cave: plum, charcoal and glowing teal.

PLUM = ("#A271A8", "#7F4F86", "#643B6C", "#4B2A53")
COAL = ("#5B5068", "#433A4F", "#312A3C", "#231D2C")
TEAL = ("#CFFFF6", "#6FF5DD", "#2BC9B4", "#16877F")
LAVA = ("#FFE07A", "#FFA640", "#FF6A3D", "#C8402F")


def crystal(size=1.0):
    shards = [
        (-14, -26, 7, -0.35, TEAL[1], TEAL[2]),
        (12, -30, 7, 0.3, TEAL[1], TEAL[3]),
        (0, -48, 10, 0, TEAL[0], TEAL[2]),
    ]
    pieces = []
    for x, top, half, tilt, light, dark in shards:
        base = -2
        tip_x = x + tilt * -top
        data = (
            f"M{x - half} {base} L{x - half + tilt * 12} {top + 10} L{tip_x} {top} "
            f"L{x + half + tilt * 12} {top + 10} L{x + half} {base}Z"
        )
        pieces.append(lit(path(data, light), dark, depth=(4, 0)))
    return group(
        "crystal",
        glow(0, -22, 52, TEAL[1], 0.45),
        shadow(24, 7, 3, 1),
        lit(oval(0, -1, 22, 7, COAL[1]), COAL[2], depth=(2, 2)),
        pieces,
        line("M-2 -40 L-3 -28", WHITE, 2.5, opacity=0.8),
        scale=size,
    )


def stalagmite(height=70):
    h = height
    spike = inlaid(
        path(f"M-20 0 Q-14 {-h * 0.4} -4 {-h} Q0 {-h - 4} 4 {-h} Q14 {-h * 0.45} 20 0 Q0 6 -20 0Z", COAL[0]),
        path(f"M2 {-h - 6} Q12 {-h * 0.45} 14 8 H30 V{-h - 6}Z", COAL[2]),
        line(f"M-10 -12 Q-6 {-h * 0.5} -3 {-h * 0.8}", "#7D7090", 3),
        [line(f"M-20 {-y} Q0 {-y + 5} 20 {-y}", COAL[1], 2.5, opacity=0.7) for y in (h * 0.3, h * 0.55)],
    )
    return [shadow(24, 7, 3, 1), spike]


def mushroom():
    def cap(x, y, r, light, dark):
        head = lit(
            path(
                f"M{x - r} {y} Q{x - r} {y - r * 1.2} {x} {y - r * 1.2} Q{x + r} {y - r * 1.2} {x + r} {y}Z",
                light,
            ),
            dark,
            depth=(2, 2),
        )
        return [
            line(f"M{x} {y} V{y + 20}", "#E8DDF0", 5),
            head,
            dot(x - r * 0.35, y - r * 0.6, r * 0.16, WHITE, opacity=0.8),
        ]

    return [
        glow(0, -22, 44, TEAL[1], 0.4),
        shadow(22, 6, 3, 1),
        cap(-10, -22, 13, TEAL[1], TEAL[3]),
        cap(11, -14, 9, TEAL[0], TEAL[2]),
    ]


def mine_cart():
    tub = lit(path("M-30 -34 H30 L24 -10 H-24Z", "#9A6B4E"), "#6E4A3A", depth=(4, 3))
    return [
        shadow(30, 7, 3, 1),
        tub,
        box(-32, -38, 64, 7, 3, "#B7B2C8"),
        line("M-14 -30 V-14 M0 -30 V-14 M14 -30 V-14", "#5A3A2E", 2),
        [lit(dot(x, -8, 8, COAL[0]), COAL[2], depth=(2, 2)) for x in (-16, 16)],
        [dot(x, -8, 3, "#B7B2C8") for x in (-16, 16)],
        group(
            "ore",
            [lit(dot(x, -38, r, TEAL[1]), TEAL[3], depth=(2, 2)) for x, r in ((-10, 7), (4, 9), (16, 6))],
        ),
    ]


def lava_pool(width=60):
    w = width
    return [
        lit(oval(0, 0, w + 8, w * 0.36 + 6, COAL[1]), COAL[3], depth=(3, -3)),
        glow(0, 0, w * 1.4, LAVA[1], 0.35),
        oval(0, 1, w, w * 0.36, LAVA[2]),
        oval(-w * 0.1, -1, w * 0.75, w * 0.24, LAVA[1]),
        oval(-w * 0.3, -3, w * 0.22, w * 0.07, LAVA[0]),
        dot(w * 0.35, 2, 4, LAVA[0]),
    ]


# Snow: white, ice blue and pine.

SNOW = ("#FFFFFF", "#F1F7FD", "#D6E7F6", "#B5D0EA")
ICE = ("#E6F8FF", "#B4E6FA", "#7CC8EE", "#4E9FD0")
PINE = ("#4DB383", "#2F8F6A", "#1F6E55", "#175443")


def pine(height=1.0, snow=True, moss=False):
    needles = ("#6FBF5A", "#4E9F48", "#3B7F3E") if moss else PINE[:3]
    tiers = []
    for i, (y, w) in enumerate(((-34, 30), (-58, 24), (-80, 17))):
        tier = path(f"M{-w} {y + 8} L0 {y - 30} L{w} {y + 8} Q0 {y + 14} {-w} {y + 8}Z", needles[0])
        cap = snow and path(
            f"M{-w * 0.52} {y - 10} L0 {y - 30} L{w * 0.52} {y - 10} "
            f"Q{w * 0.25} {y - 5} {w * 0.05} {y - 9} Q{-w * 0.25} {y - 4} {-w * 0.52} {y - 10}Z",
            SNOW[0],
        )
        tiers.append(
            lit(
                tier,
                needles[2],
                [path(f"M0 {y - 30} L{w} {y + 8} Q{w * 0.5} {y + 12} 0 {y + 12}Z", needles[1], opacity=0.55)],
                cap,
                depth=(0, 0),
            )
        )
    trunk = lit(box(-5, -28, 10, 30, 3, "#8A5A3E"), "#5E3C2C", depth=(3, 0))
    return group("pine", shadow(28, 8, 4, 1), trunk, tiers, scale=height)


def ice_block():
    cube = inlaid(
        path("M-26 0 L-28 -34 Q-28 -40 -22 -40 L20 -42 Q27 -42 27 -36 L28 -2 Q0 6 -26 0Z", ICE[1]),
        path("M12 -44 L14 -2 V8 H32 V-44Z", ICE[2]),
        path("M-30 -44 H32 V-34 Q0 -30 -30 -34Z", ICE[0]),
        line("M-18 -28 L-8 -16 M-14 -10 L-6 -18", WHITE, 2.5, opacity=0.8),
        line("M4 -30 L8 -22 L4 -12", ICE[3], 1.6, opacity=0.6),
    )
    return [shadow(30, 8, 3, 1), cube]


def snowman():
    def ball(y, r):
        return lit(dot(0, y, r, SNOW[0]), SNOW[3], depth=(4, 3))

    return [
        shadow(26, 7, 3, 1),
        ball(-20, 22),
        ball(-52, 15),
        line("M-13 -50 L-30 -64 M13 -50 L30 -62", "#7A5038", 3),
        box(-16, -72, 32, 6, 3, "#F4504C"),
        path("M-11 -74 V-90 H11 V-74Z", "#3B2C70"),
        box(-15, -76, 30, 5, 2, "#3B2C70"),
        dot(-5, -58, 2, "#2B2050"),
        dot(5, -58, 2, "#2B2050"),
        path("M0 -54 L12 -52 L0 -50Z", "#FF8A3D"),
        [dot(0, y, 2.4, "#2B2050") for y in (-42, -30, -18)],
    ]


def snow_rock():
    stone = boulder("#C2C6D8", "#9598B0", "#6F7290", "#E6E9F4", "#7E8199")
    cap = path(
        "M-22 -22 Q-18 -30 -8 -37 L12 -34 Q20 -26 24 -16 Q14 -12 6 -18 Q-4 -12 -12 -18 Q-18 -14 -22 -22Z",
        SNOW[0],
    )
    return [stone, cap]


# The mountain: moss, granite and sunset orange.

MOSS = ("#B5E08A", "#8CC46A", "#6FAE55", "#4F8C43")
GRANITE = ("#D3CEDE", "#A9A3B8", "#847D96", "#625B76")
SUNSET = ("#FFE3A3", "#FFC46B", "#FF9A4D", "#FF7A59")


def granite_boulder():
    return boulder(GRANITE[0], GRANITE[1], GRANITE[2], "#EFEBF6", GRANITE[3])


def mossy_boulder():
    stone = granite_boulder()
    moss = path("M-24 -16 Q-20 -30 -8 -37 Q0 -30 -6 -24 Q-14 -20 -14 -12 Q-20 -8 -24 -16Z", MOSS[2])
    return [stone, moss, dot(-12, -28, 3, MOSS[0])]


def cairn():
    stones = [(0, -8, 22, 10, 0), (2, -24, 17, 8, 1), (-1, -37, 12, 7, 2), (1, -48, 7, 5, 3)]
    shapes = [
        lit(oval(x, y, rx, ry, GRANITE[1 + i % 2 * 0]), GRANITE[3], depth=(3, 2))
        for x, y, rx, ry, i in stones
    ]
    return [
        shadow(26, 7, 3, 1),
        shapes,
        line("M8 -52 V-82", "#7A5038", 3),
        path("M9 -82 L34 -76 L9 -68Z", SUNSET[3]),
    ]


def cloud(width=1.0):
    puffs = [(-38, -10, 18), (-14, -22, 24), (14, -20, 22), (38, -8, 16)]
    shade = [dot(x + 4, y + 6, r, "#F5D5E6") for x, y, r in puffs]
    body = [dot(x, y, r, WHITE) for x, y, r in puffs]
    return group(
        "cloud",
        shade,
        box(-52, -16, 104, 18, 9, "#F5D5E6"),
        body,
        box(-50, -20, 98, 16, 8, WHITE),
        scale=width,
    )


def ram():
    body = lit(oval(0, -24, 24, 16, "#FFF6E3"), "#E3D3BC", depth=(3, 3))
    return [
        shadow(24, 6, 3, 1),
        [box(x, -14, 6, 16, 3, "#625B76") for x in (-16, -6, 6, 14)],
        body,
        [dot(x, -34, 7, "#FFFFFF") for x in (-12, 0, 12)],
        lit(oval(22, -34, 9, 8, "#847D96"), "#625B76", depth=(2, 2)),
        line("M18 -40 Q10 -48 16 -52 Q24 -54 24 -44", "#D9A35C", 5),
        dot(25, -36, 1.6, "#2B2050"),
    ]


SCENERY = {
    "Future": {
        "lamp": lambda: group("lamp", lamp(), scale=2),
        "dome": lambda: group("dome", dome(), scale=2),
        "tower": lambda: group("tower", tower(), scale=2),
        "cart": lambda: group("cart", cart(), scale=2),
        "sapling": lambda: group("sapling", crystal_tree(), scale=2),
    },
    "Desert": {
        "palm_1": lambda: group("palm", palm(), scale=2.6),
        "palm_2": lambda: group("palm", mirror(palm(1.6, 58)), scale=2.4),
        "cactus_1": lambda: group("cactus", cactus(), scale=2.4),
        "cactus_2": lambda: group("cactus", mirror(cactus(False)), scale=2),
        "mesa_1": lambda: group("mesa", mesa(), scale=2.4),
        "mesa_2": lambda: group("mesa", mesa(36, 26), scale=2.4),
        "rock_1": lambda: group("rock", boulder(), scale=2),
        "rock_2": lambda: group("rock", mirror(boulder()), scale=1.4),
        "skull": lambda: group("skull", skull(), scale=1.8),
    },
    "Sea": {
        "palm_1": lambda: group("palm", palm(2.2, 60), scale=2.5),
        "palm_2": lambda: group("palm", mirror(palm(1.2, 66)), scale=2.3),
        "shell": lambda: group("shell", shell(), scale=1.5),
        "starfish": lambda: group("starfish", starfish(), scale=1.6),
        "coral": lambda: group("coral", coral(), scale=2),
        "rock": lambda: group("rock", sea_rock(), scale=2),
        "turtle": lambda: group("turtle", turtle(), scale=1.8),
        "fin": lambda: group("fin", fin(), scale=2),
        "buoy": lambda: group("buoy", buoy(), scale=2),
    },
    "Cave": {
        "crystal_1": lambda: crystal(2.2),
        "crystal_2": lambda: group("crystal", mirror(crystal(1.5))),
        "stalagmite_1": lambda: group("stalagmite", stalagmite(), scale=2.2),
        "stalagmite_2": lambda: group("stalagmite", mirror(stalagmite(46)), scale=1.8),
        "mushroom": lambda: group("mushroom", mushroom(), scale=2),
        "cart": lambda: group("cart", mine_cart(), scale=2),
        "lava": lambda: group("lava", lava_pool(), scale=2),
        "rock": lambda: group("rock", boulder(COAL[0], COAL[1], COAL[2], "#7D7090", COAL[3]), scale=2),
    },
    "Snow": {
        "pine_1": lambda: pine(2.6),
        "pine_2": lambda: pine(2.0),
        "ice": lambda: group("ice", ice_block(), scale=2),
        "snowman": lambda: group("snowman", snowman(), scale=2),
        "rock": lambda: group("rock", snow_rock(), scale=2),
    },
    "Mountain": {
        "pine_1": lambda: pine(2.6, snow=False, moss=True),
        "pine_2": lambda: pine(2.0, snow=False, moss=True),
        "boulder_1": lambda: group("boulder", mossy_boulder(), scale=2.2),
        "boulder_2": lambda: group("boulder", mirror(granite_boulder()), scale=1.6),
        "cairn": lambda: group("cairn", cairn(), scale=2),
        "ram": lambda: group("ram", ram(), scale=2),
        "cloud": lambda: cloud(2.2),
    },
}


# Drawn into the backdrop only, and never stood on the map by themselves.
BACKDROP_ONLY = {
    ("Desert", "mesa_2"),
    ("Sea", "palm_2"),
    ("Sea", "fin"),
    ("Cave", "stalagmite_2"),
    ("Cave", "lava"),
    ("Mountain", "boulder_2"),
}


def generate():
    for world, pieces in SCENERY.items():
        for name, draw in pieces.items():
            if (world, name) not in BACKDROP_ONLY:
                save(f"Map/Scenery/{world}/{name}", draw())
