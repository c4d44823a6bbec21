"""Log rafts of every length."""

from svg import INK, dot, group, inlaid, box, line, oval, save

TILE = 75


def log(half, y, stagger, bark):
    left, right = stagger - half, stagger + half
    grain = f"M{left + 14} {y - 4} H{left + half * 0.9} M{left + half * 1.1} {y - 4} H{right - 46}"
    knot = left + half * (1 + stagger / 12)
    return group(
        "log",
        inlaid(
            box(left, y - 9.5, 2 * half, 19, 9, bark, ink=True),
            box(left, y + 4, 2 * half, 6, 0, "#7E4630", opacity=0.6),
            line(grain, "#E3AC70", 2.6),
            line(f"M{knot - 16} {y + 1} H{knot - 7} M{knot + 7} {y + 1} H{knot + 22}", "#8A4E30", 1.6),
            oval(knot, y + 1, 3.4, 2, "#8A4E30"),
        ),
        oval(right - 7, y, 7, 9.4, "#F5D09A", ink=True),
        oval(right - 7, y, 3.6, 5.2, "#D9A468"),
        dot(right - 7, y, 1.6, "#F5D09A"),
    )


def rope(x):
    data = f"M{x} -25 Q{x - 4} -16 {x} -8 Q{x - 4} 0 {x} 8 Q{x - 4} 16 {x} 25"
    return group("rope", line(data, INK, 8), line(data, "#F7E3B5", 4.6))


def raft(tiles):
    half = tiles * TILE / 2 - 3
    return [
        box(-half - 5, -16, 2 * half + 14, 50, 20, "#1679B5", opacity=0.45),
        line(
            f"M{-half - 2} 18 Q{-half} 30 {-half + 18} 30 H{-half + 44} M{half - 50} 31 H{half - 8}",
            "#DDF9FF",
            3,
        ),
        log(half, -16, -2, "#B4733F"),
        log(half, 0, 3, "#C4834A"),
        log(half, 16, -1, "#AC6A3A"),
        rope(-half + 28),
        rope(half - 32),
    ]


def generate():
    for tiles in (2, 3, 4):
        save(f"Desert/Movers/raft_{tiles}", raft(tiles))
