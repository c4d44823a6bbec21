"""The mountain: its rows, granite and pine scenery, the marks at its deadly limits, its traps and its weather.

Moss over granite in the last light of the day: the cloud sea far below stands in for water, and the cable car
for the train.
"""

import random

from characters import TRAVELLERS, cheering

from rows import (
    BOTTOM, ICON_VIEW, LAND_WIDTH, WATER_WIDTH, band, chasm_depths, chequered_flag, cobble, finish_squares,
    save_limits, save_rows, save_signal, save_states, save_world_pictures, scatter, topsoil, warning_post,
    wave,
)
from svg import (
    stood,
    CREAM, GOLD, INK, WHITE, box, dot, fade, glow, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_frames,
)

TILE = 75

MOSS = ("#8FC46A", "#B0DB86", "#6E9F50", "#507C3C")  # turf, rim, specks, deep
GRANITE = ("#B3ADC2", "#8F88A3", "#6E6884", "#4F4A64")  # rock, shade, dark, deepest
SUNSET = ("#FFE3A3", "#FFC070", "#FF9A52", "#E86E44", "#B8503E")  # haze to ember
CLOUD = ("#FFF7EC", "#FFE2C8", "#F6C2AE", "#D89AA0")  # lit top to shaded belly
PINE = ("#4E9E6A", "#33784F", "#235A3C")
BARK = ("#9A6446", "#74472F")


# Rows.


def bank(rng):
    """The granite cliff under the turf's edge, seen above the clouds and chasms: layered rock, with moss that
    hangs over its lip and a warm glint of sunset on its ledges."""

    def crack(x, y):
        return path(f"M{x} {y} L{x + 8} {y + 4} L{x + 11} 70 H{x - 2}Z", GRANITE[3], opacity=0.5)

    def ledge(x, y):
        return box(x - 20, y, rng.randint(26, 44), 3, 1.5, SUNSET[1], opacity=0.55)

    def drape(x, y):
        return path(f"M{x - 9} 36 Q{x - 6} {y + 6} {x} {y + 10} Q{x + 5} {y + 4} {x + 9} 36Z", MOSS[3])

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, GRANITE[1]),
        band(LAND_WIDTH, 55, 3, 18, 72, GRANITE[2]),
        scatter("cracks", rng, LAND_WIDTH, 20, (46, 56), crack),
        scatter("ledges", rng, LAND_WIDTH, 9, (48, 58), ledge, margin=40),
        band(LAND_WIDTH, 41, 2.5, 42, 30, GRANITE[0]),
        scatter("drapes", rng, LAND_WIDTH, 16, (36, 44), drape),
    )


def ground(rng, fill, rim):
    return topsoil(bank(rng), fill, rim, 2, 30)


def edelweiss(x, y):
    """A white star of a flower in the turf."""
    petals = [oval(x + dx, y - 6 + dy, 3.2, 2, CREAM) for dx, dy in ((-3, 0), (3, 0), (0, -2.6), (0, 2.6))]
    return [line(f"M{x} {y} V{y - 5}", MOSS[3], 2), petals, dot(x, y - 6, 1.8, GOLD)]


def bluebell(x, y):
    return [line(f"M{x - 2} {y} Q{x} {y - 6} {x + 2} {y - 9}", MOSS[3], 2), dot(x + 3, y - 9, 3, "#8C8BF0"),
            dot(x - 4, y - 5, 2.4, "#A9A8FF")]


def meadow(seed, fill, rim, speck, flower):
    """Alpine turf with bare granite slabs showing through, tufts, stones and a few flowers."""
    rng = random.Random(seed)

    def slab(x, y):
        return [
            path(f"M{x - 30} {y} L{x - 18} {y - 8} H{x + 22} L{x + 32} {y + 2} L{x + 18} {y + 8} H{x - 24}Z", GRANITE[1]),
            path(f"M{x - 26} {y - 1} L{x - 16} {y - 7} H{x + 18} L{x + 24} {y - 2}Z", GRANITE[0]),
        ]

    def tuft(x, y):
        return line(f"M{x - 4} {y} L{x - 7} {y - 7} M{x} {y} V{y - 9} M{x + 4} {y} L{x + 7} {y - 6}", speck, 2.4)

    return [
        ground(rng, fill, rim),
        scatter("slabs", rng, LAND_WIDTH, 5, (-18, 22), slab, margin=50),
        scatter("tufts", rng, LAND_WIDTH, 14, (-26, 30), tuft),
        scatter("specks", rng, LAND_WIDTH, 22, (-30, 32), lambda x, y: oval(x, y, 2.4, 1.5, speck)),
        scatter("stones", rng, LAND_WIDTH, 7, (-26, 28), cobble(GRANITE[0], GRANITE[2])),
        scatter("flowers", rng, LAND_WIDTH, 6, (-14, 30), flower),
    ]


def track(seed, fill):
    """The herd's track: trodden earth between grassy verges, pitted with hoof prints."""
    rng = random.Random(seed)

    def hoof(x, y):
        return [oval(x - 2.6, y, 2.2, 3, "#7A5540", opacity=0.7), oval(x + 2.6, y, 2.2, 3, "#7A5540", opacity=0.7)]

    def rut(x, y):
        return line(f"M{x - 24} {y} H{x + rng.randint(4, 30)}", "#8C6248", 3.4, opacity=0.55)

    return [
        ground(rng, fill, "#C79A72"),
        band(LAND_WIDTH, -34, 2, 30, -29, MOSS[2], opacity=0.8),
        band(LAND_WIDTH, 30, 2, 30, 35, MOSS[2], opacity=0.8),
        scatter("far-ruts", rng, LAND_WIDTH, 12, (-18, -15), rut),
        scatter("near-ruts", rng, LAND_WIDTH, 12, (16, 19), rut),
        scatter("hooves", rng, LAND_WIDTH, 22, (-22, 24), hoof),
        scatter("grit", rng, LAND_WIDTH, 14, (-26, 28), cobble("#D6B08C", "#9A7258")),
    ]


def cable_row():
    """The cable car's run: a rocky shelf under two taut steel cables, their shadows on the stone."""
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def cable(y):
        stripes = ((14, 3, INK, 0.22), (-1, 6, "#3E3A52", None), (-1, 2, "#C8C4DA", None))
        return group("cable", [box(left, y + dy, LAND_WIDTH, h, 0, c, opacity=a) for dy, h, c, a in stripes])

    def clamp(x):
        return group("clamp", lit(box(-5, -4, 10, 8, 2, "#6E6884"), "#4F4A64"), at=(x, 0))

    return [
        ground(rng, "#9C96AE", "#B3ADC2"),
        scatter("stones", rng, LAND_WIDTH, 30, (-33, 34), cobble("#C2BCD0", GRANITE[2]), margin=8),
        scatter("moss", rng, LAND_WIDTH, 8, (-28, 30), lambda x, y: oval(x, y, 12, 4, MOSS[2], opacity=0.7)),
        cable(-19),
        cable(12),
        [group("clamps", clamp(left + 75 * i + 37.5), at=(0, -18)) for i in range(14)],
    ]


def cloud_sea(seed, fill):
    """The sea of clouds far below the ledges, drifting, lit orange by the setting sun: rows of white billows over a
    warm haze, with violet shade between them. A fall into it is a fall off the mountain."""
    rng = random.Random(seed)

    def billow(x, y):
        w = rng.randint(34, 58)
        return [
            oval(x + 4, y + 8, w, 10, CLOUD[3], opacity=0.45),
            path(f"M{x - w} {y + 6} Q{x - w} {y - 10} {x - w / 3} {y - 8} Q{x} {y - 22} {x + w / 3} {y - 8}"
                 f" Q{x + w} {y - 10} {x + w} {y + 6}Z", CLOUD[1]),
            path(f"M{x - w * 0.75} {y - 2} Q{x - w / 3} {y - 12} {x} {y - 15} Q{x + w / 3} {y - 12} {x + w * 0.55} {y - 4}Z",
                 CLOUD[0]),
        ]

    def gleam(x, y):
        return line(f"M{x - 14} {y} Q{x} {y - 3} {x + 14} {y}", SUNSET[0], 2.6, opacity=0.9)

    return [
        band(WATER_WIDTH, -24, 3, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, 30, 4, 20, BOTTOM + 2, "#C9A0C4", opacity=0.55),
        band(WATER_WIDTH, -16, 4, 20, -22, SUNSET[1], opacity=0.35),
        line(wave(WATER_WIDTH, -24, 3, 40), CLOUD[0], 4),
        scatter("far-billows", rng, WATER_WIDTH, 12, (-6, 4), billow, margin=50),
        scatter("near-billows", rng, WATER_WIDTH, 10, (24, 40), billow, margin=60),
        scatter("gleams", rng, WATER_WIDTH, 8, (10, 20), gleam),
    ]


def chasm():
    """A crevasse in the granite: sheer walls that fade to blue shadow, with wisps of cloud far down."""
    rng, deep = random.Random(11), "#2E2A4C"
    gloom = fade("down", (0, deep, 0), (0.55, "#5C4F80", 0.4), (1, deep, 1))
    flank = fade("down", (0, "#6E6884", 1), (1, "#6E6884", 0))

    def spur(x, y):
        half = rng.randint(14, 26)
        return [
            path(f"M{x - half} 50 L{x - 8} {y + 3} L{x + 4} {y} L{x + half} 50Z", flank),
            path(f"M{x - 8} {y + 3} L{x + 4} {y} L{x + 6} {y + 4} L{x - 4} {y + 6}Z", SUNSET[2], opacity=0.5),
        ]

    def wisp(x, y):
        return box(x - 36, y, rng.randint(44, 80), 7, 3.5, CLOUD[2], opacity=0.3)

    return chasm_depths(rng, gloom, deep, ("spurs", spur), ("wisps", 9, (10, 40), wisp))


def finish():
    return [ground(random.Random(3), CREAM, GOLD), finish_squares(SUNSET[3])]


def rows():
    land = {
        "meadow_1": meadow(1, MOSS[0], MOSS[1], MOSS[2], edelweiss),
        "meadow_2": meadow(2, "#86BC62", "#A6D37E", "#679849", bluebell),
        "meadow_3": meadow(3, "#97CA70", "#B6DF8C", "#72A454", edelweiss),
        "track_1": track(4, "#B98A64"),
        "track_2": track(5, "#B3845E"),
        "cable": cable_row(),
        "chasm": chasm(),
        "finish": finish(),
    }
    save_rows("Mountain", land, {"clouds_1": cloud_sea(8, "#F4C6B4"), "clouds_2": cloud_sea(9, "#F0BEB0")})


# Scenery: no outline, lit from the upper left, with its contact shadow.


def crag(height, width, lean, snow, tier):
    """A granite tor for the side walls: a blocky column with a step in it, a moss cap and, on the tall ones, a
    cap of old snow."""
    half = width / 2
    top = -height
    step = top * tier
    body = path(
        f"M{-half} 2 L{-half - 2} {step + 6} Q{-half - 2} {step} {-half + 6} {step} L{-half + 8 + lean} {top + 8}"
        f" Q{-half + 10 + lean} {top} {-half + 18 + lean} {top} H{half - 12 + lean} Q{half - 4 + lean} {top} {half - 4 + lean} {top + 8}"
        f" L{half} {step} Q{half + 3} {step + 4} {half + 2} {step + 12} L{half} 2Z",
        GRANITE[0],
    )
    joints = [
        line(f"M{-half + 4} {step + 12} H{half - 6}", GRANITE[2], 2.4, opacity=0.7),
        line(f"M{-half + 12} {top * 0.3} L{-half + 24} {top * 0.34}", GRANITE[2], 2.2),
        line(f"M{half * 0.2 + lean} {top + 12} V{step - 4}", GRANITE[2], 2.2),
    ]
    cap = path(
        f"M{-half + 10 + lean} {top + 6} Q{-half + 12 + lean} {top - 5} {lean} {top - 6} Q{half - 6 + lean} {top - 5}"
        f" {half - 6 + lean} {top + 6} Q{lean + 8} {top + 2} {lean - 2} {top + 8} Q{-half + 16 + lean} {top + 3} {-half + 10 + lean} {top + 6}Z",
        WHITE if snow else MOSS[0],
    )
    ledge_moss = path(f"M{-half - 1} {step + 4} Q{-half + 8} {step - 4} {-half + 18} {step + 2} Q{-half + 10} {step + 7} {-half - 1} {step + 4}Z", MOSS[1])
    return group(
        "crag",
        ground_shadow(half + 8, 10),
        lit(body, GRANITE[1], joints, box(half - 16, top, 18, height + 6, 0, GRANITE[2], opacity=0.35), depth=(6, 3)),
        lit(cap, "#D8DCF0" if snow else MOSS[2], depth=(2, 2)),
        ledge_moss,
        glow(-half + 10, top * 0.6, 16, SUNSET[1], 0.3),
        at=(0, 6),
        scale=1.3,
    )


def pine(height, tiers):
    """A mountain pine: a stack of dark green tiers on a short trunk, the sun catching their left edges."""
    trunk = lit(box(-5, -16, 10, 18, 3, BARK[0]), BARK[1])
    layers = []
    for i in range(tiers):
        base = -12 - i * height / (tiers + 1)
        half = 30 - i * (22 / tiers)
        tip = base - height / tiers - 10
        layers.append(lit(path(f"M{-half} {base} Q{-half * 0.3} {base - 4} 0 {tip} Q{half * 0.3} {base - 4} {half} {base} Q0 {base + 6} {-half} {base}Z", PINE[0]),
                          PINE[2], line(f"M{-half + 6} {base - 2} Q{-half * 0.4} {base - 6} -2 {tip + 6}", "#7CC48A", 2.6), depth=(4, 2)))
    return group("pine", ground_shadow(26, 7), trunk, layers, at=(0, 5), scale=1.25)


def boulder(rx, ry, lichen):
    """A round granite boulder with lichen spots."""
    spots = [dot(x, y, r, c) for x, y, r, c in lichen]
    return group(
        "boulder",
        ground_shadow(rx + 4, 8),
        lit(path(f"M{-rx} 0 Q{-rx - 2} {-ry * 1.4} {-rx * 0.2} {-ry * 2} Q{rx * 0.9} {-ry * 2.1} {rx} {-ry * 0.7} Q{rx + 2} 2 {rx * 0.4} 3 Q{-rx * 0.5} 5 {-rx} 0Z", GRANITE[0]),
            GRANITE[2], spots, line(f"M{-rx * 0.6} {-ry * 1.4} Q{-rx * 0.2} {-ry * 1.9} {rx * 0.3} {-ry * 1.85}", "#D2CDE0", 3.4), depth=(6, 4)),
        at=(0, 5),
        scale=1.2,
    )


def cairn(stones):
    """A stack of flat stones that marks the way."""
    shapes = []
    y = 0
    for rx, ry, shift, fill in stones:
        shapes.append(lit(oval(shift, y - ry, rx, ry, fill), GRANITE[2], depth=(2.5, 2.5)))
        y -= ry * 1.7
    return group("cairn", ground_shadow(26, 7), shapes, at=(0, 5), scale=1.25)


def low_rock():
    rocks = ((-12, 0, 13, 9, GRANITE[0]), (10, 2, 11, 8, "#A29CB4"), (0, -8, 10, 8, "#C2BCD0"))
    return group(
        "rocks",
        ground_shadow(26, 7),
        stood(
            2.4,
            [lit(oval(x, y, rx, ry, fill), GRANITE[2], depth=(2.5, 2)) for x, y, rx, ry, fill in rocks],
            oval(-14, -6, 6, 3, MOSS[0]),
        ),
        at=(0, 5),
        scale=1.2,
    )


def flowers():
    """Low: a cushion of moss starred with edelweiss and bluebells."""
    return group(
        "flowers",
        ground_shadow(24, 7),
        lit(path("M-24 2 Q-24 -30 -8 -38 Q0 -42 8 -38 Q24 -30 24 2 Q0 6 -24 2Z", MOSS[0]), MOSS[3], depth=(3, 2)),
        [edelweiss(x, y) for x, y in ((-10, -22), (8, -30), (14, -8), (-4, -6))],
        [bluebell(x, y) for x, y in ((-2, -16), (-16, -4), (12, -20))],
        at=(0, 5),
        scale=1.2,
    )


def stump():
    """Low: an old pine stump with its rings."""
    return group(
        "stump",
        ground_shadow(22, 7),
        path("M-20 2 Q-26 4 -28 0 M20 2 Q26 4 28 0", BARK[1]),
        lit(box(-18, -38, 36, 40, 8, BARK[0]), BARK[1], depth=(3, 2)),
        oval(0, -38, 18, 7, "#D9A77A"),
        oval(0, -38, 11, 4, "#C08A60"),
        oval(0, -38, 4, 1.6, "#9A6446"),
        oval(-12, -4, 6, 4, MOSS[0]),
        at=(0, 5),
        scale=1.2,
    )


def bell_post():
    """Low: a herder's bell on a short post."""
    return group(
        "bell",
        ground_shadow(15, 6),
        lit(box(-3, -40, 6, 42, 2, BARK[0]), BARK[1]),
        lit(box(-11, -44, 22, 5, 2, BARK[0]), BARK[1]),
        lit(path("M-9 -22 Q-9 -38 0 -38 Q9 -38 9 -22 Z", GOLD), "#D9A02B"),
        dot(0, -20, 2.8, "#B87A22"),
        at=(0, 5),
        scale=1.2,
    )


def scenery():
    walls = {
        "crag_1": crag(52, 58, 2, False, 0.45),
        "crag_2": crag(60, 54, -3, True, 0.6),
        "crag_3": crag(44, 60, 3, False, 0.5),
        "crag_4": crag(54, 56, -1, False, 0.4),
    }
    for name, sprite in walls.items():
        save(f"Mountain/Obstacles/{name}", sprite)
    save("Mountain/Obstacles/pine_1", pine(56, 3))
    save("Mountain/Obstacles/pine_2", pine(44, 2))
    save("Mountain/Obstacles/boulder_1", boulder(26, 18, ((-8, -26, 4, SUNSET[1]), (10, -16, 3, "#C8E08A"))))
    save("Mountain/Obstacles/boulder_2", boulder(22, 22, ((6, -30, 4, "#C8E08A"), (-10, -14, 3, SUNSET[1]))))
    save("Mountain/Obstacles/cairn_1", cairn(((24, 8, 0, GRANITE[0]), (19, 7, 3, "#C2BCD0"), (14, 6, -2, GRANITE[0]), (9, 5, 1, "#C2BCD0"))))
    save("Mountain/Obstacles/cairn_2", cairn(((22, 9, -2, "#C2BCD0"), (17, 8, 2, GRANITE[0]), (11, 6, 0, "#C2BCD0"))))
    save("Mountain/Obstacles/rocks_low", low_rock())
    save("Mountain/Obstacles/flowers_low", flowers())
    save("Mountain/Obstacles/stump_low", stump())
    save("Mountain/Obstacles/bell_low", bell_post())


# Pieces that stand on or over rows; what warns or hurts is outlined.


def stepping_stone():
    """The flat top of a granite spire that pokes up through the clouds."""
    return [
        oval(0, 10, 32, 12, CLOUD[0], opacity=0.7),
        lit(oval(0, 4, 27, 14, GRANITE[0], ink=True), GRANITE[2], depth=(3, 4)),
        oval(-6, -1, 12, 5, MOSS[0]),
        line("M-14 4 L-4 7 L6 3 L16 6", GRANITE[2], 2),
    ]


def crumble(stage):
    """A crumbling ledge of shale over the clouds or a chasm, which cracks and drops."""
    cracks = [
        "",
        "M-18 -6 L-6 0 L4 -4 M-6 0 L-2 10",
        "M-24 -4 L-8 2 L6 -6 L20 0 M-8 2 L-4 14 M6 -6 L10 8",
    ][stage]
    drop = [0, 0, 3][stage]
    return group(
        "crumble",
        oval(0, 10, 34, 12, CLOUD[0], opacity=0.5),
        lit(box(-31, -18 + drop, 62, 36, 8, "#A49BB0", ink=True), GRANITE[2], cracks and line(cracks, INK, 2.4), depth=(3, 4)),
        box(-24, -14 + drop, 40, 5, 2.5, MOSS[0]),
    )


def spikes(state):
    """A trap of slate blades that spring from a crack in the rock: hidden, then peeking, then up."""
    height = {"down": 0, "ready": 9, "up": 32}[state]
    blades = []
    if height:
        for x, lift in ((-12, 0.8), (0, 1), (12, 0.85)):
            h = height * lift
            fill = "#D8D4E8" if state == "up" else "#9C96AE"
            blades.append(lit(path(f"M{x - 6} 0 L{x - 1} {-h - 4} L{x + 6} 0Z", fill, ink=True), GRANITE[2], depth=(2, 0)))
    return group(
        "spikes",
        lit(oval(0, 2, 24, 11, GRANITE[1], ink=True), GRANITE[3], depth=(2, 3)),
        path("M-16 2 L-6 -2 L2 3 L10 -1 L17 2 L10 5 L2 6 L-6 4Z", GRANITE[3]),
        [dot(x, 1, 2, SUNSET[2], opacity=0.9) for x in (-9, 0, 9)] if state == "down" else [],
        blades,
    )


def scree():
    """Loose scree that a marmot kicks up; it slides under a traveller's feet and holds them for a moment."""
    rng = random.Random(5)
    stones = []
    for _ in range(14):
        x, y = rng.randint(-28, 28), rng.randint(-16, 16)
        if x * x / 900 + y * y / 324 < 1:
            stones.append(lit(oval(x, y, rng.randint(4, 7), rng.randint(3, 5), "#C2BCD0", ink=True), GRANITE[2], depth=(1.2, 1.2)))
    return [oval(0, 2, 34, 20, "#8F88A3", opacity=0.55), stones]


def signal(state):
    """The cable car's bell: a bronze bell on a pylon foot, with an orange lamp that flashes while a car comes."""
    on = state > 0
    swing = {0: 0, 1: -12, 2: 12}[state]
    bell = group(
        "bell",
        line("M0 0 V6", INK, 2),
        lit(path("M-10 22 Q-10 6 0 6 Q10 6 10 22 Z", GOLD, ink=True), "#D9A02B"),
        dot(0 + swing / 3, 24, 3, "#B87A22", ink=True),
        at=(12, -80),
        turn=swing,
    )
    lamp_fill = SUNSET[2] if on else "#8E7A86"
    return group(
        "signal",
        ground_shadow(14, 5),
        lit(box(-10, -6, 20, 8, 3, GRANITE[0], ink=True), GRANITE[2]),
        lit(box(-4, -86, 8, 82, 2, "#6E6884", ink=True), "#4F4A64",
            path("M-4 -24 L4 -30 V-22 L-4 -16Z", SUNSET[2]), path("M-4 -44 L4 -50 V-42 L-4 -36Z", SUNSET[2])),
        lit(box(-6, -88, 26, 7, 2, "#6E6884", ink=True), "#4F4A64"),
        bell,
        glow(0, -98, 22, SUNSET[2], 0.7) if on else [],
        dot(0, -98, 7, lamp_fill, ink=True),
        dot(-2, -100, 2.4, WHITE if on else "#B9A3B3"),
        scale=1.2,
    )


def finish_flag(frame):
    return chequered_flag(frame, SUNSET[3], BARK[0], GOLD)


def limit_sign(kind):
    """A warning board at a deadly edge: hooves for the track, a cloud for the drop, a falling arrow for chasms."""
    marks = {
        "road": [oval(-3.5, 0, 3, 4.4, INK), oval(3.5, 0, 3, 4.4, INK)],
        "clouds": [path("M-8 6 Q-10 0 -4 -1 Q-2 -7 3 -4 Q9 -5 8 1 Q11 6 6 6Z", WHITE, ink=True)],
        "chasm": [line("M0 -9 V3", INK, 3.8), path("M-6 1 L0 9 L6 1Z", INK)],
    }[kind]
    return warning_post(kind, BARK[0], BARK[1], SUNSET[2], marks)


def mist():
    """Mountain haze beyond a track's or a chasm's right limit; mirror it for the left. The pivot is on the limit,
    and it thickens over the first quarter and then holds, so that the widest window still ends in it."""
    shade = fade("across", (0, "#5C4F80", 0), (0.03, "#5C4F80", 0.4), (0.25, "#3E3566", 0.85), (1, "#3E3566", 0.85))
    rng = random.Random(12)
    wisps = [box(rng.randint(40, 220), rng.randint(-34, 26), rng.randint(50, 110), 8, 4, CLOUD[2], opacity=0.35) for _ in range(5)]
    return [box(0, -50, 800, 100, 0, shade), wisps]


def drop():
    """Where the cloud sea spills over the world's rim beyond the right limit; mirror it for the left."""
    rng = random.Random(13)
    haze = fade("across", (0, CLOUD[0], 0.2), (0.2, CLOUD[1], 0.85), (1, CLOUD[3], 0.95))
    puffs = [dot(x, y, r, CLOUD[0], opacity=0.8) for x, y, r in ((20, -6, 14), (52, 4, 18), (90, -8, 16), (130, 6, 20))]
    return [
        box(0, -18, 420, 60, 18, haze),
        puffs,
        [dot(rng.randint(10, 200), rng.randint(-14, 28), 2.4, SUNSET[1], opacity=0.8) for _ in range(6)],
    ]


def pieces():
    save("Mountain/Pieces/stepping_stone", stepping_stone())
    save_frames("Mountain/Pieces", "crumble", crumble, 3)
    save_states("Mountain/Pieces", "spikes", spikes)
    save("Mountain/Pieces/scree", scree())
    save_signal("Mountain/Pieces", signal)
    save_frames("Mountain/Pieces", "finish_flag", finish_flag, 2)
    signs = {kind: limit_sign(kind) for kind in ("road", "clouds", "chasm")}
    save_limits("Mountain", signs, ("mist", mist()), ("drop", drop()))


# Weather: drawn white or in its own light, to be tinted by the particles.


def weather():
    save("Mountain/Weather/cloud", path("M-40 10 Q-44 -4 -26 -6 Q-20 -22 0 -18 Q14 -28 28 -12 Q46 -12 42 10Z", WHITE))
    save("Mountain/Weather/haze", [glow(0, 0, 16, GOLD, 0.8), dot(0, 0, 3, WHITE)])
    save("Mountain/Weather/streak", box(-30, -2, 60, 4, 2, WHITE))
    save("Mountain/Weather/feather", path("M-10 4 Q-6 -6 10 -6 Q4 2 -10 4Z", WHITE))


# The world's card and badge for the screens.


def peaks(points, fill):
    return path("M" + " L".join(f"{x} {y}" for x, y in points) + "Z", fill)


def card():
    """The pass at sunset: snowy peaks against an orange sky, the cloud sea below, a mossy ledge in front with a
    pine, a cairn and the cable car crossing."""
    sky = fade("down", (0, "#6A4FA8", 1), (0.45, "#F08A6A", 1), (0.8, "#FFC070", 1), (1, "#FFE3A3", 1))
    scene = [
        box(-300, -180, 600, 360, 0, sky),
        glow(-20, -96, 130, SUNSET[0], 0.55),
        dot(-20, -96, 40, "#FFE7A8"),
        peaks(((-300, 40), (-210, -90), (-160, -40), (-80, -130), (10, -30), (90, -110), (170, -50), (240, -120), (300, -60), (300, 60), (-300, 60)), "#8A7FA8"),
        peaks(((-110, -98), (-80, -130), (-56, -100), (-70, -96), (-84, -104)), WHITE),
        peaks(((214, -88), (240, -120), (262, -92), (246, -96), (232, -90)), WHITE),
        peaks(((-300, 70), (-230, -20), (-150, 30), (-60, -50), (40, 30), (140, -30), (220, 20), (300, -10), (300, 90), (-300, 90)), "#6E6884"),
        [group("billow", path("M-60 10 Q-62 -8 -36 -8 Q-24 -26 0 -20 Q20 -30 40 -12 Q64 -12 62 10Z", CLOUD[1]), at=(x, y), scale=s)
         for x, y, s in ((-220, 70, 1.4), (-80, 80, 1.2), (60, 72, 1.5), (200, 84, 1.3), (-150, 100, 1.1), (120, 104, 1.2))],
        path("M-300 120 Q-200 92 -60 104 Q80 92 300 116 V180 H-300Z", MOSS[0]),
        path("M-300 120 Q-200 92 -60 104 Q80 92 300 116 V130 Q80 106 -60 118 Q-200 106 -300 134Z", MOSS[1]),
        line("M-300 -70 L300 10", "#3E3A52", 3),
        group("car", cable_cabin_picture(), at=(-40, -18), scale=0.55, turn=7),
        group("pine", pine(56, 3), at=(-230, 160), scale=1.3),
        group("cairn", cairn(((24, 8, 0, GRANITE[0]), (19, 7, 3, "#C2BCD0"), (14, 6, -2, GRANITE[0]), (9, 5, 1, "#C2BCD0"))), at=(220, 150)),
        group("boulder", boulder(22, 16, ((-8, -20, 4, SUNSET[1]),)), at=(140, 166)),
        [edelweiss(x, y) for x, y in ((-120, 150), (-20, 140), (40, 160), (100, 146))],
    ]
    return inlaid(box(-300, -180, 600, 360, 28, "#6A4FA8"), scene)


def cable_cabin_picture():
    return [
        line("M0 -96 V-60", "#3E3A52", 5),
        box(-16, -104, 32, 12, 4, "#4F4A64"),
        lit(box(-60, -60, 120, 70, 16, SUNSET[3]), SUNSET[4], box(-60, -20, 120, 8, 0, CREAM)),
        [box(x, -50, 26, 24, 5, "#FFF1DC") for x in (-48, -13, 22)],
    ]


def badge():
    """A disc with a snowy peak, the sun behind it, and a pine."""
    sky = fade("down", (0, "#7A5AF0", 1), (0.6, "#F08A6A", 1), (1, "#FFC070", 1))
    scene = [
        dot(0, 0, 96, sky),
        dot(34, -18, 26, "#FFE7A8"),
        peaks(((-100, 60), (-30, -56), (10, -10), (40, -40), (100, 40), (100, 100), (-100, 100)), "#8A7FA8"),
        peaks(((-48, -34), (-30, -56), (-12, -32), (-24, -36), (-36, -30)), WHITE),
        path("M-100 50 Q0 26 100 50 V100 H-100Z", MOSS[0]),
        group("pine", pine(56, 3), at=(-52, 66), scale=0.9),
        group("cairn", cairn(((20, 7, 0, GRANITE[0]), (15, 6, 2, "#C2BCD0"), (10, 5, -1, GRANITE[0]))), at=(46, 62)),
    ]
    return [inlaid(dot(0, 0, 94, "#3B2C70"), scene)]


def journey_badge():
    """The far side of the pass at dusk: the storm torn to shreds on the peaks behind, a green valley with warm
    windows below, and the three who set out first, cheering on the last ledge."""
    sky = fade("down", (0, "#7A5AF0", 1), (0.55, "#F08A6A", 1), (1, "#FFC070", 1))
    shred = "M-30 0 Q-28 -14 -10 -12 Q0 -24 16 -14 Q30 -14 30 0Z"
    scene = [
        dot(0, 0, 96, sky),
        dot(-46, -30, 22, "#FFE7A8"),
        [group("shred", path(shred, "#5B4A8A", opacity=0.6), at=(x, y), scale=size)
         for x, y, size in ((-58, -62, 0.8), (50, -66, 0.7), (4, -78, 0.55))],
        peaks(((-100, 40), (-52, -28), (-14, 8), (28, -44), (100, 28), (100, 100), (-100, 100)), "#8A7FA8"),
        peaks(((-66, -14), (-52, -28), (-38, -12), (-50, -16)), WHITE),
        peaks(((14, -30), (28, -44), (42, -28), (28, -32)), WHITE),
        path("M-100 26 Q0 4 100 26 V100 H-100Z", MOSS[1]),
        path("M-100 44 Q0 24 100 44 V100 H-100Z", MOSS[0]),
        [dot(x, y, 2.6, "#FFE7A8") for x, y in ((-72, 34), (-62, 38), (58, 32), (70, 36), (-8, 30))],
        path("M-100 66 Q0 54 100 66 V100 H-100Z", GRANITE[0]),
        [group(name, cheering(TRAVELLERS[name]), at=(x, y), scale=0.5)
         for name, x, y in (("delvi", -40, 70), ("tamo", 40, 70), ("ivon", 0, 74))],
    ]
    return [inlaid(dot(0, 0, 94, "#3B2C70"), scene)]


def world():
    save_world_pictures("mountain", card(), badge())
    save("Worlds/journey_end", journey_badge(), view=ICON_VIEW)


def generate():
    rows()
    world()
    scenery()
    pieces()
    weather()
