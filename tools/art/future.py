"""The future city: its rows, scenery, traffic, floating pads, the maglev and the marks at its deadly limits.

Slate-blue plazas and roads, mint coolant in steel channels, neon pink for lights and warnings.
"""

import random

from rows import (
    BOTTOM, LAND_WIDTH, WATER_WIDTH, band, chequered_flag, finish_squares, save_limits, save_rows,
    save_signal, scatter, topsoil, warning_post, wave,
)
from svg import (
    CREAM, GOLD, INK, WHITE, box, dot, fade, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_frames,
)

TILE = 75

# Plazas and steel.
SLATE = ("#C3CCEB", "#D6DDF5", "#A7B3DC")  # fill, rim, seams
STEEL = ("#7C88BC", "#5F6B9E", "#A9B4E0")  # body, shade, light
DEEP_STEEL = "#46507F"
MINT = ("#7FF0CF", "#3FCBA6", "#24977E")
PINK = ("#FF6FB5", "#E04A93", "#FFC2E0")
COOLANT = "#3ED6C3"
GLOW = "#E9FFF8"


# Rows.


def bank(rng):
    """The steel wall of a channel, seen below a plaza's edge, with a mint light strip along its top."""

    def rivet(x, y):
        return dot(x, y, 2.2, "#3A4370")

    def panel_seam(x, y):
        return line(f"M{x} 42 V70", "#3A4370", 2.2, opacity=0.7)

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, "#59659A"),
        box(-LAND_WIDTH / 2, 54, LAND_WIDTH, BOTTOM - 54, 0, DEEP_STEEL),
        scatter("seams", rng, LAND_WIDTH, 14, (0, 0), panel_seam),
        scatter("rivets", rng, LAND_WIDTH, 28, (47, 50), rivet),
        box(-LAND_WIDTH / 2, 38, LAND_WIDTH, 6, 0, MINT[0]),
        box(-LAND_WIDTH / 2, 40, LAND_WIDTH, 2, 0, GLOW, opacity=0.8),
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, 8, 0, "#8A96C8"),
    )


def ground(rng, fill, rim):
    return topsoil(bank(rng), fill, rim, 1.2, 28)


def plaza(seed, fill, rim, seam, accent):
    """Paving slabs with seams, a few inlaid light strips and flower beds."""
    rng = random.Random(seed)
    left = -LAND_WIDTH / 2
    slab = LAND_WIDTH / 14

    def inlay(x, y):
        return [box(x - 20, y, 40, 5, 2.5, accent, opacity=0.85), box(x - 14, y + 1, 16, 2, 1, GLOW, opacity=0.9)]

    def stud(x, y):
        return [dot(x, y, 3.4, "#8E9ACB"), dot(x - 0.8, y - 0.9, 1.8, PINK[2])]

    def bed(x, y):
        return [
            box(x - 16, y - 3, 32, 9, 4.5, "#8E9ACB"),
            oval(x - 7, y - 3, 6, 4.5, MINT[1]),
            oval(x + 5, y - 4, 7, 5, MINT[0]),
            dot(x + 6, y - 6, 1.8, PINK[0]),
            dot(x - 9, y - 5, 1.6, WHITE),
        ]

    return [
        ground(rng, fill, rim),
        [line(f"M{left + slab * i + 14} -34 L{left + slab * i} 36", seam, 2) for i in range(14)],
        line(wave(LAND_WIDTH, 1, 0.6, 14), seam, 2),
        scatter("scuffs", rng, LAND_WIDTH, 10, (-28, 28), lambda x, y: oval(x, y, 9, 2.6, seam, opacity=0.5)),
        scatter("inlays", rng, LAND_WIDTH, 4, (-24, 20), inlay, margin=60),
        scatter("studs", rng, LAND_WIDTH, 6, (-30, 28), stud),
        scatter("beds", rng, LAND_WIDTH, 2, (-12, 18), bed, margin=80),
    ]


def road(seed, fill):
    """A hover lane: dark deck, glowing kerbs, pink dashes down the middle."""
    rng = random.Random(seed)
    left = -LAND_WIDTH / 2

    def dash(x):
        return [box(x, -2, 34, 5, 2.5, PINK[0]), box(x + 4, -1, 14, 2, 1, PINK[2])]

    def patch(x, y):
        return box(x - 30, y, rng.randint(40, 70), 8, 4, "#3D4670", opacity=0.6)

    return [
        ground(rng, fill, "#6A76A8"),
        box(left, -37, LAND_WIDTH, 4, 0, MINT[0], opacity=0.9),
        box(left, 30, LAND_WIDTH, 4, 0, MINT[1], opacity=0.9),
        scatter("patches", rng, LAND_WIDTH, 8, (-26, 18), patch, margin=40),
        [dash(left + 12 + 75 * i) for i in range(14)],
        scatter("glints", rng, LAND_WIDTH, 9, (-24, 24), lambda x, y: line(f"M{x} {y} H{x + 8}", "#8C98C8", 2)),
    ]


def guideway():
    """The maglev's bed: a raised beam with a mint power strip between two guide rails."""
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def rail(y):
        return group(
            "rail",
            box(left, y + 4, LAND_WIDTH, 6, 0, INK, opacity=0.3),
            box(left, y - 3, LAND_WIDTH, 8, 0, "#E4E8FA"),
            box(left, y - 3, LAND_WIDTH, 3, 0, WHITE),
        )

    def coil(x):
        return [box(x - 7, -12, 14, 24, 4, "#39426E"), box(x - 5, -10, 10, 4, 2, PINK[0], opacity=0.9)]

    return [
        ground(rng, "#8996C6", "#A4AFDA"),
        box(left, -26, LAND_WIDTH, 52, 0, "#4E5888"),
        box(left, -26, LAND_WIDTH, 6, 0, "#6E7AAE"),
        [coil(left + 18.75 + 37.5 * i) for i in range(28)],
        box(left, -3, LAND_WIDTH, 6, 0, MINT[0]),
        box(left, -1.5, LAND_WIDTH, 3, 0, GLOW),
        rail(-17),
        rail(14),
    ]


def coolant(seed, fill):
    """A channel of glowing coolant, drifting, with frost-white ripples."""
    rng = random.Random(seed)

    def ripple(x, y):
        data = f"M{x - 18} {y} Q{x - 9} {y - 5} {x} {y} Q{x + 9} {y + 5} {x + 18} {y}"
        return line(data, "#C9FFF1", 2.8, opacity=0.9)

    def current(x, y):
        return box(x - 40, y, rng.randint(50, 90), 9, 4.5, "#1FA89E", opacity=0.5)

    def bubble(x, y):
        return [dot(x, y, 3, "#E9FFF8", opacity=0.7), dot(x + 8, y + 5, 1.8, WHITE, opacity=0.6)]

    return [
        band(WATER_WIDTH, -24, 2, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, -16, 3, 20, -22, "#8BF5DE", opacity=0.5),
        line(wave(WATER_WIDTH, -24, 2, 40), GLOW, 3.4),
        scatter("currents", rng, WATER_WIDTH, 9, (-6, 30), current, margin=46),
        scatter("ripples", rng, WATER_WIDTH, 9, (-6, 26), ripple),
        scatter("bubbles", rng, WATER_WIDTH, 8, (-10, 34), bubble),
    ]


def finish():
    return [ground(random.Random(3), CREAM, GOLD), finish_squares("#FF9BCF")]


def rows():
    land = {
        "plaza_1": plaza(1, SLATE[0], SLATE[1], SLATE[2], MINT[0]),
        "plaza_2": plaza(2, "#BBC5E7", "#D0D8F3", "#9FABD6", PINK[0]),
        "plaza_3": plaza(3, "#C8D0EE", "#DAE0F7", "#ABB6DE", MINT[0]),
        "road_1": road(4, "#4D5784"),
        "road_2": road(5, "#48527E"),
        "rail": guideway(),
        "finish": finish(),
    }
    save_rows("Future", land, {"coolant_1": coolant(8, COOLANT), "coolant_2": coolant(9, "#38CDBB")})


# Scenery: no outline, lit from the upper left, with its contact shadow.


def tower(height, width, windows, crown):
    """A block of the city's outer wall."""
    half = width / 2
    body = box(-half, -height, width, height + 4, 8, STEEL[0])
    lights = []
    for row in range(windows):
        y = -height + 14 + row * 13
        colour = PINK[0] if (row + crown) % 3 == 0 else MINT[0]
        lights.append(box(-half + 7, y, width - 24, 5, 2.5, colour, opacity=0.9))
    top = [
        box(-half - 2, -height - 8, width + 4, 12, 6, STEEL[2]),
        box(-half + 4, -height - 6, width - 18, 3, 1.5, WHITE, opacity=0.6),
    ]
    extra = []
    if crown == 1:
        extra = [line(f"M8 {-height - 8} V{-height - 24}", "#5F6B9E", 3), dot(8, -height - 26, 4, PINK[0])]
    elif crown == 2:
        extra = [oval(-4, -height - 10, 15, 8, MINT[1]), oval(-6, -height - 12, 10, 5, MINT[0])]
    elif crown == 3:
        extra = [box(-half + 6, -height - 18, 20, 12, 4, STEEL[1]), dot(-half + 16, -height - 12, 2.5, GOLD)]
    return group(
        "tower",
        ground_shadow(half + 8, 10),
        lit(body, STEEL[1], lights, box(half - 12, -height, 14, height + 6, 0, "#4E5A8C", opacity=0.5)),
        top,
        extra,
        at=(0, 6),
        scale=1.3,
    )


def tree(lean, tall):
    """A round mint tree in a steel planter."""
    crown = [
        oval(lean, -tall, 19, 17, MINT[2]),
        oval(lean - 3, -tall - 3, 16, 14, MINT[1]),
        oval(lean - 7, -tall - 8, 9, 7, MINT[0]),
        dot(lean + 8, -tall + 4, 2.4, PINK[0]),
        dot(lean - 10, -tall + 2, 2, WHITE),
    ]
    return group(
        "tree",
        ground_shadow(17, 6),
        line(f"M0 -8 Q{lean / 2} {-tall / 2} {lean} {-tall + 8}", "#6F5A8C", 5),
        line(f"M-1 -8 Q{lean / 2 - 1} {-tall / 2} {lean - 1} {-tall + 8}", "#9C86B8", 2),
        crown,
        lit(box(-13, -12, 26, 14, 5, STEEL[2]), STEEL[0]),
        box(-13, -12, 26, 4, 2, MINT[0], opacity=0.8),
        at=(0, 5),
        scale=1.25,
    )


def pylon(lamps):
    """A light pylon: a tapered post with glowing rings."""
    rings = [box(-8, -18 - 16 * i, 16, 5, 2.5, PINK[0] if i == lamps - 1 else MINT[0]) for i in range(lamps)]
    height = 24 + 16 * lamps
    return group(
        "pylon",
        ground_shadow(15, 6),
        lit(path(f"M-9 2 L-6 {-height} Q0 {-height - 6} 6 {-height} L9 2Z", STEEL[0]), STEEL[1]),
        rings,
        dot(0, -height - 4, 6, PINK[0]),
        dot(-1.5, -height - 5.5, 2.4, PINK[2]),
        lit(box(-14, -6, 28, 9, 4, STEEL[2]), STEEL[0]),
        at=(0, 5),
        scale=1.25,
    )


def crate(width, tall, stripe):
    half = width / 2
    return group(
        "crate",
        ground_shadow(half + 4, 7),
        lit(
            box(-half, -tall, width, tall + 2, 5, "#E8ECFA"),
            "#B3BCE0",
            box(-half, -tall / 2 - 3, width, 6, 0, stripe),
            line(f"M{-half + 6} {-tall + 6} V-4 M{half - 6} {-tall + 6} V-4", "#9AA5D2", 2),
        ),
        box(-half + 4, -tall - 4, width - 8, 6, 3, "#F7F9FF"),
        at=(0, 5),
        scale=1.25,
    )


def hedge():
    """A clipped hedge in a low steel planter, standing well above the scatter."""
    return group(
        "hedge",
        ground_shadow(25, 7),
        lit(box(-19, -40, 38, 32, 13, MINT[1]), MINT[2], oval(-7, -34, 9, 5, MINT[0]), oval(8, -28, 5, 4, MINT[0])),
        dot(9, -20, 1.8, PINK[0]),
        dot(-10, -26, 1.6, PINK[0]),
        lit(box(-22, -11, 44, 13, 5, STEEL[2]), STEEL[0]),
        box(-22, -11, 44, 3, 1.5, MINT[0], opacity=0.8),
        at=(0, 5),
        scale=1.25,
    )


def bollards():
    def bollard(x, y, tall):
        return [
            lit(box(x - 5, y - tall, 10, tall + 2, 4, STEEL[2]), STEEL[0]),
            box(x - 5, y - tall + 3, 10, 3, 1.5, PINK[0] if x > 0 else MINT[0]),
        ]

    return group(
        "bollards",
        ground_shadow(25, 7),
        bollard(-14, 2, 30),
        bollard(0, -2, 38),
        bollard(14, 2, 28),
        at=(0, 5),
        scale=1.25,
    )


def scenery():
    walls = {
        "tower_1": tower(52, 54, 3, 0),
        "tower_2": tower(60, 50, 4, 1),
        "tower_3": tower(46, 56, 3, 2),
        "tower_4": tower(56, 52, 3, 3),
    }
    for name, sprite in walls.items():
        save(f"Future/Obstacles/{name}", sprite)
    save("Future/Obstacles/tree_1", tree(4, 46))
    save("Future/Obstacles/tree_2", tree(-3, 38))
    save("Future/Obstacles/pylon_1", pylon(3))
    save("Future/Obstacles/pylon_2", pylon(2))
    save("Future/Obstacles/crate_1", crate(44, 36, MINT[1]))
    save("Future/Obstacles/crate_2", crate(40, 44, PINK[0]))
    save("Future/Obstacles/hedge_low", hedge())
    save("Future/Obstacles/bollards_low", bollards())
    save("Future/Obstacles/crate_low", crate(48, 32, MINT[0]))


# Traffic: outlined, facing right, lying along the road.

FRAMES = 2


def thrust(half, glow):
    """The hover glow under a cart; it breathes between frames."""
    return [oval(0, -2, half * 0.9, 4 + glow, MINT[0], opacity=0.55), oval(0, -2, half * 0.6, 2 + glow / 2, GLOW)]


def hovering(name, frame, shadow, thrusters, *body):
    """A hover vehicle: its shadow, `shadow` as two radii, and its thrusters stay on the road while the body
    bobs a unit higher in the second frame."""
    return group(
        name,
        ground_shadow(*shadow, x=0, y=2),
        thrusters,
        group("body", body, at=(0, -4 - frame)),
        at=(0, 6),
        scale=1.15,
    )


def headlight(x, y):
    return [dot(x + 2, y, 6, "#FFF6C2", opacity=0.6), dot(x, y, 3.6, GOLD, ink=True)]


def cart(frame, body, shade, trim):
    """A one-tile hover cart with a bubble canopy and a bumper."""
    return hovering(
        "cart",
        frame,
        (30, 6),
        thrust(30, 2 * frame),
        lit(path("M-34 -8 Q-36 -30 -10 -31 L18 -30 Q36 -28 38 -10 Q36 -4 -30 -4Z", body, ink=True),
            shade, box(-34, -15, 74, 4, 0, trim), depth=(3, 4)),
        lit(path("M-18 -30 Q-14 -46 4 -46 Q18 -45 22 -30Z", "#BDF3FF", ink=True), "#7FD6EE",
            line("M-10 -36 Q-6 -42 2 -42", WHITE, 2.6)),
        headlight(36, -17),
        box(-38, -14, 6, 8, 3, PINK[0], ink=True),
    )


def pod(frame):
    """A small quick courier pod with a tail fin."""
    return hovering(
        "pod",
        frame,
        (26, 5),
        thrust(24, 2 * frame),
        lit(path("M-24 -22 L-34 -40 L-14 -26Z", PINK[0], ink=True), PINK[1]),
        lit(path("M-28 -8 Q-30 -28 -4 -28 Q26 -28 40 -12 Q38 -4 -24 -4Z", GOLD, ink=True), "#E8A62A",
            box(-30, -14, 72, 4, 0, DEEP_STEEL)),
        lit(path("M0 -27 Q14 -27 24 -17 H2Z", "#BDF3FF", ink=True), "#7FD6EE"),
        headlight(38, -11),
    )


def hauler(frame):
    """A two-tile cargo hauler: a cab and a long box."""
    return hovering(
        "hauler",
        frame,
        (62, 7),
        [group("pads", thrust(22, 2 * frame), at=(x, 0)) for x in (-36, 36)],
        lit(box(-64, -46, 84, 40, 8, "#8F74F0", ink=True), "#6A4FD0",
            box(-64, -30, 84, 6, 0, MINT[0]), line("M-56 -40 H-20", "#C9B8FF", 3)),
        lit(path("M24 -6 V-34 Q24 -42 34 -42 H46 Q62 -40 66 -14 Q66 -6 60 -6Z", PINK[0], ink=True), PINK[1]),
        lit(path("M36 -38 H46 Q56 -36 59 -22 H36Z", "#BDF3FF", ink=True), "#7FD6EE"),
        headlight(64, -12),
        box(18, -24, 8, 10, 3, DEEP_STEEL, ink=True),
    )


def traffic():
    kinds = {
        "cart": lambda f: cart(f, PINK[0], PINK[1], WHITE),
        "van": lambda f: cart(f, MINT[1], MINT[2], GOLD),
        "pod": pod,
        "hauler": hauler,
    }
    for name, draw in kinds.items():
        save_frames("Future/Movers", name, draw, FRAMES)


# Pads that float along the channels: outlined, lying along the row.


def float_pad(tiles):
    half = tiles * TILE / 2 - 4
    lights = [dot(-half + 16 + i * (2 * half - 32) / (2 * tiles - 1), 19, 2.6, MINT[0]) for i in range(2 * tiles)]
    return [
        box(-half - 4, -14, 2 * half + 12, 46, 20, "#1C8F86", opacity=0.45),
        line(f"M{-half + 2} 30 H{-half + 40} M{half - 46} 31 H{half - 8}", GLOW, 3),
        inlaid(
            box(-half, -24, 2 * half, 48, 14, "#E6EBFB", ink=True),
            box(-half, 10, 2 * half, 14, 0, "#A6B1DC"),
            box(-half + 8, -18, 2 * half - 16, 4, 2, WHITE),
            [line(f"M{-half + TILE * i} -20 V8", "#C2CAEA", 2) for i in range(1, tiles)],
            lights,
        ),
        box(-half + 10, -6, 2 * half - 20, 6, 3, PINK[0], opacity=0.75),
    ]


def pads():
    for tiles in (2, 3, 4):
        save(f"Future/Movers/pad_{tiles}", float_pad(tiles))


# The maglev: a nose car and passenger cars, 200 units apart; they lie along the guideway.


def maglev_car(engine):
    body_end = 96
    shell = (
        "M-92 -12 V-50 Q-92 -66 -76 -66 H40 Q86 -64 98 -22 Q100 -12 92 -12Z"
        if engine
        else "M-92 -12 V-52 Q-92 -66 -78 -66 H78 Q92 -66 92 -52 V-12Z"
    )
    windows = [box(-80 + 30 * i, -56, 22, 16, 6, "#BDF3FF", ink=True) for i in range(4 if engine else 6)]
    return [
        box(-92, -6, 188, 22, 11, "#5A2A4A", opacity=0.28),
        box(-86, -16, 172, 12, 5, DEEP_STEEL, ink=True),
        box(-80, -8, 160, 5, 2.5, MINT[0]),
        lit(
            path(shell, "#F4F6FF", ink=True),
            "#C1C8EA",
            box(-96, -30, 200, 8, 0, PINK[0]),
            box(-96, -22, 200, 3, 0, MINT[1]),
            depth=(5, 6),
        ),
        windows,
        [line(f"M{-74 + 30 * i} -52 L{-66 + 30 * i} -44", WHITE, 2.2) for i in range(len(windows))],
        [lit(path("M50 -60 Q80 -58 90 -32 H50Z", "#BDF3FF", ink=True), "#7FD6EE"), dot(90, -18, 4, GOLD, ink=True)]
        if engine
        else [],
        line(f"M-88 -62 H{40 if engine else 70}", WHITE, 3, opacity=0.8),
    ]


def maglev():
    save("Future/Movers/maglev_engine", maglev_car(True))
    save("Future/Movers/maglev_car", maglev_car(False))


# Pieces that warn or mark: outlined.


def signal(lit_side):
    """A gate post beside the guideway: two lamps that flash in turn while a maglev comes."""

    def lamp(x, on):
        colour = PINK[0] if on else "#6B5E8E"
        return [
            dot(x, -66, 9 if on else 0, PINK[2], opacity=0.5) if on else [],
            dot(x, -66, 6, colour, ink=True),
            dot(x - 1.8, -68, 2, WHITE if on else "#9A8EBB"),
        ]

    return group(
        "signal",
        ground_shadow(13, 5),
        lit(box(-8, -6, 16, 8, 3, STEEL[2], ink=True), STEEL[0]),
        lit(box(-3.5, -60, 7, 56, 2, CREAM, ink=True), "#D8D2E8",
            path("M-4 -16 L4 -21 V-14 L-4 -9Z", PINK[0]), path("M-4 -32 L4 -37 V-30 L-4 -25Z", PINK[0])),
        lit(box(-20, -76, 40, 20, 9, DEEP_STEEL, ink=True), "#343C66"),
        lamp(-10, lit_side == 1),
        lamp(10, lit_side == 2),
        box(-14, -88, 28, 10, 3, GOLD if lit_side else "#B5A86A", ink=True),
        path("M-6 -85 L0 -81 L6 -85", INK, opacity=0.8) if lit_side else [],
        scale=1.2,
    )


def finish_flag(frame):
    return chequered_flag(frame, PINK[0], STEEL[1], MINT[0], knob_y=-79)


def limit_sign():
    """Stands at a road's or guideway's deadly edge: a post with a striped board and a warning triangle."""
    return warning_post("road", STEEL[0], STEEL[1], PINK[0])


def limit_beacon():
    """Floats at a channel's deadly edge: a buoy with a pink warning light."""
    return group(
        "water",
        oval(2, 4, 22, 8, "#1C8F86", opacity=0.45),
        lit(path("M-16 0 Q-16 -12 0 -12 Q16 -12 16 0 Q0 8 -16 0Z", STEEL[2], ink=True), STEEL[0]),
        lit(path("M-9 -10 L-5 -34 H5 L9 -10Z", CREAM, ink=True), "#D8D2E8", box(-10, -26, 20, 6, 0, PINK[0])),
        dot(0, -40, 10, PINK[2], opacity=0.5),
        dot(0, -40, 6, PINK[0], ink=True),
        dot(-2, -42, 2, WHITE),
        line("M-14 6 Q-4 10 6 6 M10 4 Q16 2 20 4", GLOW, 2.6),
        at=(0, 10),
        scale=1.15,
    )


def static_field():
    """Crackling violet static beyond a road's right limit; mirror it for the left. Its pivot is on the limit,
    and it thickens over the first quarter and then holds, so that the widest window still ends in it."""
    gloom = fade(
        "across", (0, "#7A3F8C", 0), (0.03, "#7A3F8C", 0.35), (0.25, "#2E2A5C", 0.85), (1, "#2E2A5C", 0.85)
    )
    rng = random.Random(12)
    sparks = []
    for _ in range(9):
        x, y = rng.randint(20, 190), rng.randint(-40, 40)
        sparks.append(line(f"M{x} {y} L{x + 6} {y - 8} L{x + 10} {y - 2} L{x + 16} {y - 10}", PINK[2], 2.2, opacity=0.8))
    return [box(0, -50, 800, 100, 0, gloom), sparks]


def vents():
    """Frost and vapour where the coolant runs off beyond the right limit; mirror it for the left."""
    rng = random.Random(13)

    def swirl(x, y, size):
        data = "M-20 5 Q-10 -10 4 -8 Q14 -6 11 2 Q8 -2 4 0 Q8 7 22 5 Q0 11 -20 5Z"
        return group("swirl", path(data, "#EFFFFB"), at=(x, y), scale=size)

    spots = ((18, -8, 0.7), (34, 18, 0.8), (62, -10, 1), (84, 17, 1.1), (112, -8, 1.15), (134, 19, 1.1))
    return [
        [swirl(*spot) for spot in spots],
        [dot(rng.randint(6, 150), rng.randint(-18, 26), 2.2, WHITE, opacity=0.8) for _ in range(7)],
    ]


def pieces():
    save_signal("Future/Pieces", signal)
    save_frames("Future/Pieces", "finish_flag", finish_flag, 2)
    signs = {"road": limit_sign(), "water": limit_beacon()}
    save_limits("Future", signs, ("static", static_field()), ("vents", vents()))


def generate():
    rows()
    scenery()
    traffic()
    pads()
    maglev()
    pieces()
