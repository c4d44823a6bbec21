"""The beetles that run along the desert's roads, facing right, in four frames of a walk."""

import math

from svg import CREAM, GOLD, INK, WHITE, box, dot, ground_shadow, group, line, lit, oval, path, save_set

FRAMES = 4


def legs(hips, phase, colour):
    shapes = []
    for index, x in enumerate(hips):
        angle = phase + index * math.pi
        foot, lift = x + (index - 1) * 4 + 5 * math.cos(angle), max(0, 3 * math.sin(angle))
        shapes.append(
            line(f"M{x} -12 L{(x + foot) / 2 - 2} {-5 - lift} L{foot} {-lift} H{foot + 3}", colour, 3.6)
        )
    return group("legs", shapes)


def glare(x, y):
    return group(
        "eye",
        oval(0, 0, 4.8, 5.2, WHITE),
        oval(1.6, 0.6, 2.4, 2.9, INK),
        dot(0.9, -0.5, 0.9, WHITE),
        line("M-5 -6 L5 -3", INK, 2.6),
        at=(x, y),
    )


def horned():
    spots = [
        dot(x, y, r, "#8F2344") for x, y, r in ((-13, -21, 4.4), (3, -29, 3.8), (9, -17, 3), (-27, -17, 3))
    ]
    return [
        lit(path("M31 -19 Q47 -25 42 -45 Q38 -32 26 -28Z", CREAM, ink=True), "#EBC89A", depth=(2, 1)),
        lit(oval(24, -17, 13, 11.5, "#6B3A82", ink=True), "#4E2A66"),
        lit(
            path("M-33 -10 Q-34 -42 -6 -42 Q21 -42 20 -10 Q-6 -3 -33 -10Z", "#F4504C", ink=True),
            "#BC3049",
            spots,
            line("M-25 -27 Q-20 -36 -10 -36.5", "#FFB09C", 3.6),
            depth=(4, 5),
        ),
        glare(28.5, -18),
    ]


def scarab():
    return [
        line("M29 -23 Q31 -34 39 -35 M24 -24 Q23 -35 29 -40", INK, 2),
        dot(39, -35, 3, GOLD, ink=True),
        dot(29, -40, 3, GOLD, ink=True),
        lit(path("M14 -25 Q33 -29 39 -12 Q30 -5 14 -8Z", "#3F55B8", ink=True), "#2E3A8C"),
        lit(
            path("M-39 -11 Q-26 -37 0 -36 Q21 -35 20 -10 Q-8 -3 -39 -11Z", "#25CDBE", ink=True),
            "#128F9E",
            line("M-36 -13 Q-16 -23 6 -19 M-28 -22 Q-12 -30 4 -28", "#0F7F92", 1.8),
            line("M5 -38 Q12 -22 9 -4", GOLD, 4.6, ink=True),
            line("M-22 -26 Q-14 -32 -4 -32", "#BFFFF0", 3),
            depth=(2, 5),
        ),
        glare(27.5, -16),
    ]


def stag():
    jaw = "M34 -23 Q48 -40 63 -25 Q56 -27 53 -25 L50 -21 L47 -26 Q41 -24 38 -17Z"
    stripes = [
        path(f"M{x} -50 Q{x - 9} -26 {x - 4} 0 H{x + 4} Q{x} -26 {x + 9} -50Z", INK) for x in (-36, -18)
    ]
    return [
        path("M35 -13 Q50 -1 62 -14 Q55 -12 52 -15 L49 -18 L46 -14 Q41 -14 38 -19Z", "#EBC89A", ink=True),
        path(jaw, CREAM, ink=True),
        lit(oval(28, -19, 14, 13, "#6B3A82", ink=True), "#4E2A66"),
        lit(box(-4, -39, 25, 32, 11, "#8A55C8", ink=True), "#63389E", line("M6 -33 H12", "#CBA8F5", 3)),
        lit(
            path("M-59 -11 Q-60 -46 -25 -46 Q8 -46 6 -10 Q-26 -2 -59 -11Z", "#FFC53D", ink=True),
            "#E8902A",
            stripes,
            line("M-52 -27 Q-50 -35 -44 -38", "#FFF3B8", 3.4),
            depth=(4, 5),
        ),
        glare(32, -20),
    ]


KINDS = {
    "horned": (horned, (-20, -5, 11), 35),
    "scarab": (scarab, (-21, -5, 11), 36),
    "stag": (stag, (-42, -16, 10), 56),
}


def beetle(body, hips, shadow, phase):
    return group(
        "beetle",
        ground_shadow(shadow, 8, x=0),
        group("far-side", legs(hips, phase + math.pi, "#55386B"), at=(5, -2)),
        legs(hips, phase, INK),
        group("body", body(), at=(0, -1.2 * abs(math.sin(phase)))),
        at=(0, 6),
        scale=1.2,
    )


def generate():
    for name, kind in KINDS.items():
        frames = {f"beetle_{name}_{i + 1}": beetle(*kind, i * math.tau / FRAMES) for i in range(FRAMES)}
        save_set("Desert/Movers", frames)
