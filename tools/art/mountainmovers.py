"""What moves on the mountain: rams, goats and a long yak on its tracks, cloud platforms that drift over the cloud
sea and the chasms, and the cable car. All outlined, lying along their rows, facing right."""

from mountain import CLOUD, GRANITE, SUNSET
from svg import (
    CREAM, GOLD, INK, WHITE, box, dot, glow, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_frames,
)

TILE = 75
FRAMES = 4


def legs(xs, frame, length, colour):
    """Legs that trot: each pair swings the other way from its neighbour, a step further in each frame."""
    swing = (-5, 0, 5, 0)[frame]
    drawn = []
    for i, x in enumerate(xs):
        kick = swing if i % 2 else -swing
        drawn.append(line(f"M{x} {-length} L{x + kick} -2", colour, 6, ink=True))
        drawn.append(oval(x + kick, -1, 4, 2.4, INK))
    return drawn


def horn(x, y, size, fill, shade):
    """A ram's curled horn, seen from the side."""
    s = size
    data = (f"M{x} {y} Q{x + s * 1.2} {y - s * 0.9} {x + s * 1.5} {y + s * 0.2} Q{x + s * 1.4} {y + s * 1.2} {x + s * 0.6}"
            f" {y + s * 1.1} Q{x + s * 0.9} {y + s * 0.5} {x + s * 0.6} {y + s * 0.1} Q{x + s * 0.3} {y - s * 0.2} {x} {y + s * 0.4}Z")
    return lit(path(data, fill, ink=True), shade, depth=(2, 2))


def ram(frame, wool, wool_shade, face, size):
    """A woolly ram that trots along its track, head down and horns first."""
    bob = (0, -2, 0, -1)[frame]
    half = 34 * size
    body = lit(path(f"M{-half} {-26 * size + bob} Q{-half - 4} {-52 * size + bob} {-half * 0.4} {-54 * size + bob}"
                    f" Q{half * 0.4} {-60 * size + bob} {half * 0.8} {-50 * size + bob} Q{half + 4} {-38 * size + bob} {half * 0.8}"
                    f" {-22 * size + bob} Q0 {-16 * size + bob} {-half} {-26 * size + bob}Z", wool, ink=True), wool_shade,
               [dot(x * size, y * size + bob, 6 * size, CREAM, opacity=0.45) for x, y in ((-18, -44), (-2, -48), (12, -44), (-8, -34))],
               depth=(4, 4))
    head_x = half * 0.9
    head = group(
        "head",
        lit(path(f"M-4 -12 Q-6 -26 8 -26 Q24 -24 26 -10 Q26 0 14 0 Q2 0 -4 -12Z", face, ink=True), "#4F4A64", depth=(2, 2)),
        dot(22, -6, 2, INK),
        dot(10, -16, 2.8, WHITE, ink=True),
        dot(11, -16, 1.4, INK),
        horn(0, -26, 14, "#E8C890", "#C49A62"),
        at=(head_x, -32 * size + bob),
        scale=size,
    )
    return group(
        "ram",
        ground_shadow(half + 6, 7, x=0, y=0),
        legs([-half * 0.6, -half * 0.3, half * 0.3, half * 0.6], frame, 24 * size, face),
        body,
        path(f"M{-half - 2} {-40 * size + bob} Q{-half - 10} {-44 * size + bob} {-half - 8} {-34 * size + bob}Z", wool, ink=True),
        head,
        at=(0, 6),
    )


def goat(frame):
    """A small quick goat with a beard and two straight horns."""
    bob = (0, -3, 0, -2)[frame]
    coat, shade = "#F2E6D8", "#CBB9A6"
    body = lit(box(-24, -40 + bob, 46, 22, 11, coat, ink=True), shade, box(-10, -36 + bob, 16, 5, 2.5, WHITE, opacity=0.7), depth=(3, 3))
    head = group(
        "head",
        line("M2 -20 L-2 -34 M8 -20 L8 -34", "#8A7A6A", 4, ink=True),
        lit(path("M-2 -10 Q-2 -22 8 -22 Q20 -20 20 -8 Q18 0 10 0 Q2 0 -2 -10Z", coat, ink=True), shade, depth=(2, 2)),
        path("M10 0 L12 8 L15 0Z", "#8A7A6A", ink=True),
        dot(8, -14, 2.6, GOLD, ink=True),
        line("M7 -14 H9", INK, 1.4),
        at=(20, -36 + bob),
    )
    return group(
        "goat",
        ground_shadow(28, 6, x=0, y=0),
        legs([-16, -8, 8, 16], frame, 20, "#8A7A6A"),
        body,
        line(f"M-24 {-38 + bob} L-30 {-46 + bob}", coat, 5, ink=True),
        head,
        at=(0, 6),
    )


def yak(frame):
    """A yak two tiles long under a shaggy coat that sways, with a bright blanket and its load."""
    bob = (0, -2, 0, -1)[frame]
    sway = (0, 2, 0, -2)[frame]
    coat, shade = "#6B4A3E", "#4E3429"
    fringe = " ".join(f"M{x} {-22 + bob} L{x + sway} {-10 + bob}" for x in range(-58, 54, 9))
    body = lit(box(-64, -66 + bob, 124, 48, 22, coat, ink=True), shade,
               line(f"M-50 {-58 + bob} Q0 {-64 + bob} 40 {-58 + bob}", "#8A6A5A", 3), depth=(5, 5))
    blanket = inlaid(box(-30, -72 + bob, 52, 26, 6, SUNSET[3], ink=True),
                     box(-30, -62 + bob, 52, 5, 0, GOLD), box(-30, -54 + bob, 52, 3, 0, CREAM))
    load = lit(box(-22, -90 + bob, 36, 20, 6, "#B98A64", ink=True), "#8C6248", line(f"M-4 {-90 + bob} V{-70 + bob}", "#6B4430", 2.4))
    head = group(
        "head",
        lit(path("M-6 -14 Q-8 -34 10 -34 Q30 -32 32 -14 Q32 0 16 0 Q0 0 -6 -14Z", coat, ink=True), shade, depth=(3, 3)),
        path("M2 -30 Q-10 -44 -4 -50 Q0 -40 10 -34Z", CREAM, ink=True),
        path("M18 -32 Q26 -46 34 -44 Q26 -40 24 -30Z", CREAM, ink=True),
        dot(14, -20, 2.8, WHITE, ink=True),
        dot(15, -20, 1.4, INK),
        dot(28, -8, 2, INK),
        at=(58, -40 + bob),
    )
    return group(
        "yak",
        ground_shadow(70, 8, x=0, y=0),
        legs([-46, -30, 28, 44], frame, 22, shade),
        body,
        line(fringe, shade, 3),
        blanket,
        load,
        head,
        line(f"M-64 {-48 + bob} Q-74 {-44 + bob + sway} -70 {-32 + bob}", coat, 5, ink=True),
        at=(0, 6),
    )


def cloud(tiles, top, belly, rim):
    """A cloud firm enough to stand on: a puffy scalloped top, a warm belly lit by the sunset, drifting."""
    half = tiles * TILE / 2 - 4
    count = tiles * 2
    step = 2 * half / count
    crown = " ".join(f"Q{-half + (i + 0.5) * step} {-40 + (4 if i % 2 else 0)} {-half + (i + 1) * step} -24" for i in range(count))
    scallops = " ".join(f"Q{half - (i + 0.5) * step} {24 + (3 if i % 2 else 7)} {half - (i + 1) * step} 16" for i in range(count))
    puffs = [dot(-half + (i + 0.5) * step, -28, step * 0.32, WHITE, opacity=0.9) for i in range(count)]
    return [
        oval(0, 30, half + 8, 12, rim, opacity=0.3),
        inlaid(
            path(f"M{-half} -24 {crown} Q{half + 10} -20 {half + 4} 2 Q{half + 6} 16 {half} 16 {scallops} Q{-half - 8} 12 {-half - 4} -4 Q{-half - 6} -20 {-half} -24Z",
                 top, ink=True),
            box(-half - 8, 0, 2 * half + 16, 30, 0, belly),
            box(-half - 8, -6, 2 * half + 16, 8, 0, CLOUD[1]),
            puffs,
            box(-half + 14, -22, 2 * half - 50, 4, 2, WHITE, opacity=0.9),
        ),
    ]


def cabin(lead):
    """A cable car cabin that hangs from its wheel carriage on the cable; the cars are 200 units apart."""
    body_fill, body_shade = (SUNSET[3], SUNSET[4]) if lead else ("#7A5AF0", "#5A3EC8")
    windows = [box(x, -78, 30, 26, 6, "#FFF1DC", ink=True) for x in (-60, -15, 30)]
    lamp = [glow(84, -50, 40, GOLD, 0.7), dot(80, -50, 8, GOLD, ink=True), dot(78, -52, 3, WHITE)] if lead else []
    return [
        box(-90, -8, 180, 22, 11, "#5A2A4A", opacity=0.25),
        line("M-98 -122 H98", "#3E3A52", 5, ink=True),
        lit(box(-22, -134, 44, 16, 6, GRANITE[2], ink=True), GRANITE[3], dot(-10, -126, 4, "#C8C4DA"), dot(10, -126, 4, "#C8C4DA")),
        line("M0 -118 V-96", "#3E3A52", 5, ink=True),
        lit(box(-78, -96, 156, 86, 20, body_fill, ink=True), body_shade,
            box(-78, -40, 156, 8, 0, CREAM), box(-78, -26, 156, 4, 0, GOLD), depth=(5, 5)),
        windows,
        box(-84, -100, 168, 10, 5, "#4F4A64", ink=True),
        lamp,
    ]


def generate():
    kinds = {
        "ram": lambda f: ram(f, "#F6EEE2", "#D6C8B6", "#6E6884", 1),
        "blackram": lambda f: ram(f, "#6E6884", "#4F4A64", "#3E3A52", 0.9),
        "goat": goat,
        "yak": yak,
    }
    for name, draw in kinds.items():
        save_frames("Mountain/Movers", name, draw, FRAMES)
    for tiles in (2, 3, 4):
        save(f"Mountain/Movers/cloud_{tiles}", cloud(tiles, CLOUD[0], CLOUD[2], SUNSET[1]))
    for tiles in (2, 3):
        save(f"Mountain/Movers/wisp_{tiles}", cloud(tiles, "#FFE9F0", "#E8A8C0", "#C8A0D8"))
    save("Mountain/Movers/car_lead", cabin(True))
    save("Mountain/Movers/car", cabin(False))
