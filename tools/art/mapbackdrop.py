"""The world map's backdrop: one tall strip cut into a section for each world, from the future at the
bottom to the mountain at the top.

The strip is drawn whole, in its own coordinates, and each section keeps what reaches into it, so that
the pieces meet without a seam. Each world gives way to the next near the top of its own section.
"""

import math
import random

from mapscenery import (
    BEACH,
    COAL,
    GRANITE,
    ICE,
    MINT,
    MOSS,
    PINK,
    PLUM,
    SEA,
    SLATE,
    SNOW,
    TEAL,
    SCENERY,
    boulder,
    cloud,
)
from svg import WHITE, box, dot, fade, flatten, glow, group, inlaid, line, oval, path, save

WIDTH, HEIGHT = 1536, 2048
WORLDS = ("future", "desert", "sea", "cave", "snow", "mountain")
STRIP = HEIGHT * len(WORLDS)
SIDE = WIDTH / 2 + 40  # Shapes that cross the strip reach this far beyond the middle, past the edges.
HANDOVER = 330  # How far below the top of its section a world gives way to the next.


def top_of(world):
    """The strip's y of the top of a world's section. It grows downward: the mountain's section is first."""
    return STRIP - (WORLDS.index(world) + 1) * HEIGHT


def wave(y, seed, swell=34, step=32):
    rng = random.Random(seed)
    a, b, pa, pb = rng.uniform(0.7, 1), rng.uniform(0.25, 0.45), rng.uniform(0, 6), rng.uniform(0, 6)
    xs = range(-int(SIDE), int(SIDE) + step, step)
    return [(x, y + swell * (a * math.sin(x / 190 + pa) + b * math.sin(x / 61 + pb))) for x in xs]


def smooth(points):
    """Path data through the midpoints of a polyline, so that it has no corners."""
    data = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        data += f" Q{ax:.1f} {ay:.1f} {(ax + bx) / 2:.1f} {(ay + by) / 2:.1f}"
    return data + f" L{points[-1][0]:.1f} {points[-1][1]:.1f}"


def edge_bands(side, edge, ys, layers):
    """Bands that follow a world's edge on one side, from `edge(y, side)` out past the section, at the
    heights `ys`. Each layer is how far it starts beyond the edge, in units, then its fill and opacity; later
    layers lie over earlier ones."""
    rim = [(side * edge(y, side), y) for y in ys]
    far = side * (SIDE + 40)
    close = f" L{far} {ys[-1]} L{far} {ys[0]}Z"
    return [
        path(smooth([(x + side * grow, y) for x, y in rim]) + close, fill, opacity=opacity)
        for grow, fill, opacity in layers
    ]


def border(index):
    """The line where world `index` gives way to the next one up."""
    return wave(top_of(WORLDS[index]) + HANDOVER, 100 + index)


def region_shape(index, fill):
    top = border(index) if index + 1 < len(WORLDS) else [(-SIDE, -10), (SIDE, -10)]
    bottom = border(index - 1) if index > 0 else [(-SIDE, STRIP + 10), (SIDE, STRIP + 10)]
    data = smooth(top) + " " + smooth(bottom[::-1]).replace("M", "L", 1) + "Z"
    return path(data, fill)


def spread(rng, count, top, bottom, draw, left=-SIDE, right=SIDE):
    return [draw(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)]


def patch(rng, widths, heights, tones, opacity):
    """A drawer of loose ovals of ground in another tone, their half sizes drawn from the ranges given."""
    return lambda x, y: oval(
        x, y, rng.uniform(*widths), rng.uniform(*heights), rng.choice(tones), opacity=opacity
    )


def piece(world, name, x, y, scale=1.0, flip=False):
    """A standing piece of scenery, keyed by its ground line for drawing back to front."""
    art = SCENERY[world][name]()
    return y, group(name, art, at=(x, y), scale=(-scale if flip else scale, scale))


def band(y, seed, thick, fill, swell=26, opacity=None):
    upper, lower = wave(y, seed, swell), wave(y + thick, seed + 50, swell)
    return path(smooth(upper) + " " + smooth(lower[::-1]).replace("M", "L", 1) + "Z", fill, opacity=opacity)


def blob(x, y, rx, ry, fill, opacity=None):
    return oval(x, y, rx, ry, fill, opacity=opacity)


# Each world gives (ground, standing): what lies in its region, clipped to it, and what stands on it.


def future():
    rng, top = random.Random(1), top_of("future")
    ground = []
    plate_w, plate_h, gap = 172, 148, 12
    for row in range(int(HEIGHT / (plate_h + gap)) + 2):
        y = top + row * (plate_h + gap) - 40
        for column in range(-5, 5):
            x = column * (plate_w + gap) + (plate_w / 2 if row % 2 else 0) - plate_w / 2
            tone = rng.choice((SLATE[1], "#7285BD", "#7285BD", "#6374AC"))
            ground.append(box(x, y, plate_w, plate_h, 18, tone))
            ground.append(box(x + 10, y + 8, plate_w - 20, 10, 5, SLATE[0], opacity=0.35))
            if rng.random() < 0.18:
                ground.append(dot(x + plate_w - 20, y + plate_h - 20, 6, rng.choice((PINK[1], MINT[1]))))
            if rng.random() < 0.12:
                ground.append(line(f"M{x + 24} {y + 40} H{x + 80} V{y + 90}", SLATE[2], 5, opacity=0.6))

    def channel(y):
        return [
            band(y - 12, 7, 100, SLATE[3], swell=0),
            band(y, 8, 76, MINT[2], swell=0),
            band(y + 8, 9, 26, MINT[1], swell=0),
            [
                line(f"M{x} {y + 46} Q{x + 20} {y + 38} {x + 40} {y + 46}", MINT[0], 4, opacity=0.8)
                for x in range(-760, 760, 130)
            ],
            band(y + 76, 10, 12, "#2E3866", swell=0, opacity=0.5),
        ]

    def maglev(y):
        pylons = [lit_box(x - 16, y + 10, 32, 70, SLATE[2], SLATE[3]) for x in range(-700, 760, 280)]
        beam = [box(-SIDE, y - 24, 2 * SIDE, 40, 0, SLATE[3]), box(-SIDE, y - 30, 2 * SIDE, 14, 0, SLATE[0])]
        neon = [box(-SIDE, y + 2, 2 * SIDE, 6, 0, PINK[2]), box(-SIDE, y + 3, 2 * SIDE, 2, 0, PINK[0])]
        return [box(-SIDE, y + 70, 2 * SIDE, 22, 0, "#3A4677", opacity=0.35), pylons, beam, neon]

    ground += channel(top + 1330)
    ground += maglev(top + 720)
    ground += [train(-560, top + 714)]
    # A round pad where the path sets off.
    ground += [
        oval(0, top + 1880, 300, 92, SLATE[3]),
        oval(0, top + 1872, 290, 86, "#8698CF"),
        oval(0, top + 1872, 230, 64, SLATE[1]),
        line(
            smooth(
                [
                    (math.cos(a / 20 * math.tau) * 260, top + 1872 + math.sin(a / 20 * math.tau) * 76)
                    for a in range(21)
                ]
            ),
            PINK[1],
            5,
            opacity=0.8,
        ),
    ]
    standing = [
        piece("Future", "dome", -520, top + 560, 1.25),
        piece("Future", "tower", -380, top + 600, 0.9),
        piece("Future", "lamp", -350, top + 980),
        piece("Future", "sapling", -420, top + 1160),
        piece("Future", "tower", 560, top + 430, 1.2),
        piece("Future", "dome", 470, top + 1040),
        piece("Future", "lamp", 350, top + 1200),
        piece("Future", "cart", 420, top + 1560),
        piece("Future", "sapling", 380, top + 1720, 0.9),
        piece("Future", "dome", -560, top + 1700, 1.4),
        piece("Future", "lamp", -360, top + 1560),
        piece("Future", "tower", 600, top + 1900, 1.0),
        piece("Future", "lamp", 340, top + 560),
        piece("Future", "sapling", -620, top + 1290, 1.1),
        piece("Future", "cart", -470, top + 860, 0.9, flip=True),
    ]
    return ground, standing


def lit_box(x, y, width, height, light, dark):
    return [box(x, y, width, height, 8, dark), box(x, y, width - 8, height - 6, 8, light)]


def train(x, y):
    car = [
        path(
            f"M{x - 150} {y - 4} L{x - 140} {y - 56} Q{x - 100} {y - 80} {x + 60} {y - 80} H{x + 150} "
            f"V{y - 4}Z",
            "#E6EBFA",
        ),
        path(f"M{x - 150} {y - 4} H{x + 150} V{y - 20} H{x - 146}Z", "#B7C2E6"),
        box(x - 90, y - 62, 220, 20, 10, "#3E4B82"),
        [box(x - 80 + 46 * i, y - 60, 34, 16, 7, MINT[1], opacity=0.9) for i in range(5)],
        box(x - 148, y - 30, 298, 6, 3, PINK[2]),
    ]
    return group("maglev", car)


def desert():
    rng, top = random.Random(2), top_of("desert")
    ground = [
        band(top + 260, 21, 200, "#F2C679", swell=40),
        band(top + 820, 22, 240, "#F2C679", swell=46),
        band(top + 1500, 23, 210, "#F2C679", swell=40),
        band(top + 1040, 24, 60, "#FDE5AE", swell=30, opacity=0.6),
    ]

    def drift(x, y):
        return path(
            f"M{x - 90} {y} Q{x - 24} {y - 34} {x + 90} {y + 4} Q{x} {y + 14} {x - 90} {y}Z",
            "#FDE5AE",
            opacity=0.55,
        )

    def ripple(x, y):
        return line(
            f"M{x - 28} {y} Q{x - 4} {y - 12} {x + 20} {y} M{x - 4} {y + 14} "
            f"Q{x + 14} {y + 6} {x + 32} {y + 14}",
            "#E4B369",
            4,
        )

    def pebble(x, y):
        return [oval(x + 2, y + 3, 9, 5, "#E0A860"), oval(x, y, 8, 5, "#FFEDBE")]

    def tuft(x, y):
        return line(
            f"M{x - 6} {y} L{x - 14} {y - 12} M{x} {y} V{y - 18} M{x + 6} {y} L{x + 14} {y - 12}",
            "#B9AE55",
            4.5,
        )

    ground += spread(rng, 26, top, top + HEIGHT, drift)
    ground += spread(rng, 40, top, top + HEIGHT, ripple)
    ground += spread(rng, 60, top, top + HEIGHT, lambda x, y: oval(x, y, 3.5, 2.5, "#E4B369"))
    ground += spread(rng, 22, top, top + HEIGHT, pebble)
    ground += spread(rng, 14, top, top + HEIGHT, tuft, -700, -330) + spread(
        rng, 14, top, top + HEIGHT, tuft, 330, 700
    )
    # The ore railway crosses the desert.
    rail_y = top + 980
    ground += [
        box(-SIDE, rail_y - 44, 2 * SIDE, 88, 0, "#D9B48A", opacity=0.7),
        [box(x - 11, rail_y - 38, 22, 76, 4, "#84523A") for x in range(-800, 800, 52)],
        [box(-SIDE, rail_y + dy, 2 * SIDE, 8, 0, "#55507E") for dy in (-26, 16)],
        [box(-SIDE, rail_y + dy - 2, 2 * SIDE, 4, 0, "#DEDDF2") for dy in (-26, 16)],
    ]
    # An oasis.
    ox, oy = 520, top + 1380
    ground += [
        oval(ox, oy, 230, 96, "#D9A35C"),
        oval(ox, oy + 4, 218, 86, "#DDF9FF"),
        oval(ox, oy + 8, 204, 76, "#36B7E6"),
        oval(ox - 30, oy + 14, 120, 30, "#1F9BD6", opacity=0.4),
        line(
            f"M{ox - 120} {oy} Q{ox - 100} {oy - 10} {ox - 80} {oy} M{ox + 20} {oy + 30} "
            f"Q{ox + 40} {oy + 20} {ox + 60} {oy + 30}",
            "#DDF9FF",
            5,
        ),
    ]
    standing = [
        piece("Desert", "mesa_1", -560, top + 520, 1.5),
        piece("Desert", "mesa_2", -440, top + 580, 1.1),
        piece("Desert", "mesa_1", 600, top + 700, 1.25),
        piece("Desert", "cactus_1", 380, top + 500),
        piece("Desert", "rock_1", -380, top + 760),
        piece("Desert", "cactus_2", -420, top + 1200),
        piece("Desert", "palm_1", 400, top + 1330),
        piece("Desert", "palm_2", 660, top + 1300, 1.1),
        piece("Desert", "palm_1", 560, top + 1490, 0.9, flip=True),
        piece("Desert", "rock_2", 350, top + 1540),
        piece("Desert", "mesa_2", -600, top + 1560, 1.3),
        piece("Desert", "mesa_1", -470, top + 1690, 0.9),
        piece("Desert", "cactus_1", -360, top + 1860, 0.9),
        piece("Desert", "skull", 420, top + 1850),
        piece("Desert", "cactus_2", 520, top + 1990),
        piece("Desert", "rock_1", -620, top + 1980, 1.2),
        piece("Desert", "cactus_1", 620, top + 1120, 1.1),
        piece("Desert", "rock_2", -380, top + 420),
    ]
    return ground, standing


def shore(y, side):
    """Where the beach meets the water on one side: the lagoons open out at the middle of the sea."""
    top = top_of("sea") + HANDOVER
    bottom = top + HEIGHT
    middle = (y - top) / (bottom - top)
    retreat = 420 * max(0, abs(middle - 0.5) * 2 - 0.45) ** 1.3 * 2.2
    swell = 46 * math.sin(y / 260 + side * 2) + 22 * math.sin(y / 97 + side)
    return 370 + swell + retreat


def sea():
    rng, top = random.Random(3), top_of("sea")
    ground = []

    def water(side):
        ys = range(int(top - 80), int(top + HEIGHT + 420), 24)
        layers = ((-26, BEACH[2], None), (0, SEA[0], None), (12, SEA[1], None), (60, SEA[2], None),
                  (200, SEA[3], 0.5))
        return edge_bands(side, shore, ys, layers)

    def wavelet(x, y):
        return line(
            f"M{x - 26} {y} Q{x - 13} {y - 9} {x} {y} Q{x + 13} {y + 9} {x + 26} {y}",
            "#B5F5F0",
            4,
            opacity=0.9,
        )

    def sparkle(x, y):
        return line(f"M{x} {y} H{x + 14} M{x + 24} {y} H{x + 26}", WHITE, 4, opacity=0.6)

    def wet(x, y):
        return oval(x, y, rng.uniform(30, 70), rng.uniform(8, 14), BEACH[0], opacity=0.6)

    ground += spread(rng, 30, top, top + HEIGHT, wet, -340, 340)
    ground += spread(rng, 50, top, top + HEIGHT, lambda x, y: oval(x, y, 3, 2.2, BEACH[3]), -360, 360)
    ground += water(-1) + water(1)
    for side in (-1, 1):
        ground += spread(rng, 16, top, top + HEIGHT, wavelet, *sorted((side * 480, side * 760)))
        ground += spread(rng, 14, top, top + HEIGHT, sparkle, *sorted((side * 460, side * 760)))
    # A pier into the left lagoon.
    py = top + 1080
    ground += [
        box(-770, py - 30, 360, 60, 8, "#7A4B33", opacity=0.35),
        [box(x, py - 36, 30, 64, 5, "#C48A52") for x in range(-760, -420, 34)],
        [line(f"M{x + 2} {py - 30} V{py + 20}", "#96603A", 2) for x in range(-760, -420, 34)],
        [dot(x, py + 34, 9, "#7A4B33") for x in (-700, -580, -460)],
    ]
    standing = [
        piece("Sea", "palm_1", 300, top + 640, 1.0),
        piece("Sea", "palm_2", -330, top + 1500, 1.0),
        piece("Sea", "palm_1", 330, top + 1720, 0.85, flip=True),
        piece("Sea", "rock", 560, top + 900),
        piece("Sea", "rock", -600, top + 1300, 1.3),
        piece("Sea", "coral", 470, top + 1200),
        piece("Sea", "coral", -520, top + 820, 1.2),
        piece("Sea", "turtle", 620, top + 1500),
        piece("Sea", "fin", -600, top + 1700),
        piece("Sea", "buoy", 520, top + 560),
        piece("Sea", "shell", -260, top + 700),
        piece("Sea", "starfish", 250, top + 1000),
        piece("Sea", "shell", 240, top + 1380),
        piece("Sea", "starfish", -240, top + 1880),
        piece("Sea", "shell", -290, top + 1120),
        piece("Sea", "palm_2", -300, top + 460, 0.85),
        piece("Sea", "coral", 520, top + 1800, 0.9),
        piece("Sea", "rock", -470, top + 560, 0.8),
    ]
    return ground, standing


def wall(y, side):
    """Where the cave floor meets its rock wall on one side."""
    return 420 + 50 * math.sin(y / 210 + side * 3) + 26 * math.sin(y / 73 + side)


def cave():
    rng, top = random.Random(4), top_of("cave")
    ground = []

    def crack(x, y):
        return line(
            f"M{x} {y} L{x + 20} {y + 8} L{x + 34} {y + 4} M{x + 20} {y + 8} L{x + 26} {y + 22}",
            PLUM[3],
            4,
            opacity=0.6,
        )

    def spark(x, y):
        return [glow(x, y, 26, TEAL[1], 0.5), dot(x, y, 4, TEAL[0])]

    ground += spread(rng, 40, top, top + HEIGHT, patch(rng, (40, 110), (14, 30), (PLUM[0], PLUM[2]), 0.45))
    ground += spread(rng, 30, top, top + HEIGHT, crack)
    ground += spread(rng, 40, top, top + HEIGHT, lambda x, y: oval(x, y, 6, 4, PLUM[3], opacity=0.5))
    ground += spread(rng, 18, top, top + HEIGHT, spark, -420, 420)
    # Mine rails.
    rail_y = top + 1240
    ground += [
        [box(x - 10, rail_y - 34, 20, 68, 4, "#5A3A2E") for x in range(-800, 800, 50)],
        [box(-SIDE, rail_y + dy, 2 * SIDE, 8, 0, "#B7B2C8") for dy in (-24, 14)],
    ]

    def rock_wall(side):
        ys = range(int(top - 60), int(top + HEIGHT + 420), 24)
        layers = ((-18, PLUM[3], 0.7), (0, COAL[0], None), (22, COAL[1], None), (120, COAL[2], None),
                  (230, COAL[3], None))
        return edge_bands(side, wall, ys, layers)

    ground += rock_wall(-1) + rock_wall(1)
    for side in (-1, 1):
        for y in range(int(top + 80), int(top + HEIGHT), 150):
            x = side * (wall(y, side) + rng.uniform(40, 160))
            ground.append(line(f"M{x - 30} {y} L{x} {y - 16} L{x + 34} {y - 4}", COAL[0], 4, opacity=0.6))
    standing = [
        piece("Cave", "crystal_1", -430, top + 600),
        piece("Cave", "crystal_2", 440, top + 860),
        piece("Cave", "crystal_1", 470, top + 1560, 0.9),
        piece("Cave", "crystal_2", -440, top + 1420),
        piece("Cave", "stalagmite_1", 380, top + 520),
        piece("Cave", "stalagmite_2", -360, top + 980),
        piece("Cave", "stalagmite_1", -400, top + 1900, 0.9),
        piece("Cave", "mushroom", 340, top + 1100),
        piece("Cave", "mushroom", -320, top + 1700, 0.8),
        piece("Cave", "cart", 300, top + 1236),
        piece("Cave", "lava", 520, top + 1900, 1.1),
        piece("Cave", "lava", -560, top + 760, 0.9),
        piece("Cave", "rock", 360, top + 1340),
        piece("Cave", "crystal_2", 600, top + 640, 1.2),
        piece("Cave", "crystal_1", -620, top + 1080, 1.1),
        piece("Cave", "stalagmite_2", 620, top + 1200),
        piece("Cave", "crystal_1", 420, top + 2000, 0.8),
    ]
    return ground, standing


def snow():
    rng, top = random.Random(5), top_of("snow")
    ground = []

    def drift(x, y):
        w = rng.uniform(80, 160)
        return [
            path(
                f"M{x - w} {y} Q{x - w * 0.3} {y - w * 0.3} {x + w} {y + 4} Q{x} {y + 18} {x - w} {y}Z",
                SNOW[3],
                opacity=0.7,
            ),
            path(
                f"M{x - w} {y - 4} Q{x - w * 0.3} {y - w * 0.34} {x + w * 0.8} {y - 4} "
                f"Q{x} {y + 4} {x - w} {y - 4}Z",
                SNOW[0],
            ),
        ]

    def track(y):
        points = [(x, y + 60 * math.sin(x / 240) + 20 * math.sin(x / 90)) for x in range(-800, 820, 40)]
        return [line(smooth([(x, y + d) for x, y in points]), SNOW[3], 5, opacity=0.8) for d in (-12, 12)]

    def pond(x, y, rx, ry):
        return [
            oval(x, y, rx + 14, ry + 8, SNOW[3]),
            oval(x, y - 2, rx, ry, ICE[1]),
            oval(x - rx * 0.2, y - ry * 0.25, rx * 0.6, ry * 0.45, ICE[0], opacity=0.8),
            line(
                f"M{x - rx * 0.5} {y + ry * 0.1} L{x - rx * 0.1} {y + ry * 0.4} "
                f"L{x + rx * 0.3} {y + ry * 0.2}",
                ICE[3],
                3,
                opacity=0.6,
            ),
            line(f"M{x + rx * 0.4} {y - ry * 0.5} L{x + rx * 0.55} {y - ry * 0.2}", WHITE, 5),
        ]

    ground += spread(rng, 40, top, top + HEIGHT, drift)
    ground += spread(rng, 24, top, top + HEIGHT, lambda x, y: oval(x, y, 110, 22, SNOW[2], opacity=0.45))
    ground += spread(rng, 50, top, top + HEIGHT, lambda x, y: dot(x, y, 3, SNOW[2], opacity=0.8))
    ground += track(top + 1300)
    ground += pond(-540, top + 900, 220, 90)
    ground += pond(560, top + 1580, 200, 80)
    ground += pond(520, top + 460, 140, 56)
    standing = [
        piece("Snow", "pine_1", -400, top + 560),
        piece("Snow", "pine_2", -520, top + 620),
        piece("Snow", "pine_1", -640, top + 540, 1.1),
        piece("Snow", "pine_1", 400, top + 760),
        piece("Snow", "pine_2", 560, top + 800, 1.1),
        piece("Snow", "pine_2", 660, top + 700),
        piece("Snow", "snowman", -360, top + 1150),
        piece("Snow", "ice", 360, top + 1100),
        piece("Snow", "ice", 440, top + 1140, 0.8),
        piece("Snow", "rock", -400, top + 1480),
        piece("Snow", "pine_1", -420, top + 1780),
        piece("Snow", "pine_2", -580, top + 1840, 1.2),
        piece("Snow", "pine_1", 380, top + 1920, 0.9),
        piece("Snow", "pine_2", 600, top + 1260, 1.3),
        piece("Snow", "rock", 340, top + 1420, 0.8),
        piece("Snow", "pine_2", -680, top + 1240, 1.2),
        piece("Snow", "pine_1", 640, top + 2000, 1.1),
    ]
    return ground, standing


def cliff(y, side):
    return 450 + 60 * math.sin(y / 230 + side * 2.4) + 24 * math.sin(y / 81 + side)


def mountain():
    rng, top = random.Random(6), top_of("mountain")
    ground = []

    def grass(x, y):
        return line(
            f"M{x - 6} {y} L{x - 12} {y - 12} M{x} {y} V{y - 16} M{x + 6} {y} L{x + 12} {y - 12}", MOSS[3], 4
        )

    def flower(x, y):
        return [dot(x, y, 5, rng.choice(("#FFFFFF", "#FFD447", "#FF9BCB"))), dot(x, y, 2, "#FFB347")]

    moss = patch(rng, (50, 120), (16, 30), (MOSS[0], MOSS[2]), 0.5)
    ground += spread(rng, 40, top + 500, top + HEIGHT, moss)
    ground += spread(rng, 50, top + 500, top + HEIGHT, grass)
    ground += spread(rng, 30, top + 500, top + HEIGHT, flower)

    def granite(side):
        ys = range(int(top + 380), int(top + HEIGHT + 420), 24)
        layers = ((-20, MOSS[3], 0.5), (0, GRANITE[1], None), (26, GRANITE[2], None), (150, GRANITE[3], None))
        return edge_bands(side, cliff, ys, layers)

    ground += granite(-1) + granite(1)
    for side in (-1, 1):
        for y in range(int(top + 560), int(top + HEIGHT), 170):
            x = side * (cliff(y, side) + rng.uniform(50, 170))
            ground.append(line(f"M{x - 34} {y} L{x + 30} {y - 10}", GRANITE[0], 5, opacity=0.5))
    # The sky over the summit, with far peaks along its horizon.
    horizon = top + 560
    sky = fade("down", (0, "#FF8A5B", 1), (0.55, "#FFB36B", 1), (1, "#FFE3A3", 1))
    ground += [
        box(-SIDE, top - 10, 2 * SIDE, horizon - top + 10, 0, sky),
        dot(-300, top + 300, 110, "#FFF1C4", opacity=0.5),
        dot(-300, top + 300, 74, "#FFF4D6"),
    ]
    far = [
        (-800, 0),
        (-640, -230),
        (-520, -120),
        (-360, -300),
        (-180, -150),
        (0, -260),
        (200, -120),
        (380, -330),
        (560, -170),
        (700, -250),
        (820, 0),
    ]
    ground += [
        path(
            "M"
            + " L".join(f"{x} {horizon + y + 60}" for x, y in far)
            + f" L820 {horizon + 80} L-800 {horizon + 80}Z",
            "#C98BA8",
        ),
        path(
            "M"
            + " L".join(f"{x} {horizon + y * 0.55 + 60}" for x, y in far[::-1])
            + f" L-800 {horizon + 80} L820 {horizon + 80}Z",
            "#B07A9E",
        ),
    ]
    for (ax, ay), (bx, by), (cx, cy) in zip(far, far[1:], far[2:]):
        if by < ay and by < cy and by < -200:
            snowcap = (
                f"M{bx} {horizon + by + 60} "
                f"L{bx + (cx - bx) * 0.3} {horizon + by + (cy - by) * 0.3 + 60} "
                f"L{bx} {horizon + by + 100} "
                f"L{bx - (bx - ax) * 0.3} {horizon + by + (ay - by) * 0.3 + 60}Z"
            )
            ground.append(path(snowcap, "#FFF1F4"))
    ground += [band(horizon + 40, 61, 120, MOSS[2], swell=20), band(horizon + 60, 62, 200, MOSS[1], swell=24)]
    standing = [
        (top + 150, group("cloud", cloud(2.6), at=(420, top + 150))),
        (top + 240, group("cloud", cloud(1.8), at=(-560, top + 240))),
        (top + 420, group("cloud", cloud(2.2), at=(160, top + 420), opacity=0.85)),
        piece("Mountain", "pine_1", -400, top + 840),
        piece("Mountain", "pine_2", -500, top + 880),
        piece("Mountain", "pine_1", 420, top + 1000),
        piece("Mountain", "pine_2", 520, top + 960, 1.2),
        piece("Mountain", "boulder_1", -360, top + 1200),
        piece("Mountain", "cairn", 360, top + 1320),
        piece("Mountain", "ram", -380, top + 1560),
        piece("Mountain", "boulder_2", 380, top + 1640),
        piece("Mountain", "pine_1", 420, top + 1880),
        piece("Mountain", "pine_2", -420, top + 1960),
        piece("Mountain", "boulder_1", 620, top + 1440, 1.2),
        piece("Mountain", "pine_1", -640, top + 1500, 1.1),
        piece("Mountain", "cairn", -330, top + 700, 0.9),
        piece("Mountain", "cloud", 620, top + 760, 0.8),
        piece("Mountain", "cloud", -640, top + 1180, 0.7),
    ]
    return ground, standing


GROUNDS = {
    "future": (future, SLATE[1]),
    "desert": (desert, "#F8D58E"),
    "sea": (sea, BEACH[1]),
    "cave": (cave, PLUM[1]),
    "snow": (snow, "#EAF3FB"),
    "mountain": (mountain, MOSS[1]),
}


def handover(index):
    """What lies over the line where world `index` meets the next, to soften it."""
    rng, points = random.Random(200 + index), border(index)
    name = WORLDS[index]
    shapes = []
    if name == "future":
        shapes += [
            line(smooth([(x, y + 10) for x, y in points]), SLATE[3], 26),
            line(smooth(points), SLATE[0], 12),
        ]
        shapes += [line(smooth([(x, y + 14) for x, y in points]), PINK[2], 4)]
        for x, y in points[1::3]:
            w = rng.uniform(50, 110)
            shapes.append(
                path(
                    f"M{x - w} {y + 2} Q{x} {y + rng.uniform(10, 40)} {x + w} {y + 2} "
                    f"Q{x} {y - 30} {x - w} {y + 2}Z",
                    "#F8D58E",
                )
            )
    elif name == "desert":
        shapes += [line(smooth([(x, y + 6) for x, y in points]), "#FAE0A8", 40, opacity=0.8)]
        for x, y in points[::2]:
            shapes.append(
                oval(
                    x + rng.uniform(-20, 20),
                    y + rng.uniform(-30, 30),
                    rng.uniform(40, 90),
                    rng.uniform(10, 20),
                    BEACH[1],
                    opacity=0.7,
                )
            )
    elif name == "sea":
        for x, y in points[::1]:
            size = 0.9 + 0.9 * min(1, abs(x) / 500) + rng.uniform(-0.2, 0.3)
            stone = boulder(COAL[0], COAL[1], COAL[2], "#7D7090", COAL[3])
            shapes.append(
                group(
                    "rock",
                    stone,
                    at=(x + rng.uniform(-10, 10), y + 20),
                    scale=(size * rng.choice((-1.6, 1.6)), size * 1.6 * (0.7 if abs(x) < 340 else 1)),
                )
            )
        for x, y in points[2::5]:
            if abs(x) > 300:
                shapes.append(group("crystal", SCENERY["Cave"]["crystal_2"](), at=(x, y + 10)))
    elif name == "cave":
        for x, y in points[::1]:
            r = rng.uniform(36, 64)
            shapes += [oval(x + 6, y + 12, r, r * 0.5, SNOW[3]), oval(x, y + 4, r, r * 0.5, SNOW[0])]
    elif name == "snow":
        for x, y in points[::1]:
            for _ in range(2):
                r = rng.uniform(30, 70)
                dy = rng.uniform(-40, 60)
                shapes += [
                    oval(x + 4, y + dy + 6, r, r * 0.4, SNOW[2], opacity=0.8),
                    oval(x, y + dy, r, r * 0.4, SNOW[0]),
                ]
    return shapes


def reaches(node, top, bottom):
    return any(y + r > top and y - r < bottom for _, y, r in node.reach)


def generate():
    grounds, standing, overlays = {}, [], []
    for index, name in enumerate(WORLDS):
        draw, fill = GROUNDS[name]
        ground, stands = draw()
        grounds[name] = (region_shape(index, fill), list(flatten(ground)))
        standing += stands
        if index + 1 < len(WORLDS):
            overlays += list(flatten(handover(index)))
    standing.sort(key=lambda item: item[0])
    for index, name in enumerate(WORLDS):
        top = top_of(name)
        bottom = top + HEIGHT
        layers = []
        for other in WORLDS[index : index + 2]:
            shape, ground = grounds[other]
            layers.append(inlaid(shape, [node for node in ground if reaches(node, top, bottom)]))
        layers += [node for node in overlays if reaches(node, top, bottom)]
        layers += [node for _, node in standing if reaches(node, top, bottom)]
        strip = group("section", layers, at=(0, -top - HEIGHT / 2))
        save(f"Map/Backdrop/{name}", strip, view=(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT))
