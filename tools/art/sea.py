"""The sea: its rows, scenery, crabs, turtles and planks, the swordfish, and the marks at its deadly limits.

A pale beach, coral for what grows and what warns, turquoise for the water. Its creatures are in sealife.py.
"""

import math
import random

from rows import (
    BOTTOM, CARD_VIEW, ICON_VIEW, LAND_WIDTH, WATER_WIDTH, band, finish_squares, save_limits, save_rows,
    save_signal, save_states, scatter, topsoil, warning_post, wave,
)
from svg import (
    stood,
    CREAM, GOLD, INK, WHITE, box, dot, fade, ground_shadow, group, inlaid, line, lit, mirror, oval, path,
    save, save_frames, save_set, star,
)

TILE = 75
SLANT = math.tan(math.radians(13.5))  # How far a row climbs for each unit that it runs to the right.

BEACH = ("#FFF2D6", "#FFF9EA", "#EFD7A6")  # fill, rim, ripples
WET_SAND = ("#EBCB93", "#D9AF72", "#C4945C")
CORAL = ("#FFB4A3", "#FF7F6E", "#E0555A")
SEA = ("#E9FFFB", "#8FEDE4", "#2EC4C9", "#1C9FB3")  # foam, shallows, water, depths
PALM = ("#72DDA0", "#35B07E", "#23876A")
STONE = ("#CFC3E0", "#A898C6", "#8272A6")
WOOD = ("#E2B47E", "#C28A58", "#9A6440")
SHELL = ("#FFE3D6", "#F7B9A4", "#E58E76")


# Rows.


def bank(rng):
    """Wet sand under the beach's edge, darkening towards the water, with shell grit in it."""

    def grit(x, y):
        return oval(x, y, 2.4, 1.5, WET_SAND[2], opacity=0.8)

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, WET_SAND[0]),
        band(LAND_WIDTH, 55, 2.5, 20, 72, WET_SAND[1]),
        scatter("grit", rng, LAND_WIDTH, 30, (44, 62), grit),
        band(LAND_WIDTH, 42, 2.5, 36, 30, "#F6DEAE"),
    )


def ground(rng, fill, rim):
    return topsoil(bank(rng), fill, rim, 2, 28)


def tiny_shell(x, y):
    fan = path(f"M{x - 5} {y} Q{x - 6} {y - 7} {x} {y - 8} Q{x + 6} {y - 7} {x + 5} {y}Z", SHELL[1])
    return [fan, line(f"M{x} {y} V{y - 6} M{x - 3} {y} L{x - 4} {y - 5} M{x + 3} {y} L{x + 4} {y - 5}", SHELL[2], 1)]


def tiny_star(x, y):
    return group("star", path(star(7, 3), CORAL[1]), dot(0, 0, 1.4, CORAL[0]), at=(x, y), scale=(1, 0.7))


def sea_glass(x, y):
    return [oval(x, y, 3.4, 2.2, "#9FE8DA"), oval(x - 1, y - 0.6, 1.2, 0.8, WHITE)]


def weed(x, y):
    return line(f"M{x - 6} {y} Q{x - 8} {y - 6} {x - 4} {y - 10} M{x} {y} V{y - 11} M{x + 5} {y} Q{x + 8} {y - 7} {x + 5} {y - 9}",
                "#6FC39A", 2.2)


def beach(seed, fill, rim, ripple, trinket):
    rng = random.Random(seed)

    def ripples(x, y):
        data = f"M{x - 16} {y} Q{x - 4} {y - 5} {x + 8} {y} M{x - 4} {y + 7} Q{x + 6} {y + 3} {x + 18} {y + 7}"
        return line(data, ripple, 2.2)

    def dune(x, y):
        data = f"M{x - 40} {y} Q{x - 8} {y - 12} {x + 40} {y + 2} Q{x} {y + 6} {x - 40} {y}Z"
        return path(data, rim, opacity=0.8)

    return [
        ground(rng, fill, rim),
        scatter("dunes", rng, LAND_WIDTH, 6, (-14, 24), dune, margin=50),
        scatter("ripples", rng, LAND_WIDTH, 7, (-24, 20), ripples),
        scatter("grains", rng, LAND_WIDTH, 20, (-30, 32), lambda x, y: oval(x, y, 1.8, 1.2, ripple)),
        scatter("glass", rng, LAND_WIDTH, 4, (-26, 28), sea_glass),
        scatter("trinkets", rng, LAND_WIDTH, 4, (-18, 28), trinket),
    ]


def tide_flat(seed, fill):
    """Hard wet sand that the crabs run along: ribbed by the tide, holed by burrows, a wrack line at each side."""
    rng = random.Random(seed)

    def rib(x, y):
        return line(f"M{x - 16} {y} Q{x - 6} {y - 4} {x + 4} {y} Q{x + 12} {y + 3} {x + 20} {y}", WET_SAND[1], 2.6)

    def burrow(x, y):
        return [oval(x, y + 1, 6, 3, "#F2D7A6"), oval(x, y, 4, 2.2, "#8C5E3C")]

    def puddle(x, y):
        return [box(x - 22, y - 4, rng.randint(30, 52), 9, 4.5, SEA[1], opacity=0.7),
                line(f"M{x - 16} {y - 1} H{x - 8}", WHITE, 2, opacity=0.8)]

    def wrack(x, y):
        return [line(f"M{x - 14} {y} Q{x - 4} {y - 3} {x + 12} {y + 1}", "#5E9E78", 3),
                dot(x + 14, y + 1, 2.2, "#4C8565")]

    return [
        ground(rng, fill, "#F2D8A8"),
        band(LAND_WIDTH, -16, 3, 10, 18, WET_SAND[0], opacity=0.55),
        scatter("ribs", rng, LAND_WIDTH, 16, (-12, 14), rib, margin=14),
        scatter("puddles", rng, LAND_WIDTH, 5, (-10, 16), puddle, margin=50),
        scatter("burrows", rng, LAND_WIDTH, 7, (-22, 22), burrow),
        scatter("far-wrack", rng, LAND_WIDTH, 12, (-31, -28), wrack),
        scatter("near-wrack", rng, LAND_WIDTH, 12, (27, 30), wrack),
    ]


def swim_lane():
    """The swordfish's lane: a strip of shallows between two float lines, which one wades across."""
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def floats(y):
        beads = [
            lit(oval(left + 18.75 + 37.5 * i, y, 8, 5.5, CORAL[1] if i % 2 else CREAM), CORAL[2] if i % 2 else "#E3D5C2",
                depth=(1.5, 1.5))
            for i in range(28)
        ]
        return group("floats", box(left, y - 1, LAND_WIDTH, 2.4, 0, "#6B5E8E"), beads)

    def ripple(x, y):
        return line(f"M{x - 14} {y} Q{x - 7} {y - 4} {x} {y} Q{x + 7} {y + 4} {x + 14} {y}", SEA[0], 2.4, opacity=0.9)

    return [
        ground(rng, BEACH[0], BEACH[1]),
        band(LAND_WIDTH, -26, 2.5, 24, 27, SEA[2]),
        band(LAND_WIDTH, -24, 2.5, 24, 0, SEA[1], opacity=0.55),
        line(wave(LAND_WIDTH, -26, 2.5, 24), SEA[0], 3),
        scatter("ripples", rng, LAND_WIDTH, 12, (-12, 16), ripple),
        scatter("sand", rng, LAND_WIDTH, 8, (0, 18), lambda x, y: oval(x, y, 10, 3, "#9FE3D4", opacity=0.6)),
        floats(-24),
        floats(24),
    ]


def sea_water(seed, fill):
    rng = random.Random(seed)

    def wavelet(x, y):
        data = f"M{x - 16} {y} Q{x - 8} {y - 6} {x} {y} Q{x + 8} {y + 6} {x + 16} {y}"
        return line(data, "#C4FBF3", 2.8, opacity=0.9)

    def depth(x, y):
        return box(x - 40, y, rng.randint(50, 90), 10, 5, SEA[3], opacity=0.4)

    def sparkle(x, y):
        return [line(f"M{x} {y} H{x + 10}", WHITE, 2.4, opacity=0.7), dot(x + 15, y, 1.4, WHITE, opacity=0.7)]

    return [
        band(WATER_WIDTH, -24, 4, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, -15, 5, 20, -22, SEA[1], opacity=0.5),
        line(wave(WATER_WIDTH, -24, 4, 40), SEA[0], 4.2),
        line(wave(WATER_WIDTH, -19, 3, 40), WHITE, 1.6, opacity=0.6),
        scatter("depths", rng, WATER_WIDTH, 9, (-4, 30), depth, margin=46),
        scatter("wavelets", rng, WATER_WIDTH, 10, (-8, 26), wavelet),
        scatter("sparkles", rng, WATER_WIDTH, 10, (-10, 34), sparkle),
    ]


def finish():
    return [ground(random.Random(3), CREAM, GOLD), finish_squares(CORAL[1])]


def rows():
    land = {
        "beach_1": beach(1, BEACH[0], BEACH[1], BEACH[2], tiny_shell),
        "beach_2": beach(2, "#FCEBCB", "#FFF5E0", "#EBCF99", weed),
        "beach_3": beach(3, "#FFEFD2", "#FFF8E8", "#EDD3A0", tiny_star),
        "flat_1": tide_flat(4, "#E8C58C"),
        "flat_2": tide_flat(5, "#E3BE84"),
        "lane": swim_lane(),
        "finish": finish(),
    }
    save_rows("Sea", land, {"water_1": sea_water(8, SEA[2]), "water_2": sea_water(9, "#29BCC6")})


# Scenery: no outline, lit from the upper left, with its contact shadow.


def sea_stack(height, width, seed):
    """A rounded rock of the side walls, with a cap of weed, barnacles and a shell or two."""
    rng = random.Random(seed)
    half = width / 2
    bulge = rng.randint(3, 7)
    body = path(
        f"M{-half} 2 Q{-half - bulge} {-height * 0.5} {-half + 8} {-height + 6} Q0 {-height - 8} {half - 6} {-height + 4}"
        f" Q{half + bulge} {-height * 0.5} {half} 2 Q0 8 {-half} 2Z",
        STONE[0],
    )
    ledge = path(f"M{-half - 1} {-height * 0.45} Q0 {-height * 0.35} {half + 1} {-height * 0.5} V{-height * 0.42}"
                 f" Q0 {-height * 0.27} {-half - 1} {-height * 0.37}Z", STONE[1], opacity=0.7)
    barnacles = [dot(rng.uniform(-half + 6, half - 10), rng.uniform(-height * 0.3, -6), rng.uniform(2, 3.4), "#EDE6F5")
                 for _ in range(5)]
    weedcap = path(
        f"M{-half + 4} {-height + 6} Q0 {-height - 10} {half - 4} {-height + 4} Q{half - 8} {-height + 14} {half - 14} {-height + 10}"
        f" Q{half - 20} {-height + 20} {-2} {-height + 11} Q{-half + 10} {-height + 18} {-half + 4} {-height + 6}Z",
        PALM[1],
    )
    drips = [line(f"M{x} {-height + 10} Q{x + 2} {-height + 20} {x - 1} {-height + 26}", PALM[2], 3) for x in (-half + 10, 6)]
    return group(
        "stack",
        ground_shadow(half + 8, 9),
        lit(body, STONE[1], ledge, barnacles, depth=(5, 2)),
        drips,
        lit(weedcap, PALM[2], line(f"M{-half + 10} {-height + 3} Q{-6} {-height - 4} {4} {-height - 3}", PALM[0], 2.6),
            depth=(2, 2)),
        tiny_shell(rng.randint(-6, 8), -height * 0.55 + 4) if seed % 2 else tiny_star(-4, -height * 0.6),
        at=(0, 6),
        scale=1.3,
    )


def coconut_palm(lean, height):
    """A palm bent well over, with a segmented trunk and a bunch of coconuts under its crown."""
    tip = lean * 22
    trunk = path(
        f"M-6 2 Q{tip * 0.1 - 8} {-height * 0.55} {tip - 4} {-height} H{tip + 4} Q{tip * 0.1 + 6} {-height * 0.5} 7 2 Q0 5 -6 2Z",
        WOOD[0],
    )
    rings = []
    for i in range(1, 8):
        x, y = -6 + tip * (i / 8) ** 1.6, -8 - height * i / 8
        rings.append(line(f"M{x:.1f} {y:.1f} L{x + 10:.1f} {y - 2:.1f}", WOOD[2], 1.6))

    def frond(turn, fill, scale=1.0):
        blade = path("M0 0 Q18 -18 44 6 L36 2 L34 6 L27 0 L25 4 L17 -1 L14 3Z", fill)
        return group("frond", blade, line("M3 -2 Q19 -11 36 0", "#B6F2CC", 1.2, opacity=0.6), turn=turn, scale=scale)

    crown = group(
        "crown",
        frond(48, PALM[2], 0.9),
        mirror(frond(46, PALM[2], 0.9)),
        dot(-4, 5, 5, "#8A5A3A"),
        dot(4, 6, 5, "#6E4530"),
        dot(0, 10, 4.6, "#7D4F34"),
        dot(-5, 3.5, 1.5, "#C0906A"),
        frond(8, PALM[1]),
        frond(-36, PALM[0]),
        mirror(frond(10, PALM[1])),
        mirror(frond(-34, "#8CE8B4")),
        frond(-80, "#9AF0C0", 0.7),
        at=(tip, -height),
    )
    return group(
        "palm",
        ground_shadow(20, 7),
        lit(trunk, WOOD[1], rings, depth=(3.5, 0)),
        crown,
        at=(0, 5),
        scale=1.2,
    )


def branching_coral(seed, colours):
    """A tall fan of rounded branches on a rock."""
    rng = random.Random(seed)
    light, middle, dark = colours
    stems = []
    tips = []
    for i, angle in enumerate((-52, -26, -6, 16, 40)):
        length = rng.randint(34, 52) - abs(angle) * 0.25
        rad = math.radians(angle)
        x, y = math.sin(rad) * length, -10 - math.cos(rad) * length
        bend = 8 if i % 2 else -8
        stems.append(f"M0 -8 Q{x * 0.4 + bend} {y * 0.6} {x:.1f} {y:.1f}")
        side = (x * 0.6 + (10 if angle >= 0 else -10), y * 0.7)
        stems.append(f"M{x * 0.45:.1f} {y * 0.55:.1f} Q{side[0]:.1f} {y * 0.6:.1f} {side[0]:.1f} {side[1]:.1f}")
        tips += [(x, y), side]
    data = " ".join(stems)
    return group(
        "coral",
        ground_shadow(24, 8),
        lit(path("M-20 2 Q-22 -14 -4 -14 Q18 -16 20 2 Q0 7 -20 2Z", STONE[0]), STONE[1], depth=(3, 2)),
        line(data, dark, 11),
        line(data, middle, 7),
        [dot(x, y, 5.2, middle) for x, y in tips],
        [dot(x - 1.2, y - 1.4, 2.6, light) for x, y in tips],
        line("M-4 -14 Q-6 -26 -12 -34", light, 2, opacity=0.8),
        at=(0, 5),
        scale=1.15,
    )


def sandcastle(towers):
    """A sandcastle: a keep with turrets, windows and a coral pennant on top."""
    sand, shade, light = "#F6D79E", "#DDB274", "#FFEBC4"

    def turret(x, height, width):
        merlons = "".join(
            f" H{x - width / 2 + step * width / 4 + (width / 8 if step % 2 else 0)} V{-height - (5 if step % 2 == 0 else 0)}"
            for step in range(5)
        )
        shape = path(f"M{x - width / 2} 2 V{-height}{merlons} H{x + width / 2} V2Z", sand)
        return lit(shape, shade, box(x - 3, -height + 12, 6, 9, 3, "#B07A4A"), depth=(4, 1))

    keep = lit(path("M-26 2 V-30 Q0 -36 26 -30 V2 Q0 7 -26 2Z", sand), shade,
               path("M-6 2 V-12 Q0 -20 6 -12 V2Z", "#B07A4A"),
               line("M-22 -18 Q0 -22 22 -18", light, 2.4), depth=(5, 2))
    tops = [turret(-16, 44, 18), turret(16, 40, 16)] if towers == 2 else [turret(0, 54, 22)]
    peak = -60 if towers == 2 else -68
    flag_x = -16 if towers == 2 else 0
    return group(
        "castle",
        ground_shadow(32, 9),
        tops,
        keep,
        line(f"M{flag_x} {peak + 12} V{peak - 8}", WOOD[2], 2.4),
        path(f"M{flag_x + 1} {peak - 8} L{flag_x + 16} {peak - 3} L{flag_x + 1} {peak + 2}Z", CORAL[1]),
        tiny_shell(14, -6),
        at=(0, 5),
        scale=1.2,
    )


def conch(stretch=1.6):
    """A big conch shell standing on the sand; the badge of the sea lays it down (`stretch` 1)."""
    whorl = path("M-26 -4 Q-28 -22 -6 -24 Q18 -26 28 -10 Q22 -6 24 2 Q0 8 -26 -4Z", SHELL[0])
    spiral = line("M-20 -8 Q-18 -18 -8 -18 Q2 -18 2 -10 Q2 -4 -6 -4", SHELL[2], 2.4)
    spikes = [path(f"M{x - 4} -20 L{x} -30 L{x + 4} -21Z", SHELL[1]) for x in (-6, 6)]
    lip = path("M10 -14 Q30 -16 30 0 Q20 -4 12 -2Z", CORAL[0])
    return group("conch", ground_shadow(28, 7), stood(stretch, spikes, lit(whorl, SHELL[1], spiral, depth=(3, 3)), lip),
                 at=(0, 5), scale=1.2)


def bucket():
    """A sand bucket, tipped over, with its spade."""
    return group(
        "bucket",
        ground_shadow(28, 7),
        line("M12 -2 L30 -22", WOOD[1], 4),
        path("M26 -26 Q34 -34 38 -24 Q36 -16 28 -18Z", GOLD),
        stood(
            1.6,
            lit(path("M-24 -24 L-14 0 H10 L18 -24 Q-4 -30 -24 -24Z", "#5FB8F0"), "#3A8FD0",
                box(-22, -17, 40, 5, 0, WHITE, opacity=0.8), depth=(3, 1)),
            oval(-3, -24, 21, 5, "#8DD0F8"),
            line("M-20 -22 Q-4 -40 14 -22", INK, 1.6, opacity=0.6),
        ),
        at=(0, 5),
        scale=1.2,
    )


def lifebuoy():
    """A lifebuoy propped on its edge in the sand."""
    ring = [oval(1, -23, 23, 24, CORAL[2]), oval(0, -24, 23, 24, CORAL[1])]
    bands = [box(-5, -49, 10, 9, 2, WHITE), box(-5, -8, 10, 9, 2, WHITE), box(-24, -29, 9, 10, 2, WHITE),
             box(15, -29, 9, 10, 2, WHITE)]
    return group("ring", ground_shadow(26, 7), ring, bands, oval(0, -24, 11, 12, BEACH[2]),
                 line("M-16 -38 Q-8 -45 2 -46", CORAL[0], 2.4), at=(0, 5), scale=1.15)


def driftwood():
    """A bleached log three tiles long. The row's slant is drawn in: its left end lies lower."""

    def along(x, y):
        return x, y - x * SLANT

    def data(points):
        return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)

    top = [along(x, -22) for x in (-100, -40, 20, 88)]
    low = [along(x, -2) for x in (88, 20, -40, -100)]
    branch = data([along(-20, -20), along(-8, -40), along(2, -44)])
    stub = data([along(50, -20), along(58, -34)])
    shadow = group("shadow", ground_shadow(104, 9, x=0), turn=-13.5)
    end = along(96, -12)
    return group(
        "driftwood",
        shadow,
        line(branch, "#B9A48C", 7),
        line(stub, "#B9A48C", 6),
        lit(path(data(top + low) + "Z", "#E9DCCB"), "#C9B49A",
            line(data([along(-84, -14), along(-30, -15)]) + " " + data([along(0, -10), along(60, -11)]), "#BBA58A", 2),
            depth=(3, 4)),
        oval(*end, 8, 11, "#D8C6AE"),
        oval(*end, 4, 6, "#BBA58A"),
        at=(0, 4),
    )


def scenery():
    walls = {f"stack_{i + 1}": sea_stack(h, w, i) for i, (h, w) in enumerate(((54, 52), (62, 48), (48, 56), (58, 50)))}
    for name, sprite in walls.items():
        save(f"Sea/Obstacles/{name}", sprite)
    save("Sea/Obstacles/palm_1", coconut_palm(1, 78))
    save("Sea/Obstacles/palm_2", coconut_palm(-0.8, 70))
    save("Sea/Obstacles/coral_1", branching_coral(1, CORAL))
    save("Sea/Obstacles/coral_2", branching_coral(2, ("#FFD2F0", "#F68BD0", "#C95CA8")))
    save("Sea/Obstacles/castle_1", sandcastle(2))
    save("Sea/Obstacles/castle_2", sandcastle(1))
    save("Sea/Obstacles/conch_low", conch())
    save("Sea/Obstacles/bucket_low", bucket())
    save("Sea/Obstacles/ring_low", lifebuoy())
    save("Sea/Obstacles/driftwood_wide", driftwood())


# Crabs: outlined, side on, scuttling sideways, four frames.

FRAMES = 4


def crab_legs(spread, phase, colour, count=3):
    shapes = []
    for side in (-1, 1):
        for i in range(count):
            angle = phase + i * 2.1 + (0 if side > 0 else math.pi)
            hip = side * (spread * 0.35 + i * 5)
            knee = (side * (spread * 0.7 + i * 6), -20 - 3 * math.sin(angle))
            foot = (side * (spread * 0.8 + i * 7 + 3 * math.cos(angle)), -max(0, 3 * math.sin(angle)))
            shapes.append(line(f"M{hip} -14 L{knee[0]:.1f} {knee[1]:.1f} L{foot[0]:.1f} {foot[1]:.1f}", colour, 3.4))
    return group("legs", shapes)


def stalk_eyes(x, lift):
    return [
        line(f"M{x - 6} -30 V{-40 - lift} M{x + 6} -30 V{-40 - lift}", INK, 2.4),
        [group("eye", dot(0, 0, 4.6, WHITE, ink=True), dot(0.8, 0.4, 2.2, INK), dot(0, -0.8, 0.8, WHITE),
               at=(x + dx, -42 - lift)) for dx in (-6, 6)],
    ]


def claw(x, y, size, shell, shade, turn, open_):
    jaw = f"M0 0 Q{-4 * size} {-12 * size} {4 * size} {-14 * size} Q{12 * size} {-12 * size} {10 * size} {-4 * size}"
    gap = f" L{4 * size} {-6 * size + open_} L{8 * size} {2 * size} Q{4 * size} {6 * size} 0 0Z"
    return group("claw", lit(path(jaw + gap, shell, ink=True), shade, depth=(2, 2)), at=(x, y), turn=turn)


def red_crab(phase):
    lift = 2 * abs(math.sin(phase))
    snap = 3 * (1 + math.sin(phase * 2))
    body = lit(path("M-26 -14 Q-28 -34 0 -34 Q28 -34 26 -14 Q0 -6 -26 -14Z", CORAL[1], ink=True), CORAL[2],
               line("M-16 -27 Q-8 -31 0 -31", CORAL[0], 3), [dot(x, -20, 2, CORAL[2]) for x in (-10, 0, 10)], depth=(3, 4))
    return group(
        "crab",
        ground_shadow(30, 7, x=0),
        crab_legs(34, phase, INK),
        group("body", stalk_eyes(0, lift), body, at=(0, -lift)),
        claw(-30, -22 - lift, 1.1, CORAL[1], CORAL[2], -30, snap),
        mirror(claw(-30, -22 - lift, 1.1, CORAL[1], CORAL[2], -30, snap)),
        at=(0, 6),
        scale=1.15,
    )


def hermit(phase):
    """A hermit crab in a borrowed spiral shell: small and quick."""
    lift = 1.5 * abs(math.sin(phase))
    shell = lit(path("M-24 -6 Q-28 -40 2 -40 Q24 -38 20 -14 Q14 -4 -24 -6Z", "#9B7CF0", ink=True), "#6E50C8",
                line("M-14 -14 Q-18 -30 -4 -32 Q8 -32 8 -22 Q6 -16 -2 -18", "#CDBBFF", 2.6),
                dot(-2, -22, 3, GOLD), depth=(3, 4))
    face = [
        line(f"M22 -18 L26 {-30 - lift} M28 -18 L33 {-28 - lift}", INK, 2.2),
        group("eye", dot(0, 0, 3.6, WHITE, ink=True), dot(1, 0.4, 1.8, INK), at=(26, -31 - lift)),
        group("eye", dot(0, 0, 3.6, WHITE, ink=True), dot(1, 0.4, 1.8, INK), at=(34, -29 - lift)),
    ]
    return group(
        "hermit",
        ground_shadow(26, 6, x=0),
        crab_legs(24, phase, INK, count=2),
        lit(oval(22, -12, 10, 8, "#FF9B6E", ink=True), "#E07048"),
        face,
        claw(30, -8 - lift, 0.9, "#FF9B6E", "#E07048", 60, 1.5 * (1 + math.sin(phase * 2))),
        group("shell", shell, at=(0, -lift)),
        at=(-6, 6),
        scale=1.1,
    )


def spider_crab(phase):
    """A long-legged giant, two tiles wide, in deep violet with gold spots."""
    lift = 2.5 * abs(math.sin(phase))
    legs = []
    for side in (-1, 1):
        for i in range(4):
            angle = phase + i * 1.6 + (0 if side > 0 else math.pi)
            hip = side * (18 + i * 6)
            knee = (side * (40 + i * 10), -38 - 4 * math.sin(angle) + i * 3)
            foot = (side * (50 + i * 11 + 4 * math.cos(angle)), -max(0, 4 * math.sin(angle)))
            legs.append(line(f"M{hip} -22 L{knee[0]:.1f} {knee[1]:.1f} L{foot[0]:.1f} {foot[1]:.1f}", "#5A3A8E", 4, ink=True))
    body = lit(path("M-36 -22 Q-38 -50 0 -52 Q38 -50 36 -22 Q0 -12 -36 -22Z", "#8A5FD6", ink=True), "#6440B0",
               [dot(x, y, 3.4, GOLD) for x, y in ((-18, -34), (0, -40), (18, -34), (-6, -26), (10, -26))],
               line("M-24 -42 Q-12 -48 0 -48", "#C4A8FF", 3), depth=(4, 5))
    return group(
        "spider-crab",
        ground_shadow(62, 8, x=0),
        group("legs", legs),
        group("body", stalk_eyes(0, lift + 12), body, at=(0, -lift)),
        claw(-38, -34 - lift, 1.3, "#8A5FD6", "#6440B0", -40, 2 * (1 + math.sin(phase * 2))),
        mirror(claw(-38, -34 - lift, 1.3, "#8A5FD6", "#6440B0", -40, 2 * (1 + math.sin(phase * 2)))),
        at=(0, 6),
        scale=1.1,
    )


def crabs():
    for name, draw in {"crab": red_crab, "hermit": hermit, "spider_crab": spider_crab}.items():
        save_set("Sea/Movers", {f"{name}_{i + 1}": draw(i * math.tau / FRAMES) for i in range(FRAMES)})


# What floats: turtles and planks, outlined, seen from above, lying along the row.


def ripple_ring(half, depth=16):
    return [
        box(-half - 6, -depth, 2 * half + 16, 2 * depth + 16, 20, "#15889E", opacity=0.4),
        line(f"M{-half - 4} 18 Q{-half} 30 {-half + 18} 30 H{-half + 40} M{half - 44} 31 H{half - 6}", SEA[0], 3),
    ]


def turtle_shell(x, length):
    half = length / 2
    plates = [
        path(f"M{x + dx - 9} -6 L{x + dx} -14 L{x + dx + 9} -6 L{x + dx + 6} 6 H{x + dx - 6} L{x + dx - 9} -6Z", "#8DDBA0")
        for dx in (-half * 0.45, 0, half * 0.45)
    ]
    flippers = [
        path(f"M{x + sx * half * 0.45} {sy * 16} Q{x + sx * half * 0.7} {sy * 34} {x + sx * half * 0.25} {sy * 30}Z",
             "#B9E8A0", ink=True)
        for sx in (-1, 1)
        for sy in (-1, 1)
    ]
    head = group("head", dot(0, 0, 11, "#B9E8A0", ink=True), dot(5, -4, 2.4, INK), dot(5, 4, 2.4, INK),
                 dot(5.8, -4.8, 0.8, WHITE), at=(x + half + 6, 0))
    return [
        flippers,
        head,
        lit(oval(x, 0, half, 24, "#4DB87E", ink=True), "#2E8C66", plates,
            line(f"M{x - half * 0.7} 16 Q{x} 24 {x + half * 0.7} 16", "#2E8C66", 2.4), depth=(4, 4)),
        line(f"M{x - half * 0.6} -12 Q{x - half * 0.3} -20 {x} -20", "#B6F2CC", 2.6),
    ]


def turtles(tiles):
    """One broad turtle for two tiles, or a mother and her young for three."""
    half = tiles * TILE / 2 - 4
    if tiles == 2:
        backs = turtle_shell(-6, 2 * half - 30)
    else:
        backs = [turtle_shell(-half + 48, 86), turtle_shell(half - 50, 70)]
    return [ripple_ring(half), backs]


def plank_raft(tiles):
    """Weathered planks lashed across two beams, with a coil of rope."""
    half = tiles * TILE / 2 - 3
    boards = []
    for i, y in enumerate((-18, -6, 6, 18)):
        shade = (WOOD[0], "#D8A872", "#E8BE8A", "#CF9C66")[i]
        stagger = (-4, 3, -2, 5)[i]
        boards.append(inlaid(box(-half + stagger, y - 6, 2 * half - 6, 12, 4, shade, ink=True),
                             line(f"M{-half + 20 + stagger} {y - 1} H{-half * 0.2} M{half * 0.3} {y + 1} H{half - 24}",
                                  "#B27E50", 1.6)))
    nails = [dot(x, y, 1.6, "#6B5E8E") for x in (-half + 26, half - 30) for y in (-18, -6, 6, 18)]
    coil = [dot(half * 0.35, 0, 9, "#F7E3B5", ink=True), dot(half * 0.35, 0, 4, "#D8B880")]
    return [ripple_ring(half, 20), boards, nails, coil]


def floaters():
    for tiles in (2, 3):
        save(f"Sea/Movers/turtle_{tiles}", turtles(tiles))
    for tiles in (3, 4):
        save(f"Sea/Movers/plank_{tiles}", plank_raft(tiles))


# The swordfish: three parts 200 units apart that charge along the lane, half out of the shallows.


def swordfish(part):
    blue, shade, belly = "#4F7BE8", "#3556B8", "#D6F0FF"
    wake = [
        box(-100, -2, 204, 22, 11, "#15889E", opacity=0.35),
        line("M-100 14 Q-60 22 -20 14 Q20 6 60 14 Q80 18 104 14", SEA[0], 3.4),
    ]
    if part == "head":
        body = path("M-104 -10 Q-104 -58 -30 -60 Q40 -62 66 -30 L180 -26 L66 -20 Q54 -2 -40 -2 Q-104 -2 -104 -10Z",
                    blue, ink=True)
        extras = [
            lit(path("M-40 -58 Q-30 -100 20 -104 Q0 -80 10 -60Z", "#3E5FCC", ink=True), "#2C48A6"),
            dot(36, -38, 8, WHITE, ink=True),
            dot(39, -37, 4, INK),
            dot(37, -40, 1.4, WHITE),
            line("M30 -50 L46 -44", INK, 3),
            line("M-10 -22 Q10 -14 40 -20", belly, 4),
            path("M0 -14 Q10 -2 -6 6 Q-10 -4 -14 -10Z", "#6E9AF8", ink=True),
        ]
        stripes = [path(f"M{x} -58 Q{x - 8} -30 {x} -4 H{x + 8} Q{x} -30 {x + 8} -58Z", shade, opacity=0.55) for x in (-70, -40)]
        return [wake, lit(body, shade, stripes, line("M-70 -16 Q0 -6 56 -20", belly, 7), depth=(4, 5)), extras]
    if part == "middle":
        body = path("M-104 -8 Q-104 -54 0 -56 Q104 -54 104 -8 Q0 0 -104 -8Z", blue, ink=True)
        stripes = [path(f"M{x} -56 Q{x - 8} -30 {x} -2 H{x + 8} Q{x} -30 {x + 8} -56Z", shade, opacity=0.55)
                   for x in (-70, -30, 10, 50)]
        return [wake, lit(body, shade, stripes, line("M-104 -14 Q0 -2 104 -14", belly, 7), depth=(4, 5)),
                lit(path("M-20 -54 L0 -74 L30 -54Z", "#3E5FCC", ink=True), "#2C48A6")]
    body = path("M-10 -10 Q-20 -50 60 -46 Q104 -44 104 -10 Q60 0 -10 -10Z", blue, ink=True)
    tail = path("M-6 -28 L-70 -86 Q-56 -40 -64 -28 Q-56 -14 -70 28 Z", "#3E5FCC", ink=True)
    stripes = [path(f"M{x} -48 Q{x - 8} -28 {x} -4 H{x + 8} Q{x} -28 {x + 8} -48Z", shade, opacity=0.55) for x in (20, 60)]
    splash = [dot(-80, 4, 7, SEA[0], ink=True), dot(-92, -8, 4, SEA[0], ink=True), dot(-70, 10, 3, WHITE)]
    return [wake, lit(tail, "#2C48A6", depth=(3, 3)), lit(body, shade, stripes, line("M0 -14 Q60 -4 104 -14", belly, 7),
                                                             depth=(4, 5)), splash]


def fish():
    notes = {
        "head": "The swordfish's head, charging right. Its parts run 200 units apart.",
        "middle": "The swordfish's back, with its fin.",
        "tail": "The swordfish's tail, kicking up spray.",
    }
    for part, note in notes.items():
        save(f"Sea/Movers/swordfish_{part}", swordfish(part), note=note)


# Pieces that warn, trap or mark: outlined.


def signal(lit_side):
    """A lifeguard's post beside the lane: a fin on its board, and two lamps that flash in turn."""

    def lamp(x, on):
        colour = CORAL[1] if on else "#8C7FA8"
        return [
            dot(x, -70, 10, "#FFD2C8", opacity=0.6) if on else [],
            dot(x, -70, 6.5, colour, ink=True),
            dot(x - 2, -72, 2, WHITE if on else "#B5ABCB"),
        ]

    return group(
        "signal",
        ground_shadow(14, 5),
        lit(oval(0, -2, 13, 6, STONE[0], ink=True), STONE[1]),
        lit(box(-3.5, -62, 7, 60, 2, CREAM, ink=True), "#E0D4C4",
            box(-3.5, -40, 7, 8, 0, CORAL[1]), box(-3.5, -20, 7, 8, 0, CORAL[1])),
        lit(box(-22, -82, 44, 24, 10, "#4F7BE8", ink=True), "#3556B8"),
        lamp(-11, lit_side == 1),
        lamp(11, lit_side == 2),
        group("board", inlaid(box(-14, -8, 28, 16, 4, GOLD if lit_side else "#D8C98A", ink=True),
                              path("M-8 5 Q-2 -2 2 -8 Q4 -1 8 5Z", INK)), at=(0, -96)),
        scale=1.15,
    )


def pennant(frame):
    sway = 4 if frame else -4
    cloth = f"M2 -76 Q18 {-78 + sway} 40 -66 Q18 {-58 - sway} 2 -54Z"
    return group(
        "pennant",
        ground_shadow(13, 5),
        inlaid(path(cloth, CORAL[1], ink=True), path(f"M2 -70 Q14 {-70 + sway / 2} 26 -66 Q14 {-62 - sway / 2} 2 -60Z", CREAM)),
        line("M0 0 V-78", WOOD[2], 3.5, ink=True),
        dot(0, -81, 4.5, GOLD, ink=True),
        scale=1.25,
    )


def stepping_rock():
    return [
        oval(2, 6, 34, 14, SEA[3], opacity=0.45),
        line("M-32 8 Q-18 16 0 14 Q18 16 32 8", SEA[0], 3),
        lit(path("M-30 2 Q-32 -14 -8 -16 Q24 -18 30 -2 Q28 10 0 10 Q-28 10 -30 2Z", STONE[0], ink=True), STONE[1],
            [dot(x, y, 2.6, "#EDE6F5") for x, y in ((-14, -6), (10, -9), (16, 0))],
            line("M-20 -9 Q-10 -13 0 -13", WHITE, 2.4, opacity=0.8), depth=(3, 4)),
        path("M-22 -12 Q-10 -20 2 -14 Q-8 -10 -22 -12Z", PALM[1]),
    ]


def sandbar(stage):
    """A hump of sand over the water that washes away once stepped on. It lies along the row."""
    cracks = [
        [],
        line("M-10 -18 L-4 -6 L-12 4 M12 -16 L6 -4 L14 8", WET_SAND[2], 2.2),
        line("M-10 -18 L-4 -6 L-12 4 L-6 14 M12 -16 L6 -4 L14 8 M-26 -2 H-8 M4 2 H24", WET_SAND[2], 2.8),
    ][stage]
    slump = (0, 2, 5)[stage]
    grains = [dot(x, y, 2, WET_SAND[1]) for x, y in ((-30, 16), (30, 14), (-34, 4))] if stage == 2 else []
    return [
        oval(2, 10, 36, 16, SEA[3], opacity=0.45),
        line("M-34 12 Q-18 20 0 18 Q18 20 34 12", SEA[0], 3),
        lit(path(f"M-32 8 Q-30 {-20 + slump} 0 {-22 + slump} Q30 {-20 + slump} 32 8 Q0 16 -32 8Z", "#F6DCA8", ink=True),
            WET_SAND[0], cracks, line(f"M-20 {-12 + slump} Q-8 {-18 + slump} 4 {-18 + slump}", BEACH[1], 2.6), depth=(3, 4)),
        tiny_shell(-8, 2 + slump),
        grains,
    ]


def urchin(stage):
    """A bed of sea urchins under the sand: hidden, stirring, then up with every spine out."""
    hole = [oval(0, 2, 24, 10, WET_SAND[1], ink=True), oval(0, 1, 18, 7, "#8C5E3C")]
    if stage == "down":
        tips = [path(f"M{x - 2.5} 0 L{x} -5 L{x + 2.5} 0Z", "#7A4FC8", ink=True) for x in (-8, 0, 8)]
        return group("urchin", hole, tips)
    if stage == "ready":
        body = lit(path("M-14 2 Q-14 -12 0 -12 Q14 -12 14 2Z", "#9B6CF0", ink=True), "#6E44C4")
        spines = [line(f"M{x * 0.6} -6 L{x} -18", "#7A4FC8", 3, ink=True) for x in (-12, -4, 4, 12)]
        return group("urchin", hole, spines, body, dot(-4, -6, 1.8, "#FFB0E0"))
    spines = []
    for i in range(11):
        angle = math.radians(-160 + i * 14)
        x0, y0 = 14 * math.cos(angle), -14 + 14 * math.sin(angle)
        x1, y1 = 30 * math.cos(angle), -14 + 30 * math.sin(angle)
        spines.append(path(f"M{x0 - 3 * math.sin(angle):.1f} {y0 + 3 * math.cos(angle):.1f} L{x1:.1f} {y1:.1f}"
                           f" L{x0 + 3 * math.sin(angle):.1f} {y0 - 3 * math.cos(angle):.1f}Z", "#6E44C4", ink=True))
    body = lit(dot(0, -12, 16, "#9B6CF0", ink=True), "#6E44C4",
               [dot(x, y, 2, "#FFB0E0") for x, y in ((-6, -18), (4, -20), (8, -10), (-2, -8))], depth=(3, 3))
    return group("urchin", hole, spines, body, line("M-8 -22 Q-4 -25 1 -25", "#D4BCFF", 2.4))


def sea_limit_sign():
    """Stands at a tide flat's or lane's deadly edge: a post with a striped board and a warning triangle."""
    return warning_post("road", WOOD[0], WOOD[1], CORAL[1])


def sea_limit_buoy():
    """Floats at the water's deadly edge: a striped bell buoy."""
    return group(
        "water",
        oval(2, 4, 22, 8, SEA[3], opacity=0.45),
        lit(path("M-16 0 Q-16 -12 0 -12 Q16 -12 16 0 Q0 8 -16 0Z", CORAL[1], ink=True), CORAL[2]),
        lit(path("M-9 -10 L-6 -34 H6 L9 -10Z", CREAM, ink=True), "#E0D4C4", box(-10, -27, 20, 7, 0, CORAL[1])),
        path("M-7 -34 Q-8 -48 0 -48 Q8 -48 7 -34Z", GOLD, ink=True),
        dot(0, -33, 2.6, INK),
        line("M-14 6 Q-4 10 6 6 M10 4 Q16 2 20 4", SEA[0], 2.6),
        at=(0, 10),
        scale=1.15,
    )


def sea_mist():
    """Salt haze beyond a tide flat's right limit; mirror it for the left. The pivot is on the limit, and it
    thickens over the first quarter and then holds, so that the widest window still ends in it."""
    gloom = fade("across", (0, "#4A8FB0", 0), (0.03, "#4A8FB0", 0.35), (0.25, "#2E4C7A", 0.85), (1, "#2E4C7A", 0.85))
    rng = random.Random(14)
    wisps = [box(rng.randint(20, 200), rng.randint(-40, 30), rng.randint(40, 80), 8, 4, "#CFF6F4", opacity=0.35)
             for _ in range(7)]
    return [box(0, -50, 800, 100, 0, gloom), wisps]


def surf():
    """Breakers beyond the water's right limit. It lies along the row; mirror it for the left."""
    rng = random.Random(15)

    def curl(x, y, size):
        data = "M-22 6 Q-16 -12 4 -10 Q18 -8 14 2 Q10 -4 4 -2 Q10 6 24 6 Q0 12 -22 6Z"
        return group("curl", path(data, SEA[0]), at=(x, y), scale=size)

    spots = ((16, -8, 0.7), (32, 16, 0.8), (58, -12, 1), (80, 14, 1.1), (108, -8, 1.2), (132, 18, 1.15))
    return [
        [curl(*spot) for spot in spots],
        [dot(rng.randint(6, 150), rng.randint(-18, 26), 2.2, WHITE, opacity=0.85) for _ in range(8)],
    ]


def foam():
    """The ring of foam round a turtle or plank that has just been stepped on. It lies along the row."""
    return [
        line("M-60 6 Q-40 22 0 22 Q40 22 60 6", WHITE, 5, opacity=0.9),
        line("M-60 -6 Q-40 -24 0 -24 Q40 -24 60 -6", WHITE, 4, opacity=0.7),
        [dot(x, y, 3, WHITE, opacity=0.8) for x, y in ((-66, 0), (64, 2), (-40, 26), (36, -28))],
    ]


def pieces():
    save("Sea/Pieces/foam", foam())
    save_signal("Sea/Pieces", signal)
    save_frames("Sea/Pieces", "pennant", pennant, 2)
    save("Sea/Pieces/stepping_rock", stepping_rock())
    save_frames("Sea/Pieces", "sandbar", sandbar, 3)
    save_states("Sea/Pieces", "urchin", urchin)
    signs = {"road": sea_limit_sign(), "water": sea_limit_buoy()}
    save_limits("Sea", signs, ("mist", sea_mist()), ("surf", surf()))


# Weather: white, to be tinted, or drawn in its own colours.


def weather():
    save("Sea/Weather/spray", [dot(0, 0, 5, WHITE), dot(-7, 3, 3, WHITE, opacity=0.8), dot(6, -3, 2, WHITE, opacity=0.7)],
         note="A fleck of sea spray.")
    save("Sea/Weather/breeze", line("M-70 6 Q-40 -10 -8 2 Q14 10 26 -2 Q32 -10 24 -14 Q16 -14 18 -6", WHITE, 5),
         note="A curl of breeze, blowing right.")

    def gull(flap):
        wing = 14 * flap
        return group(
            "gull",
            line(f"M-34 {-wing} Q-18 {-8 - wing / 2} -4 0 Q-18 {-2 - wing / 3} -34 {-wing}", WHITE, 4),
            path(f"M-34 {-wing} Q-18 {-10 - wing / 2} -2 0 Q10 {-10 - wing / 2} 26 {-wing} Q10 {-2 - wing / 3} -2 4"
                 f" Q-18 {-2 - wing / 3} -34 {-wing}Z", WHITE),
            path(f"M-34 {-wing} L-28 {-wing - 2} L-26 {-wing + 3}Z", "#6B6A8E"),
            path(f"M26 {-wing} L20 {-wing - 2} L19 {-wing + 3}Z", "#6B6A8E"),
            oval(0, 2, 10, 5, WHITE),
            path("M9 0 L15 2 L9 4Z", GOLD),
        )

    # The breeze carries them from right to left, so they face left.
    save_set("Sea/Weather", {"gull_1": mirror(gull(1)), "gull_2": mirror(gull(-0.4))})


# The world's card and badge, for the screens.


def world_card():
    clip = box(-300, -180, 600, 360, 28, "none")
    sky = box(-300, -180, 600, 360, 0, fade("down", (0, "#9FF2EC", 1), (1, "#E9FFFB", 1)))
    sea = path(f"{wave(600, -40, 6, 10)} V40 H-360Z", SEA[2])
    sand = path("M-300 30 Q-120 6 40 26 Q180 40 300 20 V180 H-300Z", BEACH[0])
    scene = [
        sky,
        dot(200, -120, 36, "#FFE7A0"),
        dot(200, -120, 26, GOLD),
        sea,
        line(wave(600, -40, 6, 10), SEA[0], 5),
        path("M-300 16 Q-120 -6 40 14 Q180 28 300 8 V40 H-300Z", SEA[1], ),
        sand,
        group("palm", coconut_palm(1, 78), at=(-200, 140), scale=1.3),
        group("castle", sandcastle(2), at=(140, 150), scale=1.2),
        group("coral", branching_coral(1, CORAL), at=(250, 130)),
        group("turtle", turtles(2), at=(-20, -4), scale=0.7),
        group("crab", red_crab(0), at=(-40, 130)),
        group("gull", [line("M-20 0 Q-10 -10 0 0 Q10 -10 20 0", WHITE, 4)], at=(60, -110)),
        group("gull", [line("M-14 0 Q-7 -7 0 0 Q7 -7 14 0", WHITE, 3.4)], at=(110, -130)),
    ]
    save("Worlds/sea_card", inlaid(clip, scene), view=CARD_VIEW, note="A view of the sea, for cards.")


def world_icon():
    disc = dot(0, 0, 94, SEA[1])
    scene = [
        box(-100, -100, 200, 110, 0, fade("down", (0, "#9FF2EC", 1), (1, "#E9FFFB", 1))),
        path(f"{wave(200, -6, 5, 4)} V40 H-150Z", SEA[2]),
        line(wave(200, -6, 5, 4), SEA[0], 4),
        path("M-100 44 Q0 24 100 44 V100 H-100Z", BEACH[0]),
        group("turtle", turtles(2), at=(4, 22), scale=0.75),
        group("star", lit(path(star(22, 10), CORAL[1], ink=True), CORAL[2]), at=(-46, 70), turn=-12),
        group("shell", conch(1), at=(50, 80), scale=0.9),
    ]
    save("Worlds/sea_icon", inlaid(disc, scene), view=ICON_VIEW, note="The badge of the sea.")


def generate():
    rows()
    scenery()
    crabs()
    floaters()
    fish()
    pieces()
    weather()
    world_card()
    world_icon()
