"""What moves through the cave: boulders that roll along its runs, stone slabs that drift on the lava, crystal
floes over its chasms, and the mine cart train. All outlined, lying along their rows, facing right."""

import math

from cave import COAL, LAVA, TEAL
from svg import (
    GOLD, WHITE, box, dot, glow, ground_shadow, group, inlaid, line, lit, oval, path, save, save_frames,
)

TILE = 75
FRAMES = 4


def turning(marks, radius, frame):
    """Marks on a rolling ball, a quarter turn further in each frame; those past the rim are left out."""
    angle = frame * math.tau / FRAMES / 2
    placed = []
    for x, y, draw in marks:
        spin = math.atan2(y, x) + angle
        distance = math.hypot(x, y)
        placed.append(draw(distance * math.cos(spin), distance * math.sin(spin), spin))
    return placed


def boulder(frame, radius, rock, shade, light):
    """A round boulder that rolls, its cracks and chips going round with it."""

    def crack(x, y, spin):
        dx, dy = 9 * math.cos(spin + 1.2), 9 * math.sin(spin + 1.2)
        return line(f"M{x - dx} {y - dy} L{x + dx * 0.2} {y - dy * 0.2 + 3} L{x + dx} {y + dy}", shade, 2.6)

    def chip(x, y, _spin):
        return oval(x, y, 4.5, 3.5, light)

    marks = [
        (radius * 0.45, 0, crack),
        (-radius * 0.4, radius * 0.35, crack),
        (0, -radius * 0.5, chip),
        (-radius * 0.5, -radius * 0.2, chip),
        (radius * 0.2, radius * 0.55, chip),
    ]
    centre = -radius + 2
    body = lit(dot(0, 0, radius, rock, ink=True), shade, turning(marks, radius, frame), depth=(radius * 0.16, radius * 0.16))
    dust = [oval(-radius - 8 - 6 * i, -4 + 3 * ((frame + i) % 2), 7 - 2 * i, 4 - i, "#9A8EAC", opacity=0.5) for i in range(2)]
    return group(
        "boulder",
        ground_shadow(radius * 0.95, 7, x=0, y=0),
        dust,
        group("ball", body, line(f"M{-radius * 0.55} {-radius * 0.45} Q{-radius * 0.2} {-radius * 0.78} {radius * 0.2} {-radius * 0.75}", light, 3.4), at=(0, centre)),
        at=(0, 6),
    )


def geode(frame):
    """A small quick one, broken open to show teal crystals that flash as it turns."""
    radius = 22

    def shard(x, y, spin):
        return path(f"M{x - 4} {y + 3} L{x + 5 * math.cos(spin)} {y + 5 * math.sin(spin) - 4} L{x + 4} {y + 3}Z", TEAL[1])

    marks = [(6, 3, shard), (-7, 5, shard), (0, -8, shard)]
    core = [dot(0, 0, 12, TEAL[3]), turning(marks, radius, frame), dot(0, 0, 4, TEAL[0])]
    return group(
        "geode",
        ground_shadow(20, 6, x=0, y=0),
        glow(0, -radius, 34, TEAL[1], 0.35),
        group("ball", lit(dot(0, 0, radius, "#7A6E8C", ink=True), COAL[1], depth=(3, 3)), core, at=(0, -radius + 2)),
        [oval(-radius - 8 - 6 * i, -4 + 3 * ((frame + i) % 2), 6 - 2 * i, 3.5 - i, "#9A8EAC", opacity=0.5) for i in range(2)],
        at=(0, 6),
    )


def roller(frame):
    """A two-tile drum of stone on its side, its bands rolling past."""
    half, height = 66, 50
    bands = []
    for i in range(6):
        y = -height + ((i * 10 + frame * 5) % 60) - 4
        if -height + 3 < y < -3:
            bands.append(line(f"M{-half + 4} {y} H{half - 4}", COAL[2], 3))
    return group(
        "roller",
        ground_shadow(half + 4, 8, x=0, y=0),
        lit(box(-half, -height, 2 * half, height, 22, "#6C5F7C", ink=True), COAL[1], bands, depth=(5, 5)),
        lit(oval(half - 10, -height / 2, 12, height / 2 - 1, "#8E82A0", ink=True), "#6C5F7C", dot(half - 10, -height / 2, 5, COAL[2])),
        line(f"M{-half + 14} {-height + 9} H{half - 30}", "#9A8EAC", 3.4),
        at=(0, 6),
    )


def slab(tiles):
    """A raft of cooled stone on the lava, its rim still glowing."""
    half = tiles * TILE / 2 - 3
    cracks = " ".join(f"M{-half + TILE * i} -18 L{-half + TILE * i + 6} 0 L{-half + TILE * i - 2} 16" for i in range(1, tiles))
    return [
        box(-half - 6, -14, 2 * half + 14, 48, 20, LAVA[0], opacity=0.45),
        line(f"M{-half - 2} 22 Q{-half} 32 {-half + 18} 32 H{-half + 44} M{half - 50} 33 H{half - 8}", LAVA[0], 3),
        inlaid(
            box(-half, -24, 2 * half, 46, 16, "#5E5270", ink=True),
            box(-half, 8, 2 * half, 14, 0, COAL[2]),
            box(-half + 8, -19, 2 * half - 30, 5, 2.5, "#7E7294"),
            line(cracks, LAVA[1], 2.4) if cracks else [],
            [oval(-half + 20 + i * 47 % (2 * half - 40), -4 + (i % 2) * 8, 7, 4, COAL[1]) for i in range(tiles + 1)],
        ),
    ]


def floe(tiles):
    """A slab of teal crystal that hovers over a chasm, its glow falling on the murk."""
    half = tiles * TILE / 2 - 4
    facets = " ".join(f"M{-half + 30 * i} -22 L{-half + 30 * i + 12} 18" for i in range(1, int(2 * half / 30)))
    return [
        box(-half - 6, -10, 2 * half + 12, 46, 20, TEAL[1], opacity=0.3),
        path(f"M{-half + 6} 6 L{half - 6} 6 L{half - 22} 30 L{half * 0.3} 24 L0 34 L{-half * 0.4} 26 L{-half + 20} 30Z", TEAL[3], ink=True),
        inlaid(
            box(-half, -24, 2 * half, 38, 12, TEAL[1], ink=True),
            box(-half, 2, 2 * half, 12, 0, TEAL[2]),
            line(facets, TEAL[0], 2, opacity=0.8),
            box(-half + 8, -19, 2 * half - 40, 4, 2, WHITE, opacity=0.7),
        ),
    ]


def wheels(xs):
    return [group("wheel", dot(0, 0, 11, "#4A4058", ink=True), dot(0, 0, 4, "#B8B4CC"), at=(x, -10)) for x in xs]


def cart(load):
    """A mine cart heaped with ore; the cars couple 200 units apart."""
    gems = [path(f"M{x - 6} {y + 4} L{x} {y - 6} L{x + 6} {y + 4}Z", c, ink=True) for x, y, c in load]
    return [
        box(-92, -8, 184, 22, 11, "#5A2A4A", opacity=0.28),
        line("M-96 -22 H96", "#4A4058", 5, ink=True),
        oval(0, -66, 78, 18, "#6C5F7C", ink=True),
        [lit(oval(x, -70, 14, 10, "#7E7294"), COAL[1], depth=(2, 2)) for x in (-50, -20, 16, 48)],
        gems,
        lit(path("M-84 -66 H84 L74 -22 H-74Z", "#B5663E", ink=True), "#8A4A2E",
            box(-84, -58, 168, 6, 0, "#6B4430"), box(-84, -36, 168, 6, 0, "#6B4430"),
            [dot(x, y, 2.4, "#4A4058") for x in (-70, -30, 10, 50) for y in (-55, -33)], depth=(5, 5)),
        wheels((-54, 54)),
    ]


def engine():
    """The little mine engine: a squat boiler, a cab with the driver's lamp, and a cowcatcher."""
    return [
        box(-92, -8, 184, 22, 11, "#5A2A4A", opacity=0.28),
        lit(path("M64 -20 L96 -12 L94 -4 L64 -6Z", "#B8B4CC", ink=True), "#8E8AA4"),
        lit(box(-20, -70, 92, 52, 24, "#5E8F7E", ink=True), "#3F6E60", box(-20, -52, 92, 6, 0, GOLD), depth=(5, 5)),
        lit(box(28, -96, 20, 30, 6, "#4A4058", ink=True), COAL[2]),
        box(24, -102, 28, 8, 4, "#4A4058", ink=True),
        glow(80, -46, 40, GOLD, 0.7),
        dot(76, -46, 9, GOLD, ink=True),
        dot(74, -48, 3.5, WHITE),
        lit(box(-84, -98, 70, 80, 10, "#B5663E", ink=True), "#8A4A2E", box(-84, -70, 70, 6, 0, "#6B4430"), depth=(5, 5)),
        lit(box(-72, -88, 40, 26, 6, "#FFE7A8", ink=True), "#F2C879"),
        box(-90, -104, 82, 10, 5, "#4A4058", ink=True),
        line("M-96 -22 H96", "#4A4058", 5, ink=True),
        wheels((-56, -12, 40)),
    ]


def generate():
    kinds = {
        "boulder": lambda f: boulder(f, 32, "#7A6E8C", "#564A66", "#A89CBA"),
        "rockfall": lambda f: boulder(f, 27, "#8C6A5E", "#664A44", "#B8958A"),
        "geode": geode,
        "roller": roller,
    }
    for name, draw in kinds.items():
        save_frames("Cave/Movers", name, draw, FRAMES)
    for tiles in (2, 3, 4):
        save(f"Cave/Movers/slab_{tiles}", slab(tiles))
    for tiles in (2, 3):
        save(f"Cave/Movers/floe_{tiles}", floe(tiles))
    save("Cave/Movers/cart_engine", engine())
    save("Cave/Movers/cart_1", cart(((-30, -84, TEAL[1]), (10, -88, TEAL[1]), (40, -80, GOLD))))
    save("Cave/Movers/cart_2", cart(((-40, -82, GOLD), (0, -90, TEAL[1]), (36, -84, "#FF8FB0"))))
