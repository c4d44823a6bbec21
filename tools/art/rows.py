"""The desert's rows, and what the other worlds build theirs and their pieces from.

Each row repeats sideways and ends in a skirt that the row below may leave uncovered.
"""

import random

from svg import (
    CREAM, GOLD, INK, WHITE, box, dot, fade, ground_shadow, group, inlaid, line, lit, oval, path, save,
    save_set,
)

LAND_WIDTH = 1050
WATER_WIDTH = 1105.075  # The distance that water drifts before it starts over.
TOP, EDGE, BOTTOM = -44, 39, 68


def wave(width, y, swell, count):
    """Path data that crosses the row and a little more, level with itself at both ends."""
    step = width / count
    data = f"M{-width / 2 - step} {y}"
    for i in range(-1, count + 1):
        x = -width / 2 + i * step
        data += f" Q{x + step / 2} {y + (swell if i % 2 else -swell)} {x + step} {y}"
    return data


def band(width, y, swell, count, bottom, fill, opacity=None):
    return path(f"{wave(width, y, swell, count)} V{bottom} H{-width}Z", fill, opacity=opacity)


def scatter(name, rng, width, count, heights, draw, margin=24):
    """Spreads marks evenly but loosely, clear of the ends where two copies of the row meet."""
    step = (width - 2 * margin) / count
    spots = [round(margin - width / 2 + (i + rng.uniform(0.1, 0.9)) * step) for i in range(count)]
    return group(name, [draw(x, rng.randint(*heights)) for x in spots])


def bank(rng, lip):
    """The ground's cut face, seen above water and chasms."""

    def cleft(x, y):
        return path(f"M{x} {y} L{x + 9} {y + 2} L{x + 12} 70 H{x - 3}Z", "#8E4440", opacity=0.55)

    return group(
        "bank",
        box(-LAND_WIDTH / 2, 30, LAND_WIDTH, BOTTOM - 30, 0, "#C9794C"),
        band(LAND_WIDTH, 53, 3, 22, 72, "#B25C45"),
        scatter("clefts", rng, LAND_WIDTH, 24, (46, 56), cleft),
        band(LAND_WIDTH, 42, 3, 42, 30, lip),
    )


def topsoil(bank, fill, rim, swell, count):
    """A world's ground over its bank: a rim that shows along the top edge, then the fill. `swell` and `count`
    give the waves of that edge, the world's own."""
    return [
        bank,
        band(LAND_WIDTH, -41.5, swell, count, EDGE, rim),
        band(LAND_WIDTH, -38.5, swell, count, EDGE + 1, fill),
    ]


def ground(rng, fill, rim, lip):
    return topsoil(bank(rng, lip), fill, rim, 2.4, 28)


def pebble(light, dark):
    return lambda x, y: [oval(x + 1, y + 1.5, 4.5, 2.6, dark), oval(x, y, 4, 2.6, light)]


def cobble(light, dark):
    """A pebble a size up, for the rockier worlds."""
    return lambda x, y: [oval(x + 1, y + 1.5, 5, 2.8, dark), oval(x, y, 4.4, 2.8, light)]


def tuft(x, y):
    return line(
        f"M{x - 3} {y} L{x - 7} {y - 6} M{x} {y} V{y - 9} M{x + 3} {y} L{x + 7} {y - 6}", "#B9AE55", 2.4
    )


def flower(x, y):
    return [tuft(x, y), dot(x, y - 10, 3.6, "#FF8FB0"), dot(x, y - 10, 1.4, CREAM)]


def sand(seed, fill, rim, ripple, plant):
    rng = random.Random(seed)

    def drift(x, y):
        data = f"M{x - 44} {y} Q{x - 12} {y - 17} {x + 44} {y + 2} Q{x} {y + 7} {x - 44} {y}Z"
        return path(data, rim, opacity=0.45)

    def ripples(x, y):
        data = (
            f"M{x - 14} {y} Q{x - 2} {y - 6} {x + 10} {y} M{x - 2} {y + 7} Q{x + 7} {y + 3} {x + 16} {y + 7}"
        )
        return line(data, ripple, 2.4)

    return [
        ground(rng, fill, rim, "#E2A95F"),
        scatter("drifts", rng, LAND_WIDTH, 6, (-14, 24), drift, margin=50),
        scatter("ripples", rng, LAND_WIDTH, 8, (-24, 20), ripples),
        scatter("grains", rng, LAND_WIDTH, 22, (-30, 32), lambda x, y: oval(x, y, 2, 1.4, ripple)),
        scatter("pebbles", rng, LAND_WIDTH, 7, (-26, 28), pebble("#FFEDBE", ripple)),
        scatter("plants", rng, LAND_WIDTH, 3, (-16, 30), plant),
    ]


def road(seed, fill):
    rng = random.Random(seed)

    def rut(x, y):
        return line(f"M{x - 18} {y} H{x + rng.randint(0, 20)}", "#9E5E46", 4, opacity=0.7)

    def tracks(x, y):
        return [oval(x + 9 * i - 14, y + 5 * (i % 2), 2.2, 1.5, "#8E523F", opacity=0.7) for i in range(4)]

    return [
        ground(rng, fill, "#D69A68", "#A2624A"),
        band(LAND_WIDTH, -15, 3, 10, 17, "#C98B62", opacity=0.45),
        scatter("far-rut", rng, LAND_WIDTH, 14, (-20, -17), rut),
        scatter("near-rut", rng, LAND_WIDTH, 14, (18, 21), rut),
        scatter("tracks", rng, LAND_WIDTH, 6, (-6, 2), tracks),
        scatter("pebbles", rng, LAND_WIDTH, 8, (-30, 30), pebble("#DDA677", "#9E5E46")),
    ]


def rail():
    rng, left = random.Random(7), -LAND_WIDTH / 2

    def sleeper(x):
        plank = [box(-8, -25, 16, 57, 3, "#573431"), box(-8, -28, 16, 55, 3, "#84523A")]
        return group("sleeper", plank, line("M-3 -24 V23", "#9E6A48", 2), at=(x, 0), turn=rng.randint(-3, 3))

    def track(y):
        stripes = (
            (5, 7, INK, 0.3),
            (-1, 9, "#55507E", None),
            (-3, 5.5, "#DEDDF2", None),
            (-3, 2, WHITE, None),
        )
        return group("track", [box(left, y + dy, LAND_WIDTH, h, 0, c, opacity=a) for dy, h, c, a in stripes])

    return [
        ground(rng, "#B08D79", "#D2B397", "#94715F"),
        scatter("gravel", rng, LAND_WIDTH, 44, (-33, 34), pebble("#C9AA92", "#94715F"), margin=8),
        [sleeper(left + 18.75 + 37.5 * i) for i in range(28)],
        track(-17),
        track(12),
    ]


def water(seed, fill):
    rng = random.Random(seed)

    def wavelet(x, y):
        data = f"M{x - 18} {y} Q{x - 9} {y - 6} {x} {y} Q{x + 9} {y + 6} {x + 18} {y}"
        return line(data, "#B5F0FF", 2.8, opacity=0.9)

    def pool(x, y):
        return box(x - 40, y, rng.randint(50, 84), 10, 5, "#1F9BD6", opacity=0.45)

    def glint(x, y):
        return line(f"M{x} {y} H{x + 9} M{x + 15} {y} H{x + 16}", WHITE, 2.4, opacity=0.6)

    return [
        band(WATER_WIDTH, -24, 4, 40, BOTTOM + 2, fill),
        band(WATER_WIDTH, -14, 5, 20, -22, "#7FDDF5", opacity=0.45),
        line(wave(WATER_WIDTH, -24, 4, 40), "#DDF9FF", 3.4),
        scatter("depths", rng, WATER_WIDTH, 9, (-6, 30), pool, margin=46),
        scatter("wavelets", rng, WATER_WIDTH, 9, (-6, 26), wavelet),
        scatter("glints", rng, WATER_WIDTH, 10, (-10, 34), glint),
    ]


def chasm():
    rng, deep = random.Random(11), "#2A1838"
    gloom = fade("down", (0, deep, 0), (0.55, "#5A2448", 0.35), (1, deep, 1))
    flank = fade("down", (0, "#5B3158", 1), (1, "#5B3158", 0))

    def crag(x, y):
        half = rng.randint(14, 24)
        return [
            path(f"M{x - half} 50 L{x - 7} {y + 3} L{x + 5} {y} L{x + half} 50Z", flank),
            path(f"M{x - 7} {y + 3} L{x + 5} {y} L{x + 7} {y + 5} L{x - 3} {y + 7}Z", "#6E3F66"),
        ]

    def mist(x, y):
        return box(x - 36, y, rng.randint(44, 76), 6, 3, "#8A68B8", opacity=0.16)

    return chasm_depths(rng, gloom, deep, ("crags", crag), ("mist", 9, (-6, 28), mist))


def finish_squares(colour):
    """The chequer of every world's finish row, over that world's own ground."""
    # A square is as wide as one row is shifted against the next, so the pattern runs on across rows.
    width, height = LAND_WIDTH / 34, 26.2
    squares = [
        box(-LAND_WIDTH / 2 + width * (2 * column + row % 2), -39 + height * row, width, height, 0, colour)
        for row in range(3)
        for column in range(17)
    ]
    return group("squares", squares)


def chasm_depths(rng, gloom, deep, crags, far):
    """The body of every chasm row: the shadow under its lip, the dark below, crags rising from the floor and what
    lies far down. `crags` is a name and a shape for `scatter`; `far` a name, a count, heights and a shape."""
    crag_name, crag = crags
    far_name, far_count, far_heights, far_shape = far
    return [
        box(-LAND_WIDTH / 2, -34, LAND_WIDTH, 22, 0, gloom),
        box(-LAND_WIDTH / 2, -13, LAND_WIDTH, BOTTOM + 13, 0, deep),
        scatter(crag_name, rng, LAND_WIDTH, 11, (-2, 22), crag, margin=30),
        scatter(far_name, rng, LAND_WIDTH, far_count, far_heights, far_shape, margin=42),
    ]


SIGNAL_STATES = {"signal_off": 0, "signal_on_1": 1, "signal_on_2": 2}
TRAP_STATES = ("down", "ready", "up")
CARD_VIEW, ICON_VIEW = (-300, -180, 600, 360), (-100, -100, 200, 200)


def save_states(folder, name, draw, states=TRAP_STATES):
    """Saves one sprite a state, `name_STATE`, in one extent: a trap's by default."""
    save_set(folder, {f"{name}_{state}": draw(state) for state in states})


def save_signal(folder, signal):
    """Saves a train signal dark and in its two flashing frames, which `signal` draws for 0, 1 and 2."""
    save_set(folder, {name: signal(state) for name, state in SIGNAL_STATES.items()})


def save_limits(world, signs, haze, spill):
    """Saves the marks at a world's deadly side limits: `signs` maps a kind of row to its warning sign; `haze`
    and `spill` are a name and shapes each, for what lies beyond the limit of its land and of its water. Both
    start at their pivot and spread right, the haze over a fixed extent."""
    for kind, sign in signs.items():
        save(f"{world}/Limits/{kind}", sign)
    save(f"{world}/Limits/{haze[0]}", haze[1], view=(0, -50, 800, 100))
    save(f"{world}/Limits/{spill[0]}", spill[1])


def save_world_pictures(world, card, icon):
    """Saves a world's view for its card and its badge for the screens."""
    save(f"Worlds/{world}_card", card, view=CARD_VIEW)
    save(f"Worlds/{world}_icon", icon, view=ICON_VIEW)


def save_rows(world, land, water):
    """Saves a world's rows: those of land, roads, rails and chasms, then the wider ones of its water."""
    for name, shapes in land.items():
        save(f"{world}/Rows/{name}", shapes, view=(-LAND_WIDTH / 2, TOP, LAND_WIDTH, BOTTOM - TOP))
    for name, shapes in water.items():
        save(f"{world}/Rows/{name}", shapes, view=(-WATER_WIDTH / 2, -29, WATER_WIDTH, BOTTOM + 29))


def flag_cloth(frame, chequer, pole):
    """The chequered cloth of a world's finish flag on its pole, waving one way or the other by frame."""
    wave_y = 4 if frame else -4
    cloth = f"M2 -74 Q14 {-78 + wave_y} 22 -73 Q30 {-68 - wave_y} 40 -72 V-50 Q30 {-46 - wave_y} 22 -51 Q14 {-56 + wave_y} 2 -52Z"
    squares = [box(2 + 10 * c, -83 + 10 * ((c + 1) % 2) + 20 * r, 10, 10, 0, chequer) for c in range(4) for r in range(2)]
    return [inlaid(path(cloth, CREAM, ink=True), squares), line("M0 0 V-76", pole, 3.5, ink=True)]


def chequered_flag(frame, chequer, pole, knob, knob_y=-80, halo=(), foot=()):
    """A world's finish flag in one of its two frames: the cloth on a pole with a knob on top. `halo` is what
    shines round the knob, under it, and `foot` what lies over the foot of the pole."""
    return group(
        "finish-flag",
        ground_shadow(13, 5),
        flag_cloth(frame, chequer, pole),
        halo,
        dot(0, knob_y, 4.5, knob, ink=True),
        foot,
        scale=1.25,
    )


def finish():
    return [ground(random.Random(3), CREAM, GOLD, "#F0A92B"), finish_squares("#B49CF5")]


def generate():
    land = {
        "sand_1": sand(1, "#F8D58E", "#FDE5AE", "#E4B369", tuft),
        "sand_2": sand(2, "#F2C679", "#F9D997", "#DDA65C", tuft),
        "sand_3": sand(3, "#F6CD85", "#FCE0A4", "#E0AB62", flower),
        "road_1": road(4, "#B97756"),
        "road_2": road(5, "#B37051"),
        "rail": rail(),
        "chasm": chasm(),
        "finish": finish(),
    }
    save_rows("Desert", land, {"water_1": water(8, "#36B7E6"), "water_2": water(9, "#30AFE2")})


def warning_post(name, post, post_shade, stripe, marks=None):
    """A post with a striped board and a warning triangle, as every world marks a row's deadly edge; `marks` is
    what the triangle shows, an exclamation mark by default."""
    if marks is None:
        marks = [line("M0 -9 V1", INK, 3.8), dot(0, 7, 2.1, INK)]
    stripes = [path(f"M{x} 6 L{x + 8} -6 H{x + 15} L{x + 7} 6Z", stripe) for x in (-27, -12, 3, 18)]
    return group(
        name,
        ground_shadow(17, 6),
        lit(box(-4, -44, 8, 46, 3, post, ink=True), post_shade),
        group("board", inlaid(box(-19, -6, 38, 12, 2, CREAM, ink=True), stripes), at=(0, -17), turn=-6),
        group(
            "sign",
            path("M-3 -17 Q0 -21 3 -17 L17 8 Q18 12 14 12 H-14 Q-18 12 -17 8Z", GOLD, ink=True),
            marks,
            at=(0, -42),
        ),
        at=(0, 6),
        scale=1.15,
    )
