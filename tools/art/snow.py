"""The snow: its rows, pine and ice scenery, the marks at its deadly limits, its traps and its weather.

Deep white snow in blue shade, dark pines, packed sled runs and black-blue meltwater under thin ice.
"""

import random

from rows import (
    BOTTOM, EDGE, LAND_WIDTH, WATER_WIDTH, band, chequered_flag, finish_squares, save_limits, save_rows,
    save_signal, save_states, save_world_pictures, scatter, topsoil, warning_post, wave,
)
from svg import (
    stood,
    CREAM, GOLD, INK, WHITE, box, dot, fade, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_frames,
)

TILE = 75

SNOW = ("#F4F9FF", "#FFFFFF", "#D3E4F4", "#AFC9E4")  # snow, crest, shade, deep shade
ICE = ("#E6F8FF", "#B4E6FA", "#7CC8EE", "#4E9FD0")  # light to deep
PINE = ("#4DB383", "#2F8F6A", "#1F6E55", "#175443")
SLATE = ("#8E9CC0", "#6F7CA4", "#56608A", "#3F4770")  # the rock under the snow
WATER = ("#2F86BF", "#2677B0")
RED = "#E8504A"


# Rows.


def bank(rng):
    """The cut face of the snowfield, seen above water: slate under a lip of snow, hung with icicles."""

    def icicle(x, y):
        length = rng.randint(10, 22)
        return [path(f"M{x - 4} 36 L{x} {36 + length} L{x + 4} 36Z", ICE[1]), line(f"M{x - 1.5} 37 L{x} {33 + length}", WHITE, 1.4)]

    def seam(x, y):
        return path(f"M{x} {y} L{x + 10} {y + 3} L{x + 13} 70 H{x - 2}Z", SLATE[3], opacity=0.5)

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, SLATE[1]),
        band(LAND_WIDTH, 54, 3, 22, 72, SLATE[2]),
        scatter("seams", rng, LAND_WIDTH, 20, (46, 56), seam),
        band(LAND_WIDTH, 38, 2.5, 40, 36, SNOW[3]),
        scatter("icicles", rng, LAND_WIDTH, 26, (0, 1), icicle, margin=20),
    )


def ground(rng, fill, rim):
    return [*topsoil(bank(rng), fill, rim, 2, 30), band(LAND_WIDTH, EDGE - 8, 2, 30, EDGE + 1, SNOW[2], opacity=0.8)]


def drift(rng, fill):
    """A soft hump of snow with its blue shade on the lower right."""

    def draw(x, y):
        w = rng.randint(30, 48)
        return [
            path(f"M{x - w} {y + 4} Q{x - w * 0.3} {y - 12} {x + w * 0.2} {y - 9} Q{x + w} {y - 4} {x + w} {y + 4} Q{x} {y + 9} {x - w} {y + 4}Z", SNOW[2], opacity=0.8),
            path(f"M{x - w + 4} {y + 2} Q{x - w * 0.3} {y - 13} {x + w * 0.15} {y - 10} Q{x + w * 0.7} {y - 6} {x + w * 0.6} {y} Q{x} {y + 3} {x - w + 4} {y + 2}Z", fill),
        ]

    return draw


def twig(x, y):
    """A sprig of pine poking out of the snow."""
    return [
        line(f"M{x} {y} L{x + 2} {y - 10}", "#7A5038", 2),
        path(f"M{x - 6} {y - 2} L{x + 2} {y - 14} L{x + 9} {y - 2} Q{x + 2} {y} {x - 6} {y - 2}Z", PINE[1]),
        path(f"M{x - 3} {y - 7} L{x + 2} {y - 14} L{x + 6} {y - 7}Z", WHITE),
    ]


def berries(x, y):
    return [line(f"M{x - 5} {y} L{x} {y - 6} L{x + 5} {y}", "#7A5038", 1.8), dot(x - 2, y - 7, 2.6, RED), dot(x + 3, y - 6, 2.4, "#C23A3A")]


def tracks(x, y):
    """A hare's footprints across the snow."""
    return [oval(x + 11 * i - 16, y + (3 if i % 2 else -3), 2.6, 1.8, SNOW[3], opacity=0.8) for i in range(4)]


def field(seed, fill, rim, extra):
    """Deep snow with drifts, footprints, glints and now and then a twig."""
    rng = random.Random(seed)
    return [
        ground(rng, fill, rim),
        scatter("drifts", rng, LAND_WIDTH, 6, (-16, 22), drift(rng, rim), margin=50),
        scatter("tracks", rng, LAND_WIDTH, 4, (-20, 20), tracks, margin=60),
        scatter("shade", rng, LAND_WIDTH, 18, (-30, 32), lambda x, y: oval(x, y, 3, 1.6, SNOW[2])),
        scatter("glints", rng, LAND_WIDTH, 14, (-30, 30), lambda x, y: dot(x, y, 1.6, ICE[1])),
        scatter("sprigs", rng, LAND_WIDTH, 3, (-12, 28), extra),
    ]


def road(seed, fill):
    """A packed sled run: smooth blue-grey snow with the grooves of runners and loose snow at its verges."""
    rng = random.Random(seed)

    def groove(x, y):
        return line(f"M{x - 26} {y} H{x + rng.randint(4, 30)}", SLATE[0], 3, opacity=0.55)

    def clump(x, y):
        return [oval(x + 1, y + 1.5, 6, 3, SNOW[3]), oval(x, y, 5.5, 3, SNOW[1])]

    return [
        ground(rng, fill, "#DCE6F2"),
        band(LAND_WIDTH, -14, 2.5, 10, 16, "#B9C9DE", opacity=0.6),
        scatter("far-grooves", rng, LAND_WIDTH, 14, (-20, -17), groove),
        scatter("near-grooves", rng, LAND_WIDTH, 14, (18, 21), groove),
        scatter("mid-grooves", rng, LAND_WIDTH, 10, (-3, 3), groove),
        scatter("far-verge", rng, LAND_WIDTH, 14, (-34, -30), clump),
        scatter("near-verge", rng, LAND_WIDTH, 14, (31, 34), clump),
    ]


def rail():
    """The plough's line: dark sleepers and steel rails through cleared snow."""
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def sleeper(x):
        plank = [box(-8, -25, 16, 57, 3, "#4A3038"), box(-8, -28, 16, 55, 3, "#7A5048")]
        return group("sleeper", plank, line("M-3 -24 V23", "#94685A", 2), box(-8, -28, 16, 6, 3, WHITE), at=(x, 0), turn=rng.randint(-3, 3))

    def track(y):
        stripes = ((5, 7, INK, 0.35), (-1, 9, "#4E5680", None), (-3, 5.5, "#C4CCE4", None), (-3, 2, WHITE, None))
        return group("track", [box(left, y + dy, LAND_WIDTH, h, 0, c, opacity=a) for dy, h, c, a in stripes])

    def stone(x, y):
        return [oval(x + 1, y + 1.5, 5, 2.8, SLATE[2]), oval(x, y, 4.4, 2.8, SLATE[0])]

    return [
        ground(rng, "#C6D3E6", "#E4ECF6"),
        scatter("gravel", rng, LAND_WIDTH, 40, (-33, 34), stone, margin=8),
        [sleeper(left + 18.75 + 37.5 * i) for i in range(28)],
        track(-17),
        track(12),
    ]


def water(seed, fill):
    """Cold dark water that drifts: slush, bits of ice and a pale line where it laps the bank."""
    rng = random.Random(seed)

    def slush(x, y):
        w = rng.randint(14, 30)
        return [oval(x + 2, y + 2, w, 4, "#1E5F92", opacity=0.5), path(f"M{x - w} {y} Q{x - w / 2} {y - 5} {x} {y - 4} Q{x + w} {y - 5} {x + w} {y} Q{x} {y + 4} {x - w} {y}Z", ICE[1], opacity=0.9)]

    def ripple(x, y):
        return line(f"M{x - 16} {y} Q{x - 8} {y - 5} {x} {y} Q{x + 8} {y + 5} {x + 16} {y}", "#7CC8EE", 2.6, opacity=0.8)

    def glint(x, y):
        return line(f"M{x} {y} H{x + 8} M{x + 13} {y} H{x + 14}", WHITE, 2.2, opacity=0.7)

    return [
        band(WATER_WIDTH, -24, 3, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, -16, 4, 20, -20, "#1E5F92", opacity=0.45),
        line(wave(WATER_WIDTH, -24, 3, 40), ICE[0], 4),
        scatter("ripples", rng, WATER_WIDTH, 12, (0, 30), ripple),
        scatter("slush", rng, WATER_WIDTH, 8, (-6, 30), slush, margin=50),
        scatter("glints", rng, WATER_WIDTH, 12, (-8, 34), glint),
    ]


def finish():
    return [ground(random.Random(3), CREAM, SNOW[1]), finish_squares(ICE[3])]


def rows():
    land = {
        "snow_1": field(1, SNOW[0], SNOW[1], twig),
        "snow_2": field(2, "#EEF5FD", SNOW[1], berries),
        "snow_3": field(3, "#F7FBFF", SNOW[1], twig),
        "road_1": road(4, "#C3D1E4"),
        "road_2": road(5, "#BCCBE0"),
        "rail": rail(),
        "finish": finish(),
    }
    save_rows("Snow", land, {"water_1": water(8, WATER[0]), "water_2": water(9, WATER[1])})


# Scenery: no outline, lit from the upper left, with its contact shadow.


def pillar(height, width, lean, tiers):
    """A crag of slate for the side walls, capped with a thick pillow of snow, sometimes with a little pine on it."""
    half, top = width / 2, -height
    body = path(
        f"M{-half} 2 Q{-half - 5} {top * 0.35} {-half + 4} {top * 0.7} L{-half + 10 + lean} {top + 4}"
        f" L{half * 0.3 + lean} {top - 2} L{half - 4 + lean} {top * 0.75} Q{half + 5} {top * 0.4} {half} 2Z",
        SLATE[0],
    )
    facets = [
        line(f"M{-half + 8} {top * 0.5} L{-half + 18} {top * 0.42}", SLATE[2], 2.4),
        line(f"M{half - 10} {top * 0.3} L{half - 20} {top * 0.38} L{half - 22} {top * 0.2}", SLATE[2], 2.4),
    ]
    cap = path(
        f"M{-half - 2 + lean} {top + 10} Q{-half - 4 + lean} {top - 10} {lean - 6} {top - 12} Q{half * 0.6 + lean} {top - 16} {half + 3 + lean} {top + 2}"
        f" Q{half + lean} {top + 12} {half - 8 + lean} {top + 10} Q{half * 0.4 + lean} {top + 20} {lean} {top + 12} Q{-half * 0.5 + lean} {top + 20} {-half - 2 + lean} {top + 10}Z",
        SNOW[0],
    )
    trees = [group("pine", pine_tree(0.4), at=(x + lean, top - 6)) for x in tiers]
    return group(
        "crag",
        ground_shadow(half + 8, 10),
        lit(body, SLATE[2], facets, box(half - 14, top, 16, height + 6, 0, SLATE[3], opacity=0.35), depth=(6, 3)),
        trees,
        lit(cap, SNOW[3], depth=(4, 4)),
        path(f"M{-half + 6 + lean} {top - 2} Q{lean - 6} {top - 10} {half * 0.2 + lean} {top - 9}", WHITE, opacity=0.9),
        [path(f"M{x - 3} {top + 14} L{x} {top + 26} L{x + 3} {top + 14}Z", ICE[1]) for x in (-half * 0.5 + lean, half * 0.45 + lean)],
        at=(0, 6),
        scale=1.3,
    )


def pine_tree(size, loaded=True):
    """A dark fir in three tiers, each with snow on its shoulders."""
    tiers = []
    for y, w in ((-26, 30), (-48, 24), (-68, 17)):
        tier = path(f"M{-w} {y + 8} L0 {y - 28} L{w} {y + 8} Q0 {y + 14} {-w} {y + 8}Z", PINE[1])
        snow = loaded and path(
            f"M{-w * 0.55} {y - 8} L0 {y - 28} L{w * 0.5} {y - 9} Q{w * 0.25} {y - 4} {w * 0.05} {y - 8} Q{-w * 0.25} {y - 3} {-w * 0.55} {y - 8}Z",
            SNOW[1],
        )
        heavy = loaded and path(f"M{-w} {y + 8} Q{-w * 0.5} {y + 2} 0 {y + 6} Q{w * 0.4} {y + 2} {w} {y + 8} Q0 {y + 13} {-w} {y + 8}Z", SNOW[0])
        tiers.append(lit(tier, PINE[3], path(f"M0 {y - 28} L{w} {y + 8} Q{w * 0.5} {y + 12} 0 {y + 12}Z", PINE[2], opacity=0.6), heavy, snow, depth=(0, 0)))
    trunk = lit(box(-5, -22, 10, 24, 3, "#8A5A3E"), "#5E3C2C", depth=(3, 0))
    return group("fir", trunk, tiers, scale=size)


def pine(size, lean):
    return group("pine", ground_shadow(26, 8), group("tree", pine_tree(1), turn=lean), at=(0, 5), scale=size)


def ice_block(shards):
    """Clear blue ice heaved up in blocks, lit through from the upper left."""
    pieces = []
    for x, height, half, tilt in shards:
        data = f"M{x - half} 0 L{x - half + tilt} {-height + 6} Q{x - half + tilt} {-height} {x - half + tilt + 6} {-height} L{x + half + tilt - 4} {-height + 2} L{x + half} 0Z"
        pieces.append(lit(path(data, ICE[1]), ICE[3], path(f"M{x - half + 4} -4 L{x - half + tilt + 4} {-height + 8} L{x + tilt * 0.3} {-height + 6} L{x - 2} -4Z", ICE[0], opacity=0.7),
                          line(f"M{x - 2} {-height * 0.6} L{x + 4} {-height * 0.4}", WHITE, 2, opacity=0.8), depth=(4, 0)))
    return group(
        "ice",
        ground_shadow(28, 8),
        oval(0, -1, 28, 8, SNOW[2]),
        pieces,
        path("M-30 -2 Q-16 -10 0 -6 Q16 -10 30 -2 Q0 6 -30 -2Z", SNOW[0]),
        at=(0, 5),
        scale=1.2,
    )


def boulder(snowcap):
    """A round grey stone in a collar of snow."""
    stone = lit(path("M-26 2 Q-30 -22 -10 -32 Q8 -40 22 -26 Q32 -12 26 2 Q0 8 -26 2Z", SLATE[0]), SLATE[2],
                line("M-10 -10 L-2 -4 L8 -12", SLATE[3], 2.2, opacity=0.7), depth=(5, 4))
    cap = path(snowcap, SNOW[0])
    return group("stone", ground_shadow(28, 8), stone, lit(cap, SNOW[2], depth=(2, 3)),
                 path("M-30 2 Q-14 -6 0 -2 Q14 -6 30 2 Q0 8 -30 2Z", SNOW[1]), at=(0, 5), scale=1.25)


def snowbank():
    """Low: a heap of shovelled snow with the shovel left in it."""
    return group(
        "snowbank",
        ground_shadow(28, 7),
        line("M12 -6 L24 -50", "#A0683E", 3.6),
        path("M18 -48 L30 -56 L34 -48 L24 -42Z", RED),
        stood(
            1.9,
            lit(path("M-28 2 Q-26 -14 -12 -16 Q-6 -24 6 -20 Q22 -20 26 2 Q0 7 -28 2Z", SNOW[0]), SNOW[3], depth=(4, 3)),
            path("M-18 -10 Q-10 -16 -2 -14", WHITE, opacity=0.9),
        ),
        at=(0, 5),
        scale=1.2,
    )


def stump():
    """Low: a cut stump with a cushion of snow and its rings showing."""
    return group(
        "stump",
        ground_shadow(20, 7),
        lit(box(-16, -36, 32, 38, 6, "#9A6444"), "#6E4430", [line(f"M{x} -28 V0", "#6E4430", 2) for x in (-8, 2, 10)]),
        oval(0, -36, 16, 5, "#D9A878"),
        path("M-17 -36 Q-14 -46 0 -45 Q14 -46 17 -36 Q8 -32 0 -35 Q-8 -32 -17 -36Z", SNOW[0]),
        path("M-24 2 Q-16 -8 -10 0 Q0 -4 10 0 Q16 -8 24 2 Q0 6 -24 2Z", SNOW[1]),
        at=(0, 5),
        scale=1.2,
    )


def lantern():
    """Low: a storm lantern on a short stake, warm against the cold."""
    return group(
        "lantern",
        dot(0, -28, 24, fade("out", (0, GOLD, 0.5), (0.5, GOLD, 0.2), (1, GOLD, 0))),
        ground_shadow(14, 5),
        lit(box(-3, -22, 6, 24, 2, "#7A5540"), "#5A3E30"),
        lit(box(-8, -38, 16, 17, 5, "#FFE08A"), "#F2B33D", box(-8, -38, 16, 3, 1, "#4E5680"), box(-8, -24, 16, 3, 1, "#4E5680")),
        path("M-7 -40 Q0 -46 7 -40Z", SNOW[0]),
        dot(-2, -32, 2.2, WHITE),
        path("M-12 2 Q-6 -5 0 0 Q6 -5 12 2 Q0 5 -12 2Z", SNOW[1]),
        at=(0, 5),
        scale=1.2,
    )


def scenery():
    walls = {
        "crag_1": pillar(58, 54, 2, ()),
        "crag_2": pillar(66, 50, -3, (4,)),
        "crag_3": pillar(50, 56, 4, ()),
        "crag_4": pillar(62, 52, -1, (-10,)),
    }
    for name, sprite in walls.items():
        save(f"Snow/Obstacles/{name}", sprite)
    save("Snow/Obstacles/pine_1", pine(1.05, 0))
    save("Snow/Obstacles/pine_2", pine(0.9, -3))
    save("Snow/Obstacles/ice_1", ice_block(((-12, 40, 11, -3), (12, 52, 12, 3))))
    save("Snow/Obstacles/ice_2", ice_block(((-8, 56, 14, -2), (16, 32, 9, 4))))
    save("Snow/Obstacles/boulder_1", boulder("M-22 -20 Q-18 -30 -8 -36 Q10 -40 20 -28 Q12 -22 4 -26 Q-6 -18 -12 -24 Q-18 -16 -22 -20Z"))
    save("Snow/Obstacles/boulder_2", boulder("M-26 -12 Q-24 -26 -10 -32 Q6 -38 22 -26 Q26 -18 24 -12 Q14 -18 6 -14 Q-6 -20 -14 -12 Q-20 -8 -26 -12Z"))
    save("Snow/Obstacles/snowbank_low", snowbank())
    save("Snow/Obstacles/stump_low", stump())
    save("Snow/Obstacles/lantern_low", lantern())


# Pieces that stand on or over rows; what warns or hurts is outlined.


def stepping_stone():
    """A flat rock capped with snow, standing out of the water."""
    return [
        oval(0, 10, 30, 12, ICE[0], opacity=0.45),
        lit(oval(0, 4, 27, 14, SLATE[0], ink=True), SLATE[2], depth=(3, 4)),
        path("M-22 0 Q-20 -8 -4 -8 Q16 -10 22 -1 Q10 3 0 0 Q-12 4 -22 0Z", SNOW[0]),
    ]


def crumble(stage):
    """A sheet of thin ice over the water, which cracks and sinks."""
    cracks = ["", "M-18 -6 L-6 0 L4 -6 M-6 0 L-2 10", "M-24 -4 L-8 2 L6 -8 L22 0 M-8 2 L-4 14 M6 -8 L10 8 M-16 -12 L-8 2"][stage]
    drop = [0, 0, 3][stage]
    return group(
        "crumble",
        oval(0, 8, 34, 14, "#1E5F92", opacity=0.4),
        lit(box(-31, -18 + drop, 62, 36, 12, ICE[1], ink=True), ICE[2], cracks and line(cracks, WHITE, 2.6), depth=(3, 4)),
        box(-24, -13 + drop, 30, 4, 2, ICE[0]),
        dot(14, -6 + drop, 3, WHITE, opacity=0.7),
    )


def spikes(state):
    """An icicle trap: a frozen vent in the snow whose spears of ice peek out, then shoot up."""
    height = {"down": 0, "ready": 9, "up": 32}[state]
    spears = []
    if height:
        for x, lift in ((-12, 0.75), (0, 1), (12, 0.85)):
            h = height * lift
            spears.append(lit(path(f"M{x - 6} 0 L{x} {-h - 4} L{x + 6} 0Z", ICE[1] if state == "up" else ICE[0], ink=True), ICE[3], depth=(2, 0)))
    return group(
        "spikes",
        lit(oval(0, 2, 24, 11, SLATE[1], ink=True), SLATE[3], depth=(2, 3)),
        oval(0, 1, 17, 6, "#2E3458"),
        [dot(x, 1, 2.2, ICE[1]) for x in (-10, 0, 10)] if state == "down" else [],
        spears,
    )


def slush():
    """Grey slush that a penguin leaves; it holds a traveller for a moment."""
    lumps = "M-30 4 Q-34 -8 -20 -12 Q-14 -22 0 -18 Q14 -24 22 -12 Q36 -8 30 6 Q26 18 8 14 Q0 22 -12 14 Q-28 18 -30 4Z"
    return [
        path(lumps, "#9FB6D4", opacity=0.85),
        path("M-20 -2 Q-12 -10 -2 -6 Q8 -12 18 -4 Q10 4 0 2 Q-10 6 -20 -2Z", "#C9D9EC"),
        [dot(x, y, 2.6, WHITE, opacity=0.9) for x, y in ((-16, 6), (4, -10), (18, 4), (-4, 8))],
        line(lumps, INK, 2, opacity=0.35),
    ]


def signal(state):
    """A red lamp on a striped post beside the line, that turns and flashes while the plough comes."""
    on = state > 0
    beam = {0: [], 1: [path("M0 0 L-34 -12 L-34 12Z", "#FFD447", opacity=0.45)], 2: [path("M0 0 L34 -12 L34 12Z", "#FFD447", opacity=0.45)]}[state]
    lamp = group(
        "lamp",
        beam,
        dot(0, 0, 22, fade("out", (0, "#FF6A3D", 0.6), (1, "#FF6A3D", 0))) if on else [],
        lit(dot(0, 0, 11, RED if on else "#9C7A8A", ink=True), "#B33A36" if on else "#7A5A6A"),
        dot(-3, -3, 3.4, WHITE if on else "#C9B3BF"),
        path("M-12 -8 Q0 -18 12 -8Z", SNOW[0]),
        at=(0, -92),
    )
    stripes = [path(f"M-4 {y} L4 {y - 6} V{y - 1} L-4 {y + 5}Z", RED) for y in (-70, -52, -34, -16)]
    return group(
        "signal",
        ground_shadow(14, 5),
        lit(box(-9, -6, 18, 8, 3, SLATE[1], ink=True), SLATE[3]),
        lit(box(-4, -84, 8, 80, 2, WHITE, ink=True), SNOW[3], stripes),
        lit(box(-12, -82, 24, 6, 2, "#4E5680", ink=True), SLATE[3]),
        lamp,
        scale=1.2,
    )


def finish_flag(frame):
    return chequered_flag(frame, ICE[3], "#8A5A3C", RED, foot=path("M-8 -2 Q0 -8 8 -2Z", SNOW[0]))


def limit_sign(kind):
    """A warning board at a deadly edge: a sled's runner for roads, waves for the water."""
    marks = {
        "road": [line("M-8 4 H6 Q10 4 10 0", INK, 3), line("M-5 4 V-4 M4 4 V-4", INK, 2.6), line("M-8 -4 H6", INK, 3)],
        "water": [line("M-9 -1 Q-5 -5 -1 -1 Q3 3 7 -1 M-9 6 Q-5 2 -1 6 Q3 10 7 6", INK, 2.6)],
    }[kind]
    return warning_post(kind, "#7A5540", "#5A3E30", ICE[3], marks)


def whiteout():
    """A wall of blowing snow beyond a road's right limit; mirror it for the left. The pivot is on the limit, and it
    thickens over the first quarter and then holds, so that the widest window still ends in it."""
    shade = fade("across", (0, WHITE, 0), (0.03, "#E4EEF8", 0.45), (0.25, "#DCE8F5", 0.92), (1, "#DCE8F5", 0.92))
    rng = random.Random(12)
    streaks = [line(f"M{x} {y} Q{x + 18} {y - 4} {x + 36} {y}", WHITE, 3, opacity=0.9) for x, y in ((rng.randint(30, 240), rng.randint(-36, 36)) for _ in range(9))]
    return [box(0, -50, 800, 100, 0, shade), streaks]


def icefall():
    """Where the water pours over a frozen lip beyond the right limit; mirror it for the left."""
    spill = fade("across", (0, ICE[1], 0.2), (0.2, ICE[2], 0.85), (1, "#1E5F92", 0.95))
    teeth = [path(f"M{x} -18 L{x + 6} {4 + y} L{x + 12} -18Z", ICE[0], opacity=0.95) for x, y in ((10, 6), (34, 14), (60, 2), (88, 10), (118, 4))]
    rng = random.Random(13)
    return [
        box(0, -18, 420, 60, 18, spill),
        teeth,
        [line(f"M{x} {y} V{y + 10}", WHITE, 2, opacity=0.8) for x, y in ((rng.randint(20, 220), rng.randint(-6, 30)) for _ in range(8))],
    ]


def pieces():
    save("Snow/Pieces/stepping_stone", stepping_stone())
    save_frames("Snow/Pieces", "crumble", crumble, 3)
    save_states("Snow/Pieces", "spikes", spikes)
    save("Snow/Pieces/slush", slush())
    save_signal("Snow/Pieces", signal)
    save_frames("Snow/Pieces", "finish_flag", finish_flag, 2)
    signs = {kind: limit_sign(kind) for kind in ("road", "water")}
    save_limits("Snow", signs, ("whiteout", whiteout()), ("icefall", icefall()))


# Weather: drawn white, to be tinted by the particles.


def flake():
    arms = " ".join(f"M0 0 L{x} {y}" for x, y in ((0, -10), (8.7, -5), (8.7, 5), (0, 10), (-8.7, 5), (-8.7, -5)))
    return [line(arms, WHITE, 2.6), dot(0, 0, 2.6, WHITE)]


def weather():
    save("Snow/Weather/flake", flake())
    save("Snow/Weather/fluff", dot(0, 0, 6, WHITE))
    save("Snow/Weather/gust", line("M-40 0 Q-10 -8 14 -2 Q30 2 26 -8 Q22 -14 14 -10", WHITE, 3.6))


# The world's card and badge for the screens.


def card():
    """A snowy valley: fir woods either side, a frozen river with floes, a sled on the snow and the plough on its
    line."""
    from snowmovers import parcel, plough, sled  # they draw with this world's colours, so they come after them

    scene = [
        box(-300, -180, 600, 360, 0, fade("down", (0, "#9FD0F2", 1), (0.55, "#D8EEFB", 1), (1, "#F4F9FF", 1))),
        path("M-300 -40 L-200 -130 L-130 -70 L-40 -150 L60 -60 L150 -120 L300 -20 V180 H-300Z", "#C9DDF0"),
        path("M-200 -130 L-170 -104 L-186 -100 L-200 -112 L-214 -98 L-230 -102Z", WHITE),
        path("M-40 -150 L-8 -120 L-26 -116 L-40 -128 L-56 -112 L-72 -118Z", WHITE),
        path("M150 -120 L186 -96 L168 -92 L150 -104 L134 -92 L118 -98Z", WHITE),
        path("M-300 20 Q-150 -10 0 4 Q160 -12 300 16 V180 H-300Z", SNOW[0]),
        path("M-300 70 Q-100 50 0 64 Q140 50 300 72 V120 Q140 104 0 116 Q-100 104 -300 122Z", WATER[0]),
        line("M-260 84 Q-240 80 -220 84 M40 96 Q60 92 80 96 M180 80 Q200 76 220 80", ICE[2], 3),
        lit(box(-120, 74, 70, 22, 10, ICE[1], ink=True), ICE[2]),
        lit(box(100, 84, 56, 18, 9, ICE[1], ink=True), ICE[2]),
        path("M-300 120 Q0 100 300 122 V180 H-300Z", SNOW[0]),
        [box(x - 8, 146, 16, 30, 3, "#7A5048") for x in range(-290, 300, 36)],
        box(-300, 150, 600, 6, 0, "#C4CCE4"),
        box(-300, 166, 600, 6, 0, "#C4CCE4"),
        group("pine", pine(1.6, 0), at=(-240, 40)),
        group("pine", pine(1.2, 0), at=(-180, 20)),
        group("pine", pine(1.4, 0), at=(240, 36)),
        group("pine", pine(1.0, 0), at=(190, 16)),
        group("ice", ice_block(((-12, 40, 11, -3), (12, 52, 12, 3))), at=(-60, 30)),
        group("sled", sled(0, "#C98A52", "#9A6444", parcel(RED, "#B33A36")), at=(40, 44), scale=0.9),
        group("plough", plough(), at=(150, 166), scale=0.62),
        [dot(x, y, r, WHITE, opacity=0.9) for x, y, r in ((-150, -60, 4), (-60, -20, 3), (40, -90, 4), (120, -40, 3), (220, -90, 4), (-250, -20, 3), (90, 10, 3))],
    ]
    return inlaid(box(-300, -180, 600, 360, 28, "#9FD0F2"), scene)


def badge():
    """A disc with a snowy fir and a falling flake."""
    scene = [
        dot(0, 0, 96, "#9FD0F2"),
        path("M-100 30 L-40 -30 L0 10 L50 -50 L100 20 V100 H-100Z", "#C9DDF0"),
        path("M-100 40 Q0 14 100 40 V100 H-100Z", SNOW[0]),
        group("pine", pine(1.45, 0), at=(-10, 56)),
        group("ice", ice_block(((-8, 40, 10, -2), (12, 28, 8, 3))), at=(56, 60), scale=0.8),
        group("flake", flake(), at=(-56, -30), scale=1.4),
        group("flake", flake(), at=(50, -58), scale=0.9),
    ]
    return [inlaid(dot(0, 0, 94, "#9FD0F2"), scene)]


def world():
    save_world_pictures("snow", card(), badge())


def generate():
    rows()
    world()
    scenery()
    pieces()
    weather()
