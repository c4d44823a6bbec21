"""The cave: its rows, rock and crystal scenery, the marks at its deadly limits, its traps and its weather.

A plum floor under charcoal rock, lit by teal crystals and mushrooms that glow; lava in place of water.
"""

import random

from rows import (
    BOTTOM, LAND_WIDTH, WATER_WIDTH, band, chasm_depths, chequered_flag, cobble, finish_squares, save_limits,
    save_rows, save_signal, save_states, save_world_pictures, scatter, topsoil, warning_post, wave,
)
from svg import (
    stood,
    CREAM, GOLD, INK, WHITE, box, dot, fade, glow, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_frames,
)

TILE = 75

PLUM = ("#9A6BA4", "#B488BC", "#7B4F86", "#5E3A69")  # floor, rim, specks, deep
COAL = ("#5B5068", "#463C54", "#342C40", "#241E2E")  # rock, shade, dark, deepest
TEAL = ("#D2FFF6", "#74F2DA", "#2CC7B2", "#17877F")  # core, glow, body, shade
LAVA = ("#FFE27A", "#FFA640", "#FF6A3D", "#C8402F", "#7A2438")  # white-hot to crust
AMBER = ("#FFC85A", "#E8942E")


# Rows.


def bank(rng):
    """The rock face under the floor's edge, seen above lava and chasms: layered charcoal with crystal glints."""

    def seam(x, y):
        return path(f"M{x} {y} L{x + 10} {y + 3} L{x + 14} 70 H{x - 2}Z", COAL[3], opacity=0.6)

    def glint(x, y):
        return [dot(x, y, 5, TEAL[1], opacity=0.35), path(f"M{x - 3} {y + 3} L{x} {y - 5} L{x + 3} {y + 3}Z", TEAL[1])]

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, COAL[1]),
        band(LAND_WIDTH, 54, 3, 22, 72, COAL[2]),
        scatter("seams", rng, LAND_WIDTH, 22, (46, 56), seam),
        scatter("glints", rng, LAND_WIDTH, 7, (50, 60), glint, margin=40),
        band(LAND_WIDTH, 41, 2.5, 42, 30, COAL[0]),
    )


def ground(rng, fill, rim):
    return topsoil(bank(rng), fill, rim, 2, 30)


def sprout(x, y):
    """A tiny glowing mushroom pair in the floor's cracks."""
    return [
        glow(x, y - 6, 11, TEAL[1], 0.35),
        line(f"M{x - 3} {y} V{y - 6} M{x + 4} {y} V{y - 4}", "#E8DDF0", 2),
        path(f"M{x - 7} {y - 6} Q{x - 3} {y - 12} {x + 1} {y - 6}Z", TEAL[1]),
        path(f"M{x + 1} {y - 4} Q{x + 4} {y - 8} {x + 7} {y - 4}Z", TEAL[0]),
    ]


def floor(seed, fill, rim, speck, extra):
    """Plum rock floor with cracks, flat slabs and pebbles."""
    rng = random.Random(seed)

    def slab(x, y):
        return path(
            f"M{x - 34} {y} L{x - 20} {y - 9} H{x + 26} L{x + 36} {y + 2} L{x + 20} {y + 9} H{x - 26}Z",
            rim,
            opacity=0.5,
        )

    def crack(x, y):
        return line(f"M{x - 14} {y} L{x - 2} {y + 4} L{x + 6} {y - 2} M{x - 2} {y + 4} L{x + 1} {y + 11}", speck, 2.2)

    return [
        ground(rng, fill, rim),
        scatter("slabs", rng, LAND_WIDTH, 6, (-18, 22), slab, margin=50),
        scatter("cracks", rng, LAND_WIDTH, 9, (-26, 20), crack),
        scatter("grit", rng, LAND_WIDTH, 24, (-30, 32), lambda x, y: oval(x, y, 2, 1.4, speck)),
        scatter("pebbles", rng, LAND_WIDTH, 7, (-26, 28), cobble(rim, speck)),
        scatter("sprouts", rng, LAND_WIDTH, 3, (-14, 30), extra),
    ]


def crystal_bit(x, y):
    return [
        glow(x, y - 5, 12, TEAL[1], 0.4),
        path(f"M{x - 5} {y} L{x - 3} {y - 9} L{x} {y - 13} L{x + 2} {y - 8} L{x + 4} {y}Z", TEAL[2]),
        path(f"M{x - 3} {y - 9} L{x} {y - 13} L{x} {y}H{x - 4}Z", TEAL[1]),
    ]


def road(seed, fill):
    """The boulders' run: a dark trough worn smooth, with grooves and crushed stone along its verges."""
    rng = random.Random(seed)

    def groove(x, y):
        return line(f"M{x - 22} {y} H{x + rng.randint(0, 26)}", COAL[3], 4, opacity=0.55)

    def chip(x, y):
        return path(f"M{x - 4} {y + 2} L{x - 1} {y - 3} L{x + 5} {y - 1} L{x + 3} {y + 3}Z", "#6E6280")

    return [
        ground(rng, fill, "#5F536E"),
        band(LAND_WIDTH, -14, 2.5, 10, 16, COAL[2], opacity=0.5),
        scatter("far-grooves", rng, LAND_WIDTH, 14, (-20, -17), groove),
        scatter("near-grooves", rng, LAND_WIDTH, 14, (18, 21), groove),
        scatter("chips", rng, LAND_WIDTH, 16, (-32, 32), chip),
        scatter("dust", rng, LAND_WIDTH, 8, (-8, 6), lambda x, y: oval(x, y, 14, 3, "#6E6280", opacity=0.45)),
    ]


def rail():
    """The mine's track: wooden sleepers and iron rails over charcoal gravel."""
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def sleeper(x):
        plank = [box(-8, -25, 16, 57, 3, "#3E2A2E"), box(-8, -28, 16, 55, 3, "#6B4A3E")]
        return group("sleeper", plank, line("M-3 -24 V23", "#84604C", 2), at=(x, 0), turn=rng.randint(-3, 3))

    def track(y):
        stripes = (
            (5, 7, INK, 0.35),
            (-1, 9, "#4A4660", None),
            (-3, 5.5, "#B8B4CC", None),
            (-3, 2, "#E4E2F0", None),
        )
        return group("track", [box(left, y + dy, LAND_WIDTH, h, 0, c, opacity=a) for dy, h, c, a in stripes])

    return [
        ground(rng, "#544A62", "#6A5E78"),
        scatter("gravel", rng, LAND_WIDTH, 44, (-33, 34), cobble("#75698A", COAL[2]), margin=8),
        [sleeper(left + 18.75 + 37.5 * i) for i in range(28)],
        track(-17),
        track(12),
    ]


def lava(seed, fill):
    """Molten rock that drifts: a glowing skin with dark crust plates and white-hot seams, bright at its bank."""
    rng = random.Random(seed)

    def crust(x, y):
        w = rng.randint(26, 48)
        data = f"M{x - w} {y} Q{x - w + 6} {y - 8} {x - 4} {y - 7} Q{x + w - 4} {y - 9} {x + w} {y} Q{x + 6} {y + 8} {x - w} {y}Z"
        return [path(data, LAVA[4], opacity=0.55), line(f"M{x - w + 10} {y - 3} Q{x} {y - 6} {x + w - 12} {y - 3}", LAVA[3], 2)]

    def seam(x, y):
        data = f"M{x - 18} {y} Q{x - 9} {y - 5} {x} {y} Q{x + 9} {y + 5} {x + 18} {y}"
        return line(data, LAVA[0], 2.8, opacity=0.9)

    def bubble(x, y):
        return [dot(x, y, 4, LAVA[1]), dot(x - 1, y - 1.2, 1.8, LAVA[0])]

    return [
        band(WATER_WIDTH, -24, 3, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, -14, 4, 20, -22, LAVA[1], opacity=0.7),
        line(wave(WATER_WIDTH, -24, 3, 40), LAVA[0], 4),
        scatter("crust", rng, WATER_WIDTH, 9, (0, 32), crust, margin=50),
        scatter("seams", rng, WATER_WIDTH, 9, (-6, 26), seam),
        scatter("bubbles", rng, WATER_WIDTH, 10, (-10, 34), bubble),
    ]


def chasm():
    """A drop into the dark, with crystals far below that glow up through the murk."""
    rng, deep = random.Random(11), "#1B1226"
    gloom = fade("down", (0, deep, 0), (0.55, "#3B2450", 0.4), (1, deep, 1))
    flank = fade("down", (0, "#3E2E4E", 1), (1, "#3E2E4E", 0))

    def crag(x, y):
        half = rng.randint(14, 24)
        return [
            path(f"M{x - half} 50 L{x - 7} {y + 3} L{x + 5} {y} L{x + half} 50Z", flank),
            path(f"M{x - 7} {y + 3} L{x + 5} {y} L{x + 7} {y + 5} L{x - 3} {y + 7}Z", "#514062"),
        ]

    def deep_light(x, y):
        return [glow(x, y, 16, TEAL[1], 0.35), dot(x, y, 2, TEAL[0], opacity=0.8)]

    return chasm_depths(rng, gloom, deep, ("crags", crag), ("lights", 8, (10, 40), deep_light))


def finish():
    return [ground(random.Random(3), CREAM, GOLD), finish_squares(TEAL[2])]


def rows():
    land = {
        "floor_1": floor(1, PLUM[0], PLUM[1], PLUM[2], sprout),
        "floor_2": floor(2, "#9263A0", "#AC80B6", "#744A80", crystal_bit),
        "floor_3": floor(3, "#A071A8", "#B98FC0", "#7E5289", sprout),
        "road_1": road(4, "#4A4058"),
        "road_2": road(5, "#463C54"),
        "rail": rail(),
        "chasm": chasm(),
        "finish": finish(),
    }
    save_rows("Cave", land, {"lava_1": lava(8, LAVA[2]), "lava_2": lava(9, "#F86236")})


# Scenery: no outline, lit from the upper left, with its contact shadow.


def pillar(height, width, lean, veins, crown):
    """A knobbly column of dark rock for the side walls, with a stalagmite or two on top, and crystal veins that
    glow in some of them."""
    half = width / 2
    top = -height
    body = path(
        f"M{-half} 2 Q{-half - 6} {top * 0.3} {-half + 2} {top * 0.55} Q{-half - 3} {top * 0.8} {-half + 8 + lean} {top + 6}"
        f" Q{lean - 4} {top - 8} {half * 0.4 + lean} {top + 2} Q{half + 2} {top + 2} {half - 2 + lean} {top * 0.7}"
        f" Q{half + 6} {top * 0.4} {half} 2Z",
        "#66557A",
    )
    cracks = [
        line(f"M{-half + 6} {top * 0.4} L{-half + 16} {top * 0.45} L{-half + 20} {top * 0.35}", COAL[2], 2.4),
        line(f"M{half - 8} {top * 0.75} L{half - 18} {top * 0.7} L{half - 22} {top * 0.8}", COAL[2], 2.4),
        line(f"M{-4} -8 L2 {top * 0.22} L-2 {top * 0.3}", COAL[2], 2.2),
    ]
    tips = []
    for x, tall in crown:
        tips.append(lit(path(f"M{x - 7 + lean} {top + 6} L{x + lean} {top - tall} L{x + 7 + lean} {top + 6}Z", "#7A6A8E"), "#4C3F5E", depth=(2.5, 0)))
    shards = []
    for i in range(veins):
        x = -half + 12 + i * (width - 22) / max(veins - 1, 1)
        y = top * (0.3 + 0.25 * (i % 2))
        shards.append([glow(x, y, 10, TEAL[1], 0.35), path(f"M{x - 3} {y + 4} L{x} {y - 7} L{x + 3} {y + 4}Z", TEAL[1])])
    return group(
        "pillar",
        ground_shadow(half + 8, 10),
        tips,
        lit(body, "#4C3F5E", cracks, box(half - 14, top, 16, height + 6, 0, COAL[2], opacity=0.4), depth=(6, 3)),
        path(f"M{-half + 10 + lean} {top + 10} Q{lean - 2} {top} {half * 0.3 + lean} {top + 5} Q{lean} {top + 9} {-half + 10 + lean} {top + 10}Z", "#8E7CA2"),
        shards,
        at=(0, 6),
        scale=1.3,
    )


def crystal_cluster(shards, size):
    """Teal crystals on a rock foot: the cave's tall obstacle, and its light."""
    pieces = []
    for x, height, half, tilt in shards:
        data = f"M{x - half} 0 L{x - half + tilt} {-height + 10} L{x + tilt * 1.6} {-height} L{x + half + tilt} {-height + 10} L{x + half} 0Z"
        pieces.append(lit(path(data, TEAL[1]), TEAL[3], path(f"M{x - half} 0 L{x - half + tilt} {-height + 10} L{x + tilt * 1.6} {-height} L{x + tilt * 0.6} 0Z", TEAL[0], opacity=0.6), depth=(4, 0)))
    return group(
        "crystal",
        glow(0, -26, 46, TEAL[1], 0.5),
        ground_shadow(24, 7),
        lit(oval(0, -1, 24, 8, COAL[0]), COAL[2], depth=(2, 2)),
        pieces,
        at=(0, 5),
        scale=size,
    )


def stalagmite(height, lean):
    h = height
    spike = lit(
        path(f"M-19 0 Q-14 {-h * 0.4} {-3 + lean} {-h} Q{lean} {-h - 4} {4 + lean} {-h} Q14 {-h * 0.45} 19 0 Q0 6 -19 0Z", "#6C5F7C"),
        COAL[1],
        [line(f"M-17 {-y} Q0 {-y + 5} 17 {-y}", COAL[2], 2.4, opacity=0.7) for y in (h * 0.3, h * 0.55)],
        line(f"M-9 -12 Q-6 {-h * 0.5} {-2 + lean} {-h * 0.8}", "#8E82A0", 3),
        depth=(5, 0),
    )
    return group("stalagmite", ground_shadow(22, 7), spike, at=(0, 5), scale=1.25)


def mushroom(stems):
    """Glowing mushrooms; the tall one blocks, the little ones are low."""
    shapes = []
    for x, height, radius, colour in stems:
        shapes += [
            line(f"M{x} 0 Q{x - 2} {-height / 2} {x} {-height}", "#E8DDF0", 6),
            line(f"M{x + 1.5} -2 Q{x} {-height / 2} {x + 1.5} {-height}", "#C7B6D6", 2),
            glow(x, -height - radius * 0.4, radius * 1.9, colour, 0.45),
            lit(
                path(f"M{x - radius} {-height + 2} Q{x - radius} {-height - radius * 1.2} {x} {-height - radius * 1.2}"
                     f" Q{x + radius} {-height - radius * 1.2} {x + radius} {-height + 2} Q{x} {-height + 6} {x - radius} {-height + 2}Z", colour),
                TEAL[2] if colour == TEAL[1] else "#C46BD8",
                depth=(3, 3),
            ),
            dot(x - radius * 0.35, -height - radius * 0.6, radius * 0.16, WHITE, opacity=0.85),
            dot(x + radius * 0.3, -height - radius * 0.4, radius * 0.11, WHITE, opacity=0.7),
        ]
    return group("mushroom", ground_shadow(22, 6), shapes, at=(0, 5), scale=1.2)


def rubble():
    rocks = ((-12, 0, 13, 9, "#6C5F7C"), (10, 2, 11, 8, "#5E5270"), (0, -8, 10, 8, "#7A6E8C"))
    return group(
        "rubble",
        ground_shadow(26, 7),
        stood(
            2.3,
            [lit(oval(x, y, rx, ry, fill), COAL[1], depth=(2.5, 2)) for x, y, rx, ry, fill in rocks],
            line("M-6 -12 Q-2 -15 3 -14", "#9A8EAC", 2.2),
        ),
        at=(0, 5),
        scale=1.2,
    )


def ore_pile():
    """Low: a heap of dug ore with gems in it, and a spade."""
    return group(
        "ore",
        ground_shadow(26, 7),
        line("M14 -4 L26 -34", "#8A5A3C", 4),
        box(20, -44, 12, 12, 3, "#B8B4CC"),
        stood(
            1.9,
            lit(path("M-26 2 Q-20 -18 0 -20 Q20 -18 24 2 Q0 6 -26 2Z", "#6C5F7C"), COAL[1], depth=(3, 2)),
            [path(f"M{x - 4} {y + 3} L{x} {y - 5} L{x + 4} {y + 3}Z", c) for x, y, c in ((-10, -8, TEAL[1]), (6, -12, GOLD), (12, -2, TEAL[1]), (-2, -2, "#FF8FB0"))],
        ),
        at=(0, 5),
        scale=1.2,
    )


def lantern_post():
    """Low: a miner's lamp on a short stake."""
    return group(
        "lamp",
        glow(0, -22, 30, AMBER[0], 0.45),
        ground_shadow(14, 5),
        lit(box(-3, -22, 6, 24, 2, "#7A5540"), "#5A3E30"),
        lit(box(-7, -34, 14, 14, 4, AMBER[0]), AMBER[1], box(-7, -34, 14, 3, 1, "#4A4058"), box(-7, -23, 14, 3, 1, "#4A4058")),
        dot(-2, -29, 2, WHITE),
        at=(0, 5),
        scale=1.2,
    )


def scenery():
    walls = {
        "pillar_1": pillar(56, 54, 2, 0, ((12, 14),)),
        "pillar_2": pillar(64, 50, -3, 1, ()),
        "pillar_3": pillar(48, 56, 4, 0, ((-10, 12), (8, 20))),
        "pillar_4": pillar(60, 52, -1, 2, ((4, 10),)),
    }
    for name, sprite in walls.items():
        save(f"Cave/Obstacles/{name}", sprite)
    save("Cave/Obstacles/crystal_1", crystal_cluster(((-12, 36, 8, -5), (12, 42, 8, 5), (0, 58, 11, 0)), 1.15))
    save("Cave/Obstacles/crystal_2", crystal_cluster(((-9, 48, 10, -3), (13, 34, 7, 6)), 1.15))
    save("Cave/Obstacles/stalagmite_1", stalagmite(62, 2))
    save("Cave/Obstacles/stalagmite_2", stalagmite(50, -3))
    save("Cave/Obstacles/mushroom_1", mushroom(((-6, 36, 17, TEAL[1]), (12, 20, 9, "#E59CF2"))))
    save("Cave/Obstacles/mushroom_2", mushroom(((4, 42, 19, "#E59CF2"), (-14, 18, 8, TEAL[1]))))
    save("Cave/Obstacles/mushroom_low", mushroom(((-9, 30, 9, TEAL[1]), (6, 22, 7, "#E59CF2"), (14, 36, 6, TEAL[1]))))
    save("Cave/Obstacles/rubble_low", rubble())
    save("Cave/Obstacles/ore_low", ore_pile())
    save("Cave/Obstacles/lamp_low", lantern_post())


# Pieces that stand on or over rows; what warns or hurts is outlined.


def stepping_stone():
    """A basalt column's top, standing out of the lava."""
    return [
        oval(0, 10, 30, 12, LAVA[0], opacity=0.5),
        lit(oval(0, 4, 27, 14, COAL[0], ink=True), COAL[2], depth=(3, 4)),
        line("M-14 -2 L-4 2 L6 -2 L16 1", COAL[2], 2),
        oval(-6, -1, 10, 4, "#7A6E8C"),
    ]


def crumble(stage):
    """A slab of cooled crust over lava or a chasm, which cracks and sinks."""
    cracks = [
        "",
        "M-18 -6 L-6 0 L4 -4 M-6 0 L-2 10",
        "M-24 -4 L-8 2 L6 -6 L20 0 M-8 2 L-4 14 M6 -6 L10 8",
    ][stage]
    drop = [0, 0, 3][stage]
    return group(
        "crumble",
        oval(0, 8, 34, 14, LAVA[1], opacity=0.45),
        lit(box(-31, -18 + drop, 62, 36, 10, "#6C5F7C", ink=True), COAL[1], cracks and line(cracks, LAVA[1], 2.6), depth=(3, 4)),
        box(-24, -13 + drop, 30, 4, 2, "#8E82A0"),
    )


def spikes(state):
    """A crystal trap: shards sunk in a ring of rock, that peek out, then shoot up."""
    height = {"down": 0, "ready": 8, "up": 30}[state]
    shards = []
    if height:
        for x, lift in ((-12, 0.8), (0, 1), (12, 0.85)):
            h = height * lift
            shards.append(lit(path(f"M{x - 6} 0 L{x} {-h - 4} L{x + 6} 0Z", TEAL[1] if state == "up" else "#A9F5E6", ink=True), TEAL[2], depth=(2, 0)))
    return group(
        "spikes",
        glow(0, -6, 26, TEAL[1], 0.5) if state == "up" else [],
        lit(oval(0, 2, 24, 11, COAL[0], ink=True), COAL[2], depth=(2, 3)),
        oval(0, 1, 17, 6, COAL[3]),
        [dot(x, 1, 2, TEAL[1], opacity=0.8) for x in (-10, 0, 10)] if state == "down" else [],
        shards,
    )


def web():
    """Glowing silk that a crawler leaves; it holds a traveller for a moment."""
    spokes = " ".join(f"M0 0 L{x} {y}" for x, y in ((34, 10), (14, 26), (-14, 26), (-34, 10), (-34, -10), (-14, -26), (14, -26), (34, -10)))
    rings = "M24 7 Q12 10 10 18 Q0 15 -10 18 Q-12 10 -24 7 Q-19 0 -24 -7 Q-12 -10 -10 -18 Q0 -15 10 -18 Q12 -10 24 -7 Q19 0 24 7Z"
    inner = "M12 4 Q6 5 5 9 Q0 8 -5 9 Q-6 5 -12 4 Q-10 0 -12 -4 Q-6 -5 -5 -9 Q0 -8 5 -9 Q6 -5 12 -4 Q10 0 12 4Z"
    return [
        glow(0, 0, 38, TEAL[1], 0.35),
        line(spokes, INK, 3.6, opacity=0.6),
        line(spokes, TEAL[0], 2),
        line(rings, TEAL[1], 2.2),
        line(inner, TEAL[0], 1.8),
    ]


def signal(state):
    """A lamp on a timber post beside the track, that swings and flashes while a mine cart comes."""
    on = state > 0
    swing = {0: 0, 1: -8, 2: 8}[state]
    lamp = group(
        "lamp",
        line("M0 0 V8", INK, 2),
        glow(0, 18, 26, "#FF6A3D", 0.6) if on else [],
        lit(box(-9, 8, 18, 20, 6, "#FF6A3D" if on else "#8E6A7A", ink=True), "#C8402F" if on else "#6C5060"),
        box(-10, 6, 20, 5, 2, "#4A4058", ink=True),
        box(-10, 26, 20, 5, 2, "#4A4058", ink=True),
        dot(-3, 15, 3, WHITE if on else "#B9A3B3"),
        at=(14, -80),
        turn=swing,
    )
    return group(
        "signal",
        ground_shadow(14, 5),
        lit(box(-9, -6, 18, 8, 3, COAL[0], ink=True), COAL[2]),
        lit(box(-4, -86, 8, 82, 2, "#8A5A3C", ink=True), "#6B4430",
            path("M-4 -24 L4 -30 V-22 L-4 -16Z", GOLD), path("M-4 -44 L4 -50 V-42 L-4 -36Z", GOLD)),
        lit(box(-6, -88, 26, 7, 2, "#8A5A3C", ink=True), "#6B4430"),
        lamp,
        scale=1.2,
    )


def finish_flag(frame):
    return chequered_flag(frame, TEAL[2], "#8A5A3C", AMBER[0], halo=glow(0, -80, 12, AMBER[0], 0.6))


def limit_sign(kind):
    """A warning board at a deadly edge: a skull-and-rock mark for roads, flames for lava, a drop for chasms."""
    marks = {
        "road": [dot(0, -3, 6, INK), line("M-8 8 L8 8", INK, 3)],
        "lava": [path("M0 -11 Q7 -3 4 4 Q2 8 0 8 Q-6 8 -6 2 Q-6 -3 -2 -5 Q-2 0 1 1 Q3 -4 0 -11Z", "#FF6A3D")],
        "chasm": [line("M0 -9 V3", INK, 3.8), path("M-6 1 L0 9 L6 1Z", INK)],
    }[kind]
    return warning_post(kind, "#8A5A3C", "#6B4430", "#FF6A3D", marks)


def gloom():
    """Darkness beyond a road's or a chasm's right limit; mirror it for the left. The pivot is on the limit, and it
    thickens over the first quarter and then holds, so that the widest window still ends in it."""
    shade = fade("across", (0, "#2A1838", 0), (0.03, "#2A1838", 0.4), (0.25, "#1B1226", 0.88), (1, "#1B1226", 0.88))
    rng = random.Random(12)
    eyes = []
    for _ in range(3):
        x, y = rng.randint(60, 200), rng.randint(-30, 30)
        eyes.append([dot(x, y, 2.4, TEAL[1], opacity=0.8), dot(x + 8, y, 2.4, TEAL[1], opacity=0.8)])
    return [box(0, -50, 800, 100, 0, shade), eyes]


def lavafall():
    """Where the lava spills over a ledge beyond the right limit; mirror it for the left."""
    rng = random.Random(13)
    heat = fade("across", (0, LAVA[0], 0.2), (0.2, LAVA[1], 0.85), (1, LAVA[3], 0.95))
    licks = [
        path(f"M{x} 20 Q{x + 4} {y} {x + 9} 20Z", LAVA[0], opacity=0.9)
        for x, y in ((14, -4), (40, 2), (66, -8), (96, 0), (128, -6))
    ]
    return [
        box(0, -18, 420, 60, 18, heat),
        licks,
        [dot(rng.randint(10, 200), rng.randint(-14, 28), 2.4, LAVA[0], opacity=0.9) for _ in range(8)],
    ]


def pieces():
    save("Cave/Pieces/stepping_stone", stepping_stone())
    save_frames("Cave/Pieces", "crumble", crumble, 3)
    save_states("Cave/Pieces", "spikes", spikes)
    save("Cave/Pieces/web", web())
    save_signal("Cave/Pieces", signal)
    save_frames("Cave/Pieces", "finish_flag", finish_flag, 2)
    signs = {kind: limit_sign(kind) for kind in ("road", "lava", "chasm")}
    save_limits("Cave", signs, ("gloom", gloom()), ("lavafall", lavafall()))


# Weather: drawn white or in its own light, to be tinted by the particles.


def weather():
    save("Cave/Weather/drip", path("M0 -12 Q6 -2 6 3 Q6 9 0 9 Q-6 9 -6 3 Q-6 -2 0 -12Z", "#BDEFFF"))
    save("Cave/Weather/mote", [glow(0, 0, 14, TEAL[1], 0.7), dot(0, 0, 3.4, TEAL[0])])
    save("Cave/Weather/dust", path("M-26 6 Q-24 -8 -8 -8 Q0 -18 12 -10 Q26 -10 26 4 Q0 12 -26 6Z", "#D9CCE6"))
    save("Cave/Weather/pebble", path("M-5 -4 L3 -6 L6 1 L1 6 L-6 3Z", "#8E82A0"))


# The world's card and badge for the screens.


def stalactites(y, xs, colour):
    return [path(f"M{x - w} {y} L{x} {y + h} L{x + w} {y}Z", colour) for x, w, h in xs]


def card():
    """A cavern: crystals either side, a lava pool in the middle, and the mine's track with a cart on it."""
    scene = [
        box(-300, -180, 600, 360, 0, fade("down", (0, "#2E2040", 1), (0.6, "#4B2F5C", 1), (1, "#5E3A69", 1))),
        path("M-300 -40 Q-200 -120 -60 -110 Q60 -150 180 -100 Q260 -80 300 -30 V180 H-300Z", "#5E3A69"),
        glow(0, 40, 220, TEAL[1], 0.25),
        stalactites(-180, ((-250, 22, 70), (-180, 14, 40), (-90, 18, 60), (40, 12, 36), (130, 20, 66), (230, 16, 50)), COAL[1]),
        stalactites(-180, ((-215, 10, 30), (0, 9, 26), (180, 10, 32)), COAL[2]),
        path("M-300 40 Q-150 10 0 22 Q160 6 300 36 V180 H-300Z", PLUM[0]),
        path("M-300 40 Q-150 10 0 22 Q160 6 300 36 V50 Q160 22 0 36 Q-150 24 -300 54Z", PLUM[1]),
        glow(10, 90, 140, LAVA[1], 0.45),
        oval(10, 92, 120, 34, LAVA[4]),
        oval(10, 88, 112, 28, LAVA[2]),
        oval(0, 82, 80, 16, LAVA[1]),
        line("M-50 84 Q-30 78 -10 84 M30 94 Q50 88 70 94", LAVA[0], 4),
        [box(x - 8, 138, 16, 34, 3, "#6B4A3E") for x in range(-290, 300, 36)],
        box(-300, 142, 600, 7, 0, "#B8B4CC"),
        box(-300, 160, 600, 7, 0, "#B8B4CC"),
        group("cart", cart_picture(), at=(190, 150), scale=0.8),
        group("crystal", crystal_cluster(((-12, 36, 8, -5), (12, 42, 8, 5), (0, 58, 11, 0)), 1.6), at=(-215, 60)),
        group("crystal", crystal_cluster(((-9, 48, 10, -3), (13, 34, 7, 6)), 1.2), at=(-140, 40)),
        group("crystal", crystal_cluster(((-12, 36, 8, -5), (12, 42, 8, 5), (0, 58, 11, 0)), 1.1), at=(250, 50)),
        group("mushroom", mushroom(((-6, 36, 17, TEAL[1]), (12, 20, 9, "#E59CF2"))), at=(-80, 128), scale=1.1),
        group("stalagmite", stalagmite(62, 2), at=(140, 40), scale=1.1),
        [glow(x, y, 10, TEAL[1], 0.8) for x, y in ((-40, -60), (70, -30), (-160, -20), (200, -60), (30, 0))],
        [dot(x, y, 2.6, TEAL[0]) for x, y in ((-40, -60), (70, -30), (-160, -20), (200, -60), (30, 0))],
    ]
    return inlaid(box(-300, -180, 600, 360, 28, "#2E2040"), scene)


def cart_picture():
    return [
        oval(0, 2, 70, 10, "#2A1838", opacity=0.35),
        oval(0, -58, 62, 16, "#6C5F7C"),
        [path(f"M{x - 8} -60 L{x} -76 L{x + 8} -60Z", c) for x, c in ((-24, TEAL[1]), (8, GOLD), (30, TEAL[1]))],
        lit(path("M-70 -58 H70 L60 -18 H-60Z", "#B5663E"), "#8A4A2E", box(-70, -48, 140, 6, 0, "#6B4430")),
        dot(-40, -12, 11, "#4A4058"),
        dot(40, -12, 11, "#4A4058"),
    ]


def badge():
    """A disc with a crystal and a lamp's glow."""
    scene = [
        dot(0, 0, 96, "#3B2650"),
        glow(0, 10, 90, TEAL[1], 0.4),
        path("M-100 40 Q0 10 100 40 V100 H-100Z", PLUM[0]),
        stalactites(-100, ((-60, 14, 46), (-10, 10, 30), (40, 16, 52), (78, 10, 28)), COAL[1]),
        group("crystal", crystal_cluster(((-12, 36, 8, -5), (12, 42, 8, 5), (0, 58, 11, 0)), 1.5), at=(-4, 50)),
        group("mushroom", mushroom(((0, 20, 10, "#E59CF2"),)), at=(-58, 62), scale=1.1),
        group("mushroom", mushroom(((0, 26, 12, TEAL[1]),)), at=(56, 60), scale=1.1),
    ]
    return [inlaid(dot(0, 0, 94, "#3B2650"), scene)]


def world():
    save_world_pictures("cave", card(), badge())


def generate():
    rows()
    world()
    scenery()
    pieces()
    weather()
