"""What moves through the snow: sleds on the runs, a rolling snowball, the long bobsled, ice floes that drift on the
water, and the snow plough with its wagons. All outlined, lying along their rows, facing right."""

import math

from snow import ICE, RED, SLATE, SNOW
from svg import (
    GOLD, INK, WHITE, box, dot, ground_shadow, group, inlaid, line, lit, oval, path, save, save_frames,
)

TILE = 75
FRAMES = 4


def runners(left, right, colour="#4E5680"):
    """A sled's runners, curled up at the front."""
    return line(f"M{left} -4 H{right - 10} Q{right + 4} -4 {right + 2} -16", colour, 4.4, ink=True)


def sliding(name, frame, shadow, spray, *body):
    """Something on runners: its shadow, `shadow` as two radii, stays on the run while the body bumps over it,
    and two puffs of snow, the nearer at `spray` (x and two radii), fly up behind it in turn."""
    x, rx, ry = spray
    puffs = [oval(x - 7 * i, -3 + 2 * ((frame + i) % 2), rx - 2 * i, ry - i, SNOW[1], opacity=0.8) for i in range(2)]
    bump = (0, -2, 0, -1)[frame]
    return group(
        name,
        ground_shadow(*shadow, x=0, y=0),
        puffs,
        group("body", body, at=(0, bump)),
        at=(0, 6),
    )


def sled(frame, body, shade, load):
    """A wooden sled with a bundled load, bumping along its run."""
    return sliding(
        "sled",
        frame,
        (40, 7),
        (-46, 7, 3.5),
        runners(-38, 38),
        line("M-24 -6 V-14 M22 -6 V-14", "#4E5680", 3.4, ink=True),
        lit(box(-38, -26, 74, 14, 5, body, ink=True), shade, [line(f"M{x} -24 V-14", shade, 2) for x in (-20, 0, 18)], depth=(3, 3)),
        load,
    )


def parcel(colour, shade):
    return [lit(box(-26, -46, 34, 22, 6, colour, ink=True), shade, line("M-9 -46 V-24", GOLD, 3), depth=(3, 3)),
            path("M-26 -44 Q-10 -52 8 -44 Q-8 -40 -26 -44Z", SNOW[0])]


def snowball(frame):
    """A small quick snowball that rolls downhill, its lumps going round with it."""
    radius = 22
    angle = frame * math.tau / FRAMES / 2
    lumps = []
    for x, y, r in ((8, 4, 5), (-8, 6, 4), (2, -10, 4.5), (-10, -6, 3.5)):
        spin = math.atan2(y, x) + angle
        d = math.hypot(x, y)
        lumps.append(dot(d * math.cos(spin), d * math.sin(spin), r, SNOW[2]))
    return group(
        "snowball",
        ground_shadow(20, 6, x=0, y=0),
        [oval(-radius - 8 - 6 * i, -4 + 3 * ((frame + i) % 2), 6 - 2 * i, 3.5 - i, WHITE, opacity=0.8) for i in range(2)],
        group("ball", lit(dot(0, 0, radius, SNOW[0], ink=True), SNOW[3], lumps, depth=(4, 4)),
              line(f"M{-radius * 0.55} {-radius * 0.45} Q{-radius * 0.2} {-radius * 0.8} {radius * 0.2} {-radius * 0.75}", WHITE, 3.4),
              at=(0, -radius + 2)),
        at=(0, 6),
    )


def bobsled(frame):
    """A long red bobsled, two tiles from nose to tail, with a crew of two helmets."""
    shell = "M-66 -8 Q-70 -34 -50 -36 H30 Q60 -36 68 -14 Q70 -8 62 -8Z"
    return sliding(
        "bobsled",
        frame,
        (66, 8),
        (-74, 8, 4),
        runners(-58, 60),
        line("M-40 -6 V-10 M40 -6 V-10", "#4E5680", 3.4, ink=True),
        [group("helmet", lit(dot(0, 0, 11, c, ink=True), s, box(-2, -10, 16, 6, 3, "#D9F2FF", ink=True), depth=(2, 2)), at=(x, -42))
         for x, c, s in ((-30, GOLD, "#E0A82A"), (2, ICE[2], ICE[3]))],
        lit(path(shell, RED, ink=True), "#B33A36", box(-60, -26, 126, 5, 0, WHITE), depth=(4, 4)),
        dot(50, -22, 4, WHITE, ink=True),
    )


def floe(tiles):
    """A flat floe of old ice, snow on top and its blue flank showing in the water."""
    half = tiles * TILE / 2 - 3
    cracks = " ".join(f"M{-half + TILE * i} -20 L{-half + TILE * i + 6} -6 L{-half + TILE * i - 3} 6" for i in range(1, tiles))
    edge = f"M{-half} -2 L{half} -2 L{half - 8} 22 Q{half * 0.3} 28 0 24 Q{-half * 0.4} 30 {-half + 8} 22Z"
    return [
        box(-half - 8, -8, 2 * half + 16, 42, 20, ICE[0], opacity=0.35),
        lit(path(edge, ICE[2], ink=True), ICE[3], line(f"M{-half + 14} 12 H{half - 20}", ICE[1], 2.4), depth=(3, 3)),
        inlaid(
            box(-half, -24, 2 * half, 30, 12, SNOW[0], ink=True),
            box(-half, -2, 2 * half, 8, 0, SNOW[2]),
            line(cracks, SNOW[3], 2.2) if cracks else [],
            [oval(-half + 24 + (i * 53) % (2 * half - 48), -12 + (i % 2) * 6, 9, 3, SNOW[2]) for i in range(tiles + 1)],
            box(-half + 8, -20, 2 * half - 40, 4, 2, WHITE),
        ),
    ]


def wheels(xs):
    return [group("wheel", dot(0, 0, 11, "#3F4770", ink=True), dot(0, 0, 4, "#C4CCE4"), at=(x, -10)) for x in xs]


def wagon(load):
    """A plough's wagon heaped with snow or logs; the cars couple 200 units apart."""
    return [
        box(-92, -8, 184, 22, 11, "#5A2A4A", opacity=0.28),
        line("M-96 -22 H96", "#3F4770", 5, ink=True),
        load,
        lit(box(-84, -66, 168, 44, 8, "#4E78B8", ink=True), "#3A5C94",
            box(-84, -58, 168, 6, 0, "#3A5C94"), [box(x - 3, -66, 6, 44, 0, "#3A5C94") for x in (-40, 0, 40)], depth=(5, 5)),
        path("M-86 -64 Q-40 -72 0 -66 Q40 -72 86 -64 V-60 H-86Z", SNOW[0], ink=True),
        wheels((-54, 54)),
    ]


def logs():
    return [lit(dot(x, -70, 13, "#9A6444", ink=True), "#6E4430", dot(x, -70, 6, "#D9A878"), depth=(2, 2)) for x in (-48, -20, 8, 36, 62)] + [
        lit(dot(x, -88, 12, "#9A6444", ink=True), "#6E4430", dot(x, -88, 5.5, "#D9A878"), depth=(2, 2)) for x in (-34, -6, 22, 50)]


def heap():
    return [lit(path("M-80 -64 Q-60 -96 -20 -92 Q10 -108 40 -92 Q76 -92 80 -64Z", SNOW[0], ink=True), SNOW[3], depth=(4, 4)),
            path("M-50 -84 Q-30 -94 -8 -90", WHITE, opacity=0.9)]


def plough():
    """The snow plough: a red cab with a flashing lamp, a tall chimney, and a great blade that throws up snow."""
    return [
        box(-92, -8, 184, 22, 11, "#5A2A4A", opacity=0.28),
        lit(path("M58 -8 L102 -8 L110 -70 Q86 -64 70 -74 L58 -60Z", GOLD, ink=True), "#D99A1E",
            [line(f"M{60 + 12 * i} -10 L{66 + 14 * i} -64", INK, 2.4, opacity=0.55) for i in range(3)], depth=(4, 4)),
        path("M96 -70 Q108 -92 124 -80 Q118 -66 110 -68Z", SNOW[0], ink=True),
        lit(box(-20, -72, 80, 54, 18, RED, ink=True), "#B33A36", box(-20, -52, 80, 6, 0, WHITE), depth=(5, 5)),
        lit(box(0, -100, 16, 30, 5, "#3F4770", ink=True), SLATE[3]),
        box(-4, -106, 24, 8, 4, "#3F4770", ink=True),
        lit(box(-84, -104, 70, 86, 10, RED, ink=True), "#B33A36", box(-84, -72, 70, 6, 0, WHITE), depth=(5, 5)),
        lit(box(-72, -94, 44, 26, 6, "#D9F2FF", ink=True), "#A8D8F0"),
        path("M-88 -104 Q-50 -116 -10 -104 V-100 H-88Z", SNOW[0], ink=True),
        dot(-50, -112, 7, GOLD, ink=True),
        line("M-96 -22 H96", "#3F4770", 5, ink=True),
        wheels((-56, -12, 40)),
    ]


def generate():
    kinds = {
        "sled": lambda f: sled(f, "#C98A52", "#9A6444", parcel(RED, "#B33A36")),
        "snowball": snowball,
        "bobsled": bobsled,
    }
    for name, draw in kinds.items():
        save_frames("Snow/Movers", name, draw, FRAMES)
    for tiles in (2, 3, 4):
        save(f"Snow/Movers/floe_{tiles}", floe(tiles))
    save("Snow/Movers/plough", plough())
    save("Snow/Movers/wagon_1", wagon(logs()))
    save("Snow/Movers/wagon_2", wagon(heap()))
