"""The hub: the travellers' evening camp at the edge of the desert, and the props that stand in it.

The backdrop is one screen of 1536 by 2048 units, in the canvas's own proportions; the figures stand on the
plaza in its lower half, so the upper part stays quiet behind the top bar.
"""

import random

from mapscenery import SUNSET, cloud, mesa, palm, shadow
from svg import CREAM, GOLD, INK, WHITE, box, dot, fade, glow, group, line, oval, path, save, save_set

WIDTH, HEIGHT = 1536, 2048
HORIZON = 1000
SAND = ("#FCE3B0", "#F6CF8E", "#E9B574", "#D79A5C")
TENT = ("#FF8A6B", "#E8654F", "#B9473E")
TEAL = ("#7FE6D8", "#3FC7B8", "#228F8A")


def sky():
    colours = fade("down", (0, "#5B3F9A", 1), (0.45, "#B0649E", 1), (0.8, SUNSET[2], 1), (1, SUNSET[0], 1))
    sun = [glow(1080, HORIZON - 40, 420, SUNSET[0], 0.7), dot(1080, HORIZON - 40, 110, "#FFE9B0")]
    stars = []
    rng = random.Random(7)
    for _ in range(26):
        stars.append(dot(rng.uniform(40, WIDTH - 40), rng.uniform(60, 420), rng.uniform(2, 4.5), WHITE, opacity=0.8))
    clouds = [group("cloud", cloud(), at=(x, y), scale=s, opacity=0.75) for x, y, s in ((300, 520, 2.6), (1250, 380, 2))]
    return [box(0, 0, WIDTH, HORIZON + 40, 0, colours), stars, sun, clouds]


def skyline():
    far = path(
        f"M0 {HORIZON} L0 {HORIZON - 90} Q180 {HORIZON - 150} 360 {HORIZON - 100} Q560 {HORIZON - 60} 760 "
        f"{HORIZON - 130} Q980 {HORIZON - 190} 1200 {HORIZON - 110} Q1380 {HORIZON - 70} {WIDTH} {HORIZON - 120} "
        f"L{WIDTH} {HORIZON}Z",
        "#A4587E",
    )
    mesas = [group("mesa", mesa(54, 21, seed), at=(x, HORIZON + 10), scale=s) for x, s, seed in
             ((150, 4.2, 1), (420, 2.6, 2), (1340, 3.6, 3), (1520, 2.4, 4))]
    return [far, mesas]


def plaza():
    ground = path(
        f"M0 {HORIZON - 10} Q{WIDTH / 2} {HORIZON - 60} {WIDTH} {HORIZON - 10} L{WIDTH} {HEIGHT} L0 {HEIGHT}Z",
        fade("down", (0, SAND[1], 1), (1, SAND[2], 1)),
    )
    # A round of trodden ground where the travellers gather.
    ring = [oval(WIDTH / 2, 1480, 700, 300, SAND[0], opacity=0.7), oval(WIDTH / 2, 1480, 560, 230, "#FFEBC4")]
    tufts = []
    rng = random.Random(3)
    for _ in range(18):
        x, y = rng.uniform(30, WIDTH - 30), rng.uniform(HORIZON + 60, HEIGHT - 40)
        tufts.append(path(f"M{x - 14} {y} Q{x - 10} {y - 22} {x} {y - 30} Q{x + 4} {y - 16} {x + 14} {y}Z", SAND[3],
                          opacity=0.5))
    return [ground, ring, tufts]


def tent(x, y, scale):
    body = path("M-150 0 L0 -210 L150 0Z", TENT[1])
    lit = path("M-150 0 L0 -210 L-20 0Z", TENT[0])
    door = path("M-44 0 L0 -120 L44 0Z", "#5B2A4A")
    flap = path("M0 -120 L44 0 L70 0Z", TENT[2])
    pole = line("M0 -210 L0 -250", "#8A5A3C", 8)
    flag = path("M0 -250 L48 -236 L0 -222Z", GOLD)
    return group("tent", shadow(170, 22, 10, 4, 0.3), body, lit, door, flap, pole, flag, at=(x, y), scale=scale)


def lanterns():
    string = line(f"M-20 1110 Q{WIDTH / 2} 1260 {WIDTH + 20} 1090", "#5B2A4A", 5)
    bulbs = []
    for step in range(1, 12):
        t = step / 12
        x = -20 + (WIDTH + 40) * t
        y = (1 - t) ** 2 * 1110 + 2 * (1 - t) * t * 1260 + t * t * 1090
        colour = (GOLD, "#FF8CC4", "#7DF2C9")[step % 3]
        bulbs += [glow(x, y + 20, 44, colour, 0.45), dot(x, y + 20, 13, colour, ink=True)]
    return [string, bulbs]


def campfire(x, y):
    logs = [box(-60, -14, 120, 26, 12, "#8A5A3C", ink=True), group("log", box(-60, -14, 120, 26, 12, "#A56B45", ink=True),
                                                               turn=24)]
    flame = [path("M-40 -10 Q-46 -70 -6 -120 Q0 -80 22 -100 Q46 -50 40 -10Z", "#FF8A3D", ink=True),
             path("M-20 -12 Q-22 -52 0 -80 Q10 -50 24 -58 Q30 -30 20 -12Z", GOLD)]
    stones = [dot(x0, 6, 14, "#B7A48E", ink=True) for x0 in (-74, -40, 40, 74)]
    return group("campfire", glow(0, -40, 260, "#FFB347", 0.5), shadow(90, 14, 0, 10, 0.3), logs, flame, stones,
                 at=(x, y))


def backdrop():
    palms = [group("palm", palm(1, 64), at=(x, y), scale=s) for x, y, s in ((90, 1180, 4.2), (1460, 1230, 3.6))]
    return [sky(), skyline(), plaza(), tent(330, 1160, 1.5), tent(1190, 1120, 1.15), palms, lanterns(),
            campfire(WIDTH / 2, 1500)]


def television(on=True):
    """The camp's old set, which plays a rewarded video: a rounded case, and a screen that glows with a play
    sign while a video waits."""
    legs = [line("M-40 70 L-56 104", INK, 8), line("M40 70 L56 104", INK, 8)]
    case = box(-92, -72, 184, 144, 26, "#7A5AF0", ink=True)
    rim = box(-92, -72, 184, 22, 11, "#9C82FF")
    lit = fade("down", (0, TEAL[0], 1), (1, TEAL[1], 1))
    screen = box(-72, -52, 118, 104, 18, lit if on else "#4B3F7A", ink=True)
    play = path("M-26 -24 L16 0 L-26 24Z", WHITE) if on else line("M-40 -20 Q-20 -34 0 -28", WHITE, 6, opacity=0.4)
    knobs = [dot(70, y, 9, GOLD, ink=True) for y in (-24, 14)]
    aerial = [line("M-10 -72 L-40 -118", INK, 5), line("M10 -72 L44 -114", INK, 5), dot(-40, -118, 7, "#FF8CC4"),
              dot(44, -114, 7, "#FF8CC4")]
    halo = glow(-13, 0, 150, TEAL[0], 0.45) if on else None
    return [shadow(100, 14, 0, 104, 0.3), halo, legs, aerial, case, rim, screen, play, knobs]


def storyboard(fluttering=False):
    """The camp's board of stories: a wooden board on two posts, with pages pinned to it."""
    posts = [box(x, -150, 22, 240, 8, "#8A5A3C", ink=True) for x in (-110, 88)]
    board = box(-130, -170, 260, 170, 18, "#C98A5A", ink=True)
    grain = [line(f"M-112 {y} Q0 {y - 8} 112 {y}", "#A96E45", 4, opacity=0.6) for y in (-130, -90, -50)]
    pages = []
    for index, (x, turn) in enumerate(((-78, -8), (0, 5), (76, -4))):
        lift = -10 if fluttering and index != 1 else 0
        page = [box(-30, -40, 60, 78, 6, CREAM, ink=True), line("M-18 -18 H18", "#B9A7E0", 5),
                line("M-18 0 H18", "#B9A7E0", 5), line("M-18 18 H8", "#B9A7E0", 5),
                dot(0, -36, 7, ("#FF8CC4", GOLD, "#7DF2C9")[index], ink=True)]
        pages.append(group("page", page, at=(x, -86 + lift), turn=turn * (2 if fluttering else 1)))
    sign = box(-70, -206, 140, 44, 20, "#7A5AF0", ink=True)
    star = path("M0 -200 L8 -186 L23 -184 L12 -174 L15 -160 L0 -167 L-15 -160 L-12 -174 L-23 -184 L-8 -186Z", GOLD)
    return [shadow(150, 18, 0, 92, 0.3), posts, board, grain, pages, sign, star]


def talk():
    """Three dots of a voice, for a bubble."""
    return [dot(x, 0, 15, "#7A5AF0", ink=True) for x in (-44, 0, 44)]


def book():
    """An open book, for a bubble that leads to the story events."""
    left = path("M0 -30 Q-30 -44 -62 -34 V34 Q-30 24 0 38Z", WHITE, ink=True)
    right = path("M0 -30 Q30 -44 62 -34 V34 Q30 24 0 38Z", CREAM, ink=True)
    lines = [line(f"M{side * 14} {y} Q{side * 30} {y - 6} {side * 50} {y - 2}", "#B9A7E0", 4)
             for side in (-1, 1) for y in (-12, 4, 20)]
    ribbon = path("M26 36 L26 58 L34 50 L42 58 L42 34Z", "#FF4FA3")
    return [ribbon, left, right, lines]


def bubble():
    """A speech bubble with its tail to the lower left, to hold one icon."""
    body = path("M-80 -60 Q-80 -90 -50 -90 H50 Q80 -90 80 -60 V20 Q80 50 50 50 H-10 L-52 86 L-40 50 H-50 "
                "Q-80 50 -80 20Z", CREAM, ink=True)
    shine = box(-62, -76, 60, 12, 6, WHITE, opacity=0.9)
    return [body, shine]


def generate():
    save("Hub/backdrop", backdrop(), view=(0, 0, WIDTH, HEIGHT))
    save_set("Hub/Television", {"idle": television(False), "active": television(True)})
    save_set("Hub/Storyboard", {"idle": storyboard(False), "active": storyboard(True)})
    save("Hub/bubble", bubble())
    save("Hub/talk", talk())
    save("Hub/book", book())
