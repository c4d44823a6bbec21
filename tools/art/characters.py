"""The travellers. All share one body and its poses; each brings colours, headwear and luggage.

A view is "front", "side" (three quarters, looking right) or "rear".
"""

from dataclasses import dataclass
from typing import Callable

from svg import (
    CREAM,
    GOLD,
    INK,
    WHITE,
    box,
    dot,
    extent,
    group,
    inlaid,
    line,
    lit,
    mirror,
    oval,
    pair,
    path,
    save,
    save_set,
    star,
)

FIGURE_SCALE = 1.3
LEATHER = "#6B4238"
BLUSH = "#F26D6D"
NAPE = "L12 -39 L7 -33 L1 -37 L-5 -33 L-10 -38 L-16 -35Z"  # Closes short hair seen from behind.


@dataclass
class Traveller:
    """Colours are (lit, shaded) pairs. `headwear(view)` gives the shapes behind and over the head."""

    skin: tuple
    tunic: tuple
    scarf: tuple
    hem: int
    headwear: Callable
    luggage: Callable
    fox_suit: bool = False  # A hood frames the face, and the luggage is a tail that shows from every side.


def hair(data, colours, shine):
    return lit(path(data, colours[0], ink=True), colours[1], line(shine, colours[2], 2.6), depth=(3, 2.5))


def delvi_head(view):
    brown = ("#B5602E", "#8A4228", "#E8A05C")
    tuft = path("M-7 -66 Q-10 -76 -1 -80 Q-2 -75 2 -73 Q6 -78 12 -76 Q7 -73 8 -66Z", brown[0], ink=True)
    strap = line("M-20 -58 Q0 -65 20 -58", "#7A5AF0", 4.5, ink=True)

    def lens(x):
        glass = [dot(x, -63, 5, "#8EE3FA"), line(f"M{x - 2.5} -63 L{x} -65.5", WHITE, 2)]
        return [dot(x, -63, 7.8, GOLD, ink=True), glass]

    if view == "rear":
        cut = "M-21 -45 Q-24 -69 0 -69 Q24 -69 21 -45 L17 -36 " + NAPE
        rear_strap = line("M-20 -56 Q0 -49 20 -56", "#7A5AF0", 4.5, ink=True)
        return [pair(dot(12, -66, 6, GOLD, ink=True)), tuft], [
            hair(cut, brown, "M-14 -60 Q-10 -64 -4 -64.5"),
            rear_strap,
            box(-4, -56.5, 8, 8, 2, GOLD, ink=True),
        ]
    if view == "side":
        cut = "M-17 -36 Q-30 -68 0 -69 Q23 -69 21 -50 L14 -55 L9 -51 L3 -55 L-4 -50 L-7 -43 L-11 -46Z"
        return tuft, [hair(cut, brown, "M-17 -48 V-52"), strap, lens(16), lens(2)]
    cut = "M-21 -44 Q-24 -69 0 -69 Q24 -69 21 -44 L15 -54 L8 -51 L2 -55 L-5 -51 L-13 -54Z"
    return tuft, [hair(cut, brown, "M-17 -52 V-54"), strap, lens(-8), lens(8)]


def brisa_head(view):
    plum = ("#54397F", "#3B2A5E", "#8868BC")

    def bun(x):
        puff = lit(dot(x, -66, 10.5, plum[0], ink=True), plum[1])
        return [puff, line(f"M{x - 6} -68 Q{x - 5} -72 {x - 1} -72.5", plum[2], 2.2)]

    ties = pair(line("M12 -67 Q18 -64 21 -57", GOLD, 3, ink=True))
    buns = [bun(-21), bun(20)] if view != "side" else [bun(16), bun(-22)]
    shine = "M-12 -60 Q-9 -63 -5 -63.5"
    if view == "rear":
        cut = "M-21 -46 Q-23 -68 0 -68 Q23 -68 21 -46 Q19 -33 0 -33 Q-19 -33 -21 -46Z"
        parting = line("M0 -67 V-36 M-4 -42 Q-12 -46 -14 -55 M4 -42 Q12 -46 14 -55", INK, 1.4, opacity=0.6)
        return buns, [hair(cut, plum, shine), parting, ties]
    if view == "side":
        cut = "M-16 -35 Q-31 -67 0 -68 Q23 -68 21 -48 Q14 -52 10 -58 Q4 -50 -7 -49 Q-8 -39 -16 -35Z"
        return buns, [hair(cut, plum, shine), ties[0], dot(10, -60, 3.4, GOLD, ink=True)]
    cut = "M-21 -42 Q-24 -68 0 -68 Q24 -68 21 -42 Q18 -52 8 -54 Q2 -55 0 -59 Q-2 -55 -8 -54 Q-18 -52 -21 -42Z"
    return buns, [hair(cut, plum, shine), ties, dot(0, -61, 3.4, GOLD, ink=True)]


def ivon_head(view):
    silver = ("#EDE7FA", "#C3B8E4", WHITE)
    cuts = {
        "front": "M-20 -42 L-21 -58 H21 L20 -42 L15 -52 L7 -53 L3 -50 L-2 -54 L-15 -52Z",
        "side": "M-16 -36 Q-24 -44 -20 -58 H20 L18 -52 L11 -54 L7 -51 L-4 -52 L-7 -43 L-11 -46Z",
        "rear": "M-21 -45 V-58 H21 Q22 -42 16 -36 " + NAPE,
    }
    felt = "#FF9A3D"
    brim = "M-31 -56 Q-18 -68 0 -67 Q18 -68 31 -56 Q18 -51 0 -53 Q-18 -51 -31 -56Z"
    cone = "M-16 -61 Q-13 -80 0 -88 Q12 -94 20 -82 Q12 -85 10 -80 Q11 -70 16 -61 Q0 -55 -16 -61Z"
    ribbon = line("M-17 -65 Q0 -58 17 -65", "#5A3FC0", 6)
    hat = group(
        "hat",
        lit(path(brim, felt, ink=True), "#DE6A20"),
        lit(path(cone, felt, ink=True), "#E87724", ribbon, line("M-8 -74 L-4 -80", "#FFC98A", 2.6)),
        group("charm", path(star(5.5, 3), GOLD, ink=True), at=(21, -79)),
        view != "rear" and box(-3 if view == "front" else -10, -65, 6, 6, 1.5, GOLD),
        at=(0, 4 if view == "rear" else -1),
        scale=(-1, 1) if view != "front" else 1,
    )
    return None, [hair(cuts[view], silver, "M-17 -50 V-48"), hat]


def tamo_head(view):
    fur, shade, tip = CREAM, "#E6CDB4", "#E8683C"
    lining = view != "rear" and path("M11 -64 Q14 -77 27 -83 Q28 -70 20 -60Z", "#FF9DB0")
    ear = lit(
        path("M4 -64 Q8 -85 32 -90 Q36 -68 21 -54Z", fur, ink=True), shade, dot(33, -91, 11, tip), lining
    )
    ears = group("ears", pair(ear), at=(-2 if view == "side" else 0, 1))
    outer = "M-27 -40 L-23 -44 Q-26 -70 0 -70 Q26 -70 23 -44 L27 -40 Q18 -29 0 -29 Q-18 -29 -27 -40Z"
    blaze = path("M-7 -72 H7 L0 -60Z", tip)
    if view == "rear":
        stripes = [
            path(f"M{-half} {y} Q0 {y - 3} {half} {y} L0 {y + 6}Z", tip) for half, y in ((9, -57), (6, -47))
        ]
        return ears, lit(path(outer, fur, ink=True), shade, blaze, stripes)
    shift = 4 if view == "side" else 0
    brow = path("M-19 -47 Q-21 -66 0 -66 Q21 -66 19 -47 Q12 -58 0 -53 Q-12 -58 -19 -47Z", fur)
    edge = line("M-19 -47 Q-12 -58 0 -53 Q12 -58 19 -47", INK, 2.2)
    snout = group("brow", brow, edge, oval(shift / 2, -55, 3.4, 2.4, INK), at=(shift / 2, 0))
    return [ears, lit(path(outer, fur, ink=True), shade)], [snout, path(f"M-6 -68.6 H6 L{shift} -60Z", tip)]


def maru_head(view):
    ink_hair = ("#3F3A72", "#2A2656", "#7C74C4")
    flower = group(
        "hibiscus",
        [group("petal", oval(0, -5.5, 4.2, 5.5, "#FF7F6E", ink=True), turn=turn) for turn in (0, 72, 144, 216, 288)],
        dot(0, 0, 2.6, GOLD),
    )
    mask = group(
        "mask",
        line("M-20 -60 Q0 -66 20 -60", "#2EC4C9", 4, ink=True),
        box(-13, -67, 26, 10, 5, "#B9F7F0", ink=True),
        line("M-8 -64 L-4 -66", WHITE, 2),
    )

    def tail(x, turn):
        curl = path("M0 0 Q-14 6 -16 22 Q-17 34 -6 40 Q-12 28 -4 18 Q2 10 8 4Z", ink_hair[0], ink=True)
        return group("ponytail", lit(curl, ink_hair[1], depth=(2, 2)), at=(x, -66), turn=turn)

    shine = "M-12 -60 Q-9 -63 -5 -63.5"
    if view == "rear":
        cut = "M-21 -45 Q-23 -69 0 -69 Q23 -69 21 -45 Q18 -34 0 -34 Q-18 -34 -21 -45Z"
        waves = line("M-12 -40 Q-8 -48 -12 -56 M0 -37 Q4 -46 0 -56 M12 -40 Q16 -48 12 -56", ink_hair[1], 1.6)
        return tail(0, 10), [hair(cut, ink_hair, shine), waves, group("flower", flower, at=(15, -61))]
    if view == "side":
        cut = "M-16 -35 Q-31 -68 0 -69 Q23 -69 21 -49 Q15 -54 12 -59 Q6 -50 -4 -51 Q-7 -41 -16 -35Z"
        return tail(-12, 12), [hair(cut, ink_hair, shine), mask, group("flower", flower, at=(-6, -62))]
    cut = "M-21 -42 Q-24 -69 0 -69 Q24 -69 21 -42 Q19 -50 13 -55 Q8 -50 2 -57 Q-4 -50 -10 -55 Q-16 -51 -21 -42Z"
    return tail(10, -20), [hair(cut, ink_hair, shine), mask, group("flower", flower, at=(-16, -59))]


def koro_head(view):
    """A miner's hard hat with its lamp, over a thick black crop."""
    crop = ("#3A2A2E", "#2A1E22", "#6A5058")
    shell, shell_shade = "#F2B33D", "#D68F2A"
    brim = "M-27 -55 Q-16 -62 0 -61 Q16 -62 27 -55 Q16 -50 0 -51 Q-16 -50 -27 -55Z"
    dome = "M-21 -56 Q-22 -79 0 -80 Q22 -79 21 -56 Q0 -50 -21 -56Z"
    ridge = line("M0 -79 V-57", "#FFD98A", 3)
    hat = [lit(path(brim, shell, ink=True), shell_shade), lit(path(dome, shell, ink=True), shell_shade, ridge)]
    if view == "rear":
        cut = "M-21 -45 Q-23 -60 0 -60 Q23 -60 21 -45 L17 -36 " + NAPE
        strap = line("M-19 -50 Q0 -44 19 -50", "#6B4238", 3.4, ink=True)
        return None, [hair(cut, crop, "M-14 -52 Q-10 -55 -4 -55.5"), strap, hat]
    lamp_x = 10 if view == "side" else 0
    lamp = [
        dot(lamp_x, -67, 12, "#FFF3B8", opacity=0.45),
        lit(box(lamp_x - 7.5, -74, 15, 13, 5, "#B8B4CC", ink=True), "#8E8AA4"),
        dot(lamp_x, -67.5, 4.6, GOLD, ink=True),
        dot(lamp_x - 1.4, -69, 1.6, WHITE),
    ]
    if view == "side":
        cut = "M-17 -36 Q-30 -62 0 -60 Q23 -60 21 -50 L13 -54 L7 -50 L1 -54 L-5 -49 L-8 -43 L-12 -46Z"
        return None, [hair(cut, crop, "M-17 -48 V-51"), hat, lamp]
    cut = "M-21 -44 Q-24 -60 0 -60 Q24 -60 21 -44 L14 -53 L7 -50 L0 -54 L-7 -50 L-14 -53Z"
    return None, [hair(cut, crop, "M-16 -51 V-53"), hat, lamp]


def pickaxe():
    """Carried across the back, head up."""
    head = path("M-16 -30 Q0 -38 16 -30 Q0 -33 -16 -30Z", "#B8B4CC", ink=True)
    return [
        line("M-9 -8 L7 -32", "#A0683E", 4.4, ink=True),
        group("pick", lit(head, "#8E8AA4"), at=(6, 0), turn=30),
        lit(box(-10, -24, 14, 13, 4, "#5E8F7E", ink=True), "#3F6E60", dot(-3, -18, 1.8, GOLD)),
    ]


def sefa_head(view):
    """A lookout's indigo headwrap with a brass clasp, and a tail of cloth that trails behind."""
    cloth = ("#4A6FC4", "#314F9A", "#8FB0F0")
    dark_hair = ("#5A3B36", "#40292A", "#8C6560")
    folds = line("M-20 -63 Q0 -71 20 -63 M-17 -71 Q0 -78 17 -71", cloth[1], 1.8)
    dome = "M-23 -55 Q-27 -84 0 -85 Q27 -84 23 -55 Q12 -61 0 -60 Q-12 -61 -23 -55Z"
    wrap = lit(path(dome, cloth[0], ink=True), cloth[1], folds, line("M-15 -76 Q-10 -81 -4 -82", cloth[2], 2.4))
    trail = path("M0 0 Q-6 12 -3 26 Q-1 34 6 38 Q3 26 8 14 Q10 6 8 0Z", cloth[0], ink=True)

    def tail_of_cloth(x, turn):
        return group("trail", lit(trail, cloth[1], depth=(2, 2)), at=(x, -60), turn=turn)

    clasp = group("clasp", dot(0, 0, 4.2, GOLD, ink=True), dot(-1.2, -1.2, 1.4, WHITE), at=(0, -61))
    if view == "rear":
        nape = hair("M-20 -46 Q-22 -60 0 -60 Q22 -60 20 -46 Q12 -38 0 -38 Q-12 -38 -20 -46Z", dark_hair, "M-11 -54 Q-8 -57 -3 -57")
        strands = line("M-12 -52 Q-10 -46 -11 -42 M0 -55 Q1 -48 0 -41 M12 -52 Q10 -46 11 -42", dark_hair[1], 1.8)
        # A short plait below the wrap, so that her back reads as hair and not as a shadow.
        plait = [lit(oval(0, -36 + 6 * step, 5 - step, 4, dark_hair[0], ink=True), dark_hair[1], depth=(1.5, 1.5))
                 for step in range(3)]
        tie = dot(0, -22, 2.8, GOLD, ink=True)
        return tail_of_cloth(-2, 4), [plait, tie, nape, strands, wrap]
    fringe = hair("M-20 -50 Q-21 -60 -8 -60 Q-12 -54 -19 -47Z", dark_hair, "M-16 -54 L-14 -56")
    if view == "side":
        return tail_of_cloth(-18, 22), [fringe, wrap, group("clasp", clasp, at=(6, 0))]
    return tail_of_cloth(16, -24), [fringe, wrap, clasp]


def pim_head(view):
    """A thick knitted hat with ear flaps, ties and a big bobble, over a wisp of pale fringe."""
    wool, wool_shade, rib = "#5CC3E6", "#3E9FCB", "#E6F8FF"
    fringe = ("#F2E2B8", "#D9C28E", "#FFF6DC")
    dome = "M-22 -50 Q-25 -78 0 -79 Q25 -78 22 -50 Q0 -56 -22 -50Z"
    stripes = line("M-22 -60 Q0 -66 22 -60 M-20 -70 Q0 -75 20 -70", rib, 3)
    cuff = lit(box(-23, -56, 46, 9, 4.5, rib, ink=True), "#B4E6FA", depth=(2, 2))
    bobble = group("bobble", lit(dot(0, 0, 8, WHITE, ink=True), "#D3E4F4", depth=(2, 2)), at=(0, -84))
    hat = [bobble, lit(path(dome, wool, ink=True), wool_shade, stripes), cuff]

    def flap(x):
        cloth = path(f"M{x - 6} -50 H{x + 6} Q{x + 7} -34 {x} -32 Q{x - 7} -34 {x - 6} -50Z", wool, ink=True)
        tie = line(f"M{x} -33 Q{x + 1} -26 {x - 1} -20", rib, 2.4, ink=True)
        return [tie, lit(cloth, wool_shade, depth=(1.5, 1.5))]

    if view == "rear":
        nape = hair("M-21 -45 Q-23 -60 0 -60 Q23 -60 21 -45 L17 -36 " + NAPE, fringe, "M-12 -48 Q-8 -51 -3 -51")
        return None, [nape, flap(-19), flap(19), hat]
    if view == "side":
        wisp = hair("M-6 -51 Q4 -54 14 -50 Q8 -46 2 -48 Q-2 -45 -6 -51Z", fringe, "M0 -50 L4 -51")
        return None, [wisp, flap(-15), group("hat", hat, at=(2, 0), scale=(0.92, 1))]
    wisp = hair("M-12 -51 Q0 -55 12 -51 Q6 -46 0 -49 Q-6 -46 -12 -51Z", fringe, "M-6 -51 L-2 -52")
    return None, [wisp, flap(-19), flap(19), hat]


def snowball_pouch():
    """A round pouch of snowballs on a strap, one peeking out of the top."""
    return [
        line("M-10 -30 L8 -10", LEATHER, 3, ink=True),
        [dot(x, -21, 5, WHITE, ink=True) for x in (-5, 5)],
        lit(path("M-11 -20 Q-12 -6 0 -5 Q12 -6 11 -20 Q0 -16 -11 -20Z", "#8A5A3E", ink=True), "#6B4238",
            line("M-9 -16 Q0 -12 9 -16", "#C98A52", 2)),
    ]


def aro_head(view):
    """A knitted climber's hat with long ear flaps and their braided ties, a bobble on top, over a dark fringe."""
    wool, wool_shade, band_colour = "#E8543E", "#C23E30", "#FFD447"
    dark_hair = ("#4A3A44", "#33272F", "#7E6A78")
    bobble = group("bobble", lit(dot(0, 0, 8.5, CREAM, ink=True), "#E6D8C2"), at=(0, -84))
    dome = "M-23 -54 Q-26 -82 0 -82 Q26 -82 23 -54 Q12 -59 0 -58 Q-12 -59 -23 -54Z"
    stripes = line("M-23 -62 Q0 -70 23 -62 M-22 -70 Q0 -77 22 -70", band_colour, 3)
    hat = lit(path(dome, wool, ink=True), wool_shade, stripes, line("M-14 -75 Q-9 -79 -3 -80", "#FF8A70", 2.4))

    def flap(x, side):
        cover = path(f"M{x} -58 Q{x + side * 6} -58 {x + side * 6} -48 Q{x + side * 6} -40 {x} -38 Q{x - side * 4} -46 {x} -58Z",
                     wool, ink=True)
        tie = line(f"M{x + side * 1} -39 Q{x + side * 3} -30 {x} -22", band_colour, 2.6, ink=True)
        return [tie, lit(cover, wool_shade, depth=(1.5, 1.5)), dot(x, -21, 2.6, band_colour, ink=True)]

    if view == "rear":
        nape = hair("M-20 -46 Q-22 -60 0 -60 Q22 -60 20 -46 Q12 -38 0 -38 Q-12 -38 -20 -46Z", dark_hair, "M-10 -50 Q-6 -52 -2 -52")
        strands = line("M-11 -49 Q-9 -44 -10 -41 M0 -50 Q1 -45 0 -40 M11 -49 Q9 -44 10 -41", dark_hair[1], 1.8)
        return bobble, [nape, strands, hat, flap(-21, -1), flap(21, 1)]
    fringe = hair("M-20 -50 Q-21 -60 -6 -60 Q-8 -53 -14 -52 Q-16 -48 -20 -47Z", dark_hair, "M-16 -54 L-14 -56")
    if view == "side":
        return bobble, [fringe, hat, flap(-16, -1)]
    return bobble, [fringe, hat, flap(-21, -1), flap(21, 1)]


def rope():
    """A coil of climbing rope slung over the back: three loops, one behind another, and a steel clip."""
    def loop(dx, dy, colour):
        data = f"M{-11 + dx} {-20 + dy} Q{-12 + dx} {-33 + dy} {dx} {-33 + dy} Q{12 + dx} {-33 + dy} {11 + dx} {-20 + dy} Q{10 + dx} {-8 + dy} {dx} {-8 + dy} Q{-10 + dx} {-8 + dy} {-11 + dx} {-20 + dy}Z"
        return line(data, colour, 3.6, ink=True)

    return [
        loop(3, -2, "#D9782E"),
        loop(-2, 1, "#E8903A"),
        loop(0, 0, "#F2A93B"),
        line("M-7 -28 Q0 -31 7 -28", "#FFD07A", 1.6),
        line("M-10 -10 Q-12 -2 -6 4", "#F2A93B", 3, ink=True),
        group("clip", box(-3.5, -5, 7, 10, 3.5, "#C8C4DA", ink=True), at=(10, -14), turn=20),
    ]


def backpack():
    return [
        lit(box(-8.5, -26, 17, 16, 5, GOLD, ink=True), "#F0A92B", box(-9, -27, 18, 7, 0, CREAM)),
        line("M-8 -20 Q0 -17 8 -20", INK, 1.6),
        dot(0, -18, 2, INK),
    ]


def bow():
    loop = lit(path("M0 -17 Q14 -30 15 -18 Q15 -7 0 -17Z", GOLD, ink=True), "#F0A92B", depth=(1, 2))
    return [pair(line("M1 -16 L6 -6", GOLD, 3, ink=True), loop), dot(0, -17, 3.6, GOLD, ink=True)]


def spellbook():
    cover = inlaid(box(-9, -10, 18, 20, 3, "#7A5AF0", ink=True), box(-9, 6, 18, 4, 0, CREAM))
    return group("book", cover, group("seal", path(star(5, 2.4), GOLD), at=(0, -2)), at=(0, -17), turn=-10)


def surfboard():
    deck = path("M0 -48 Q8 -36 7 -14 Q6 -4 0 -2 Q-6 -4 -7 -14 Q-8 -36 0 -48Z", "#FFD447", ink=True)
    return lit(deck, "#F0A92B", line("M0 -44 V-5", "#FF7F6E", 3), box(-9, -26, 18, 4, 0, "#2EC4C9"), depth=(2, 2))


def tail():
    brush = path("M2 -11 Q-6 -2 -18 -8 Q-30 -16 -24 -32 Q-19 -25 -11 -24 Q0 -22 2 -11Z", "#F5854A", ink=True)
    return lit(brush, "#D65A34", path("M-32 -14 L-23 -18 L-21 -14 L-18 -21 L-14 -19 L-14 -36 H-32Z", CREAM))


def spyglass():
    """A brass spyglass slung across the back, its eyepiece low and its lens high."""
    tube = [
        lit(box(-4.5, -30, 9, 30, 3, GOLD, ink=True), "#D9952B", depth=(1.5, 1.5)),
        box(-5.5, -36, 11, 9, 3, LEATHER, ink=True),
        box(-3.5, 0, 7, 8, 2.5, LEATHER, ink=True),
        line("M-4.5 -18 H4.5", "#B87A22", 1.6),
        dot(0, -37, 3.4, "#8EE3FA", ink=True),
    ]
    return group("spyglass", tube, at=(0, -12), turn=-28)


TRAVELLERS = {
    "delvi": Traveller(
        skin=("#F9CBA2", "#EBAE84"),
        tunic=("#22C4B0", "#139890"),
        scarf=("#FF6B57", "#D9473F"),
        hem=17,
        headwear=delvi_head,
        luggage=backpack,
    ),
    "brisa": Traveller(
        skin=("#CD8E62", "#B47450"),
        tunic=("#F25C9B", "#C43C7E"),
        scarf=(GOLD, "#F0A92B"),
        hem=21,
        headwear=brisa_head,
        luggage=bow,
    ),
    "ivon": Traveller(
        skin=("#FCDDBE", "#F0BF9C"),
        tunic=("#5B8CFF", "#3D63D6"),
        scarf=(WHITE, "#CFD3F2"),
        hem=19,
        headwear=ivon_head,
        luggage=spellbook,
    ),
    "tamo": Traveller(
        skin=("#E0A574", "#C9885C"),
        tunic=("#7CC943", "#4E9E3A"),
        scarf=("#8D6FF2", "#6548CC"),
        hem=17,
        headwear=tamo_head,
        luggage=tail,
        fox_suit=True,
    ),
    "maru": Traveller(
        skin=("#B97A55", "#9C6040"),
        tunic=("#FF7F6E", "#E0555A"),
        scarf=("#2EC4C9", "#1C9FB3"),
        hem=18,
        headwear=maru_head,
        luggage=surfboard,
    ),
    "koro": Traveller(
        skin=("#94603F", "#7A4B30"),
        tunic=("#5E8F7E", "#3F6E60"),
        scarf=("#E8704A", "#C24E36"),
        hem=23,
        headwear=koro_head,
        luggage=pickaxe,
    ),
    "sefa": Traveller(
        skin=("#A86B48", "#8C5236"),
        tunic=("#F2C14E", "#D69A2E"),
        scarf=("#4A6FC4", "#314F9A"),
        hem=20,
        headwear=sefa_head,
        luggage=spyglass,
    ),
    "pim": Traveller(
        skin=("#FBD9C4", "#EFB9A0"),
        tunic=("#E2574C", "#B83C3C"),
        scarf=("#5CC3E6", "#3E9FCB"),
        hem=25,
        headwear=pim_head,
        luggage=snowball_pouch,
    ),
    "aro": Traveller(
        skin=("#D8A27A", "#BF8660"),
        tunic=("#3F7FC4", "#2C5E9A"),
        scarf=("#8FC46A", "#6E9F50"),
        hem=20,
        headwear=aro_head,
        luggage=rope,
    ),
}


def face(mood):
    cheeks = pair(oval(12.5, -39, 3.6, 2.2, BLUSH, opacity=0.55))
    if mood in ("joy", "happy"):
        mouth = inlaid(
            path("M-5 -40 H5 Q5 -32.5 0 -32.5 Q-5 -32.5 -5 -40Z", "#7A2444"), dot(0, -32, 3.6, "#FF8A94")
        )
        return [cheeks, pair(line("M4 -44 Q7.5 -50 11 -44", INK, 2.4)), mouth]
    if mood == "dazed":
        crosses = pair(line("M4.5 -48 L10.5 -42 M10.5 -48 L4.5 -42", INK, 2.3))
        return [cheeks, crosses, line("M-5 -35.5 Q-2.5 -39 0 -36.5 Q2.5 -34 5 -37", INK, 1.8)]
    if mood == "worried":
        eyes = [[oval(x, -44.5, 2.9, 3.9, INK), dot(x - 1, -46, 1.3, WHITE)] for x in (-7.5, 7.5)]
        return [cheeks, eyes, line("M-4.5 -36.5 Q-2.2 -39 0 -37 Q2.2 -35 4.5 -37.5", INK, 1.8)]
    if mood == "surprised":
        eyes = [[dot(x, -44.5, 4.3, INK), dot(x - 1.3, -46, 1.8, WHITE)] for x in (-7.5, 7.5)]
        mouth = inlaid(oval(0, -35.5, 3.2, 4, "#7A2444"), oval(0, -33.5, 2.2, 1.6, "#FF8A94"))
        return [cheeks, eyes, mouth]
    if mood == "determined":
        eyes = [[oval(x, -44, 3.3, 3.5, INK), dot(x - 1, -45.2, 1.3, WHITE)] for x in (-7.5, 7.5)]
        return [cheeks, eyes, line("M-4.5 -37.5 Q0.5 -35 5 -39", INK, 2)]
    eyes = [[oval(x, -44.5, 3.2, 4.4, INK), dot(x - 1, -46.2, 1.4, WHITE)] for x in (-7.5, 7.5)]
    return [cheeks, eyes, line("M-3.5 -38 Q0 -34.5 3.5 -38", INK, 1.8)]


def brows(mood):
    """What a mood shows above the eyes. It lies on the fringe, as drawn brows do, so that no hair hides it."""
    if mood == "worried":
        drop = path("M19 -61 Q22 -56 22 -54 Q22 -51 19 -51 Q16 -51 16 -54 Q16 -56 19 -61Z", "#8EE3FA", ink=True)
        return [pair(line("M4 -56.5 Q8 -57 11.5 -53.5", INK, 2.6)), drop]
    if mood == "surprised":
        return pair(line("M4 -56 Q7.5 -60 11.5 -56.5", INK, 2.6))
    if mood == "determined":
        return pair(line("M3.5 -52.5 L12 -57", INK, 3))
    return None


def head(who, view, mood="calm", turn=0):
    behind, over = who.headwear(view)
    if who.fox_suit:
        ears, skull = None, oval(3 if view == "side" else 0, -46, 19, 15, who.skin[0], ink=True)
    else:
        ears = view != "side" and pair(dot(20, -43, 4, who.skin[0], ink=True))
        skull = oval(0, -47, 20, 17.5, who.skin[0], ink=True)
    turned = {"at": (6, 0), "scale": (0.86, 1)} if view == "side" else {}
    features = group("face", face(mood), **turned)
    above = view != "rear" and brows(mood) and group("brows", brows(mood), **turned)
    shapes = [behind, ears, lit(skull, who.skin[1], view != "rear" and features, depth=(2, 2)), over, above]
    return group("head", group("neck", shapes, at=(0, 32)), at=(0, -32), turn=turn)


def boot(x, y=0, turn=0):
    shape = path("M-4.5 -11 H4 V-6 Q7.5 -5 7 -1.5 Q7 0.5 4 0.5 H-2.5 Q-4.5 0.5 -4.5 -2Z", LEATHER, ink=True)
    return group("boot", shape, at=(x, y), turn=turn)


def arm(who, shoulder, hand):
    sleeve = line(f"M{shoulder[0]} {shoulder[1]} L{hand[0]} {hand[1]}", who.tunic[0], 5, ink=True)
    return group("arm", sleeve, dot(*hand, 4.4, who.skin[0], ink=True))


def tunic(who, view):
    hem = who.hem
    cloth = path(f"M-11 -32 Q{-hem} -18 {-hem} -8 Q0 -2 {hem} -8 Q{hem} -18 11 -32Z", who.tunic[0], ink=True)
    buckle = view != "rear" and box(3 if view == "side" else -3.5, -18, 7, 7, 2, GOLD)
    belt = line("M-22 -17 Q0 -12 22 -17", LEATHER, 4.4)
    return group(
        "tunic",
        lit(cloth, who.tunic[1], belt, buckle, depth=(5, 1)),
        scale=(0.88, 1) if view == "side" else 1,
    )


def scarf(who):
    return lit(box(-15, -34, 30, 9.5, 4.7, who.scarf[0], ink=True), who.scarf[1], depth=(3, 2))


def scarf_end(who, turn=0):
    if who.fox_suit:
        return None
    cloth = path("M0 -3 Q-15 -9 -25 2 Q-19 1 -17 8 Q-10 1 0 3Z", who.scarf[0], ink=True)
    return group("scarf-end", lit(cloth, who.scarf[1], depth=(1, 2.5)), at=(-9, -29), turn=turn)


def tail_behind(who):
    return who.fox_suit and group("tail", tail(), at=(-9, 0))


def facing_viewer(who):
    arms = pair(arm(who, (11, -26), (18.5, -17)))
    return [
        tail_behind(who),
        scarf_end(who),
        pair(boot(6.5)),
        arms,
        tunic(who, "front"),
        scarf(who),
        head(who, "front"),
    ]


def facing_away(who):
    arms = pair(arm(who, (11, -26), (19, -18)))
    body = [pair(boot(6.5)), arms, tunic(who, "rear"), scarf_end(who), scarf(who)]
    return [body, head(who, "rear", turn=4), group("luggage", who.luggage(), at=(0, 1))]


def facing_right(who):
    luggage = tail_behind(who) or group("luggage", who.luggage(), at=(-14, 0), scale=(0.75, 1))
    limbs = [arm(who, (8, -26), (17, -20)), boot(7, -1, -8), boot(-6, 0, 6)]
    near_arm = arm(who, (-4, -25), (-6, -16))
    return [
        scarf_end(who, 16),
        luggage,
        limbs,
        tunic(who, "side"),
        near_arm,
        scarf(who),
        head(who, "side", turn=3),
    ]


def cheering(who):
    legs = [boot(9, -2, -24), mirror(boot(7))]
    body = [tail_behind(who), scarf_end(who, -12), legs, tunic(who, "front")]
    arms = [arm(who, (11, -27), (29, -39)), arm(who, (-11, -27), (-31, -35))]
    return [body, arms, scarf(who), head(who, "front", "joy", turn=-6)]


def struck(who):
    """The moment a figure is felled: still upright, dizzy, arms thrown out. The head stays where it stands."""
    arms = pair(arm(who, (11, -26), (25, -34)))
    body = [tail_behind(who), scarf_end(who, -24), pair(boot(6.5)), arms, tunic(who, "front"), scarf(who)]
    return [body, head(who, "front", "dazed", turn=-5)]


def dazed(who):
    arms = pair(arm(who, (11, -25), (23, -10)))
    upper = [tail_behind(who), scarf_end(who, -30), arms, tunic(who, "front"), scarf(who)]
    soles = pair(
        group("sole", oval(0, 0, 5.5, 7, LEATHER, True), oval(0, 0, 2.6, 4, "#A2705A"), at=(12, -3), turn=24)
    )
    return [group("slumped", upper, head(who, "front", "dazed", turn=12), at=(0, 7)), soles]


# Where the hands of a speaking figure go, far one first, by emote: (shoulder, hand) for each.
GESTURES = {
    "neutral": (((8, -26), (17, -20)), ((-4, -25), (-6, -16))),
    "happy": (((8, -26), (21, -43)), ((-4, -25), (-7, -16))),
    "worried": (((8, -26), (10, -22)), ((-4, -25), (5, -23))),
    "surprised": (((8, -27), (23, -38)), ((-4, -26), (-15, -37))),
    "determined": (((8, -26), (15, -35)), ((-4, -25), (-11, -19))),
}
# The face that each emote wears; the others share their emote's name.
EMOTES = {emote: "calm" if emote == "neutral" else emote for emote in GESTURES}


def speaking(who, emote):
    """Three quarters, looking right, as a dialogue shows the speaker: the face and hands tell the emote."""
    far, near = GESTURES[emote]
    luggage = tail_behind(who) or group("luggage", who.luggage(), at=(-14, 0), scale=(0.75, 1))
    fist = emote == "determined" and dot(*far[1], 5.4, who.skin[0], ink=True)
    lean = {"surprised": -4, "worried": 3, "determined": 2}.get(emote, 0)
    body = [
        scarf_end(who, 16),
        luggage,
        arm(who, *far),
        fist,
        boot(7, -1, -8),
        boot(-6, 0, 6),
        tunic(who, "side"),
        arm(who, *near),
        scarf(who),
        head(who, "side", EMOTES[emote], turn=3 + lean),
    ]
    return body


def portrait(who, mood="calm"):
    """Head and shoulders, cut to a disc about the origin."""
    bust = [tunic(who, "front"), scarf(who), head(who, "front", mood)]
    return inlaid(dot(0, 0, 50, "none"), group("bust", bust, at=(0, 72), scale=1.36))


def generate_emotes():
    """Every speaker at one scale, so that a taller hat does not make a smaller face."""
    sprites = {
        (name, emote): group(name, speaking(who, emote), scale=FIGURE_SCALE)
        for name, who in TRAVELLERS.items()
        for emote in GESTURES
    }
    view = extent(sprites.values())
    for (name, emote), sprite in sprites.items():
        save(f"Characters/{name}/emote_{emote}", sprite, view=view)


def generate():
    generate_emotes()
    for name, who in TRAVELLERS.items():
        poses = {
            "forward": facing_away(who),
            "back": facing_viewer(who),
            "right": facing_right(who),
            "left": mirror(facing_right(who)),
            "victory": cheering(who),
            "struck": struck(who),
            "defeat": dazed(who),
        }
        sprites = {pose: group(name, shapes, scale=FIGURE_SCALE) for pose, shapes in poses.items()}
        save_set(f"Characters/{name}", sprites)
        save(f"Characters/{name}/portrait", portrait(who), view=(-50, -50, 100, 100))
        save(f"Characters/{name}/portrait_defeat", portrait(who, "dazed"), view=(-50, -50, 100, 100))
