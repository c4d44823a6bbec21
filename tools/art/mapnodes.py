"""The world map's buttons and marks: level nodes, world emblems and their gates, the player's pin and
the path.

A node or emblem is two pictures with one extent, a face that sinks onto its lip, like the interface's
buttons.
"""

from mapscenery import (
    BEACH,
    COAL,
    CORAL,
    GRANITE,
    ICE,
    MINT,
    MOSS,
    PINE,
    PINK,
    PLUM,
    SEA,
    SLATE,
    SNOW,
    SUNSET,
    TEAL,
    cactus,
    crystal,
    mesa,
    palm,
    pine,
    shadow,
)
from svg import (
    GOLD,
    INK,
    WHITE,
    box,
    dot,
    fade,
    glow,
    group,
    inlaid,
    line,
    lit,
    oval,
    path,
    save,
)

OUTLINE = 6
NODE_WIDTH, NODE_HEIGHT, NODE_LIP = 168, 122, 18
NODE_VIEW = (-NODE_WIDTH / 2, -(NODE_HEIGHT + NODE_LIP) / 2, NODE_WIDTH, NODE_HEIGHT + NODE_LIP)

NODE_COLOURS = {
    "done": ("#3CC48A", "#218C68", "#7DE3B0"),
    "current": ("#FFD447", "#E59A24", "#FFF0A8"),
    "locked": ("#B7AFD8", "#8A80B6", "#D6D0EC"),
}


def outlined_slab(top, fill):
    """A node's rounded slab with its outline drawn as a rim of ink, from `top` down."""
    left, radius = NODE_VIEW[0], 46
    inner = (NODE_WIDTH - 2 * OUTLINE, NODE_HEIGHT - 2 * OUTLINE, radius - OUTLINE)
    return [
        box(left, top, NODE_WIDTH, NODE_HEIGHT, radius, INK),
        box(left + OUTLINE, top + OUTLINE, *inner, fill),
    ]


def node_face(face, shine):
    left, top = NODE_VIEW[:2]
    return [
        outlined_slab(top, face),
        box(left + 26, top + 14, NODE_WIDTH - 52, 30, 15, shine, opacity=0.55),
        box(left + 40, top + 18, 26, 10, 5, WHITE, opacity=0.7),
    ]


def node_lip(lip):
    return outlined_slab(NODE_VIEW[1] + NODE_LIP, lip)


def padlock():
    bow = "M-17 -4 V-16 C-17 -40 17 -40 17 -16 V-4"
    body = lit(box(-25, -10, 50, 40, 11, "#F4F0FF"), "#CFC6EC", depth=(0, 5))
    return [
        line(bow, "#6F6690", 10),
        line("M-17 -10 V-16 C-17 -30 -10 -33 -4 -34", "#9C93C6", 3),
        body,
        dot(0, 5, 6, "#6F6690"),
        box(-3, 7, 6, 13, 3, "#6F6690"),
    ]


def mark():
    """One grade of difficulty: a small flame."""
    flame = "M0 -20 Q14 -8 11 4 Q8 13 0 13 Q-8 13 -11 4 Q-13 -6 -4 -12 Q-3 -5 0 -4 Q2 -12 0 -20Z"
    return [
        path(flame, "#FF7A45", ink=True),
        path("M0 -1 Q6 4 4 8 Q2 11 0 11 Q-3 11 -4 8 Q-5 4 0 -1Z", GOLD),
    ]


def tag():
    """The base of the best score under a node: a dark pill with a nub that points up at it."""
    return [
        path("M-10 -26 L0 -35 L10 -26Z", INK, opacity=0.82),
        box(-88, -26, 176, 52, 26, INK, opacity=0.82),
    ]


def pin():
    """What the player's figure stands on over the current level."""
    return [
        oval(0, 6, 44, 15, INK, opacity=0.25),
        path("M-10 12 L0 30 L10 12Z", INK),
        path("M-6 12 L0 24 L6 12Z", "#E59A24"),
        oval(0, 4, 40, 15, INK),
        oval(0, 4, 35, 11, "#E59A24"),
        oval(0, 1, 35, 10, GOLD),
        oval(-12, -2, 12, 3.5, WHITE, opacity=0.6),
    ]


def node_glow():
    light = fade("out", (0, "#FFFDF0", 1), (0.38, "#FFF1A8", 0.85), (0.7, GOLD, 0.35), (1, GOLD, 0))
    return [dot(0, 0, 170, light)]


# Path pieces: stamp the verges along the whole path first, then the road, then the dots.

PATHS = {
    "Future": ("#E4ECFB", "#A9B8E0", "#FF8CC4"),
    "Desert": ("#FEF1CF", "#EDC987", "#E0AE66"),
    "Sea": ("#FFF8EA", "#F0D7A8", "#F29A7E"),
    "Cave": ("#B893BE", "#4B2A53", "#6FF5DD"),
    "Snow": ("#DDF1FC", "#A9D3EE", "#7CB6DE"),
    "Mountain": ("#EBD5A5", "#A88758", "#B98C55"),
}
ROAD_RADIUS, VERGE_RADIUS = 46, 54


def road_pieces(road, verge, dot_colour):
    return {
        "verge": [dot(0, 0, VERGE_RADIUS, verge)],
        "road": [dot(0, 0, ROAD_RADIUS, road)],
        "dot": [oval(0, 0, 8, 6.5, dot_colour), oval(-2, -2, 3, 2, WHITE, opacity=0.35)],
    }


# The emblems of the worlds, which are their buttons, and the gates that stand where each world begins.

EMBLEM_RADIUS = 80


def emblem_face(backdrop, *motif):
    disc = dot(0, 0, EMBLEM_RADIUS - OUTLINE, backdrop[0])
    return [
        dot(0, -8, EMBLEM_RADIUS, INK),
        dot(0, 0, EMBLEM_RADIUS, INK),
        group("picture", inlaid(disc, motif), at=(0, -8)),
        oval(-22, -52, 30, 12, WHITE, opacity=0.3),
    ]


def emblem_lip(colour):
    return [dot(0, 8, EMBLEM_RADIUS, INK), dot(0, 8, EMBLEM_RADIUS - OUTLINE, colour)]


def future_motif():
    return [
        box(-90, -90, 180, 180, 0, "#3E4B82"),
        dot(40, -34, 18, PINK[1]),
        glow(40, -34, 44, PINK[1], 0.5),
        group(
            "dome",
            [
                path("M-50 20 Q-50 -34 0 -34 Q50 -34 50 20Z", MINT[1]),
                line("M-30 0 Q-28 -22 -6 -26", MINT[0], 6),
            ],
        ),
        box(-90, 16, 180, 80, 0, SLATE[1]),
        box(-90, 30, 180, 10, 0, PINK[2]),
        box(-90, 46, 180, 50, 0, SLATE[2]),
    ]


def desert_motif():
    return [
        box(-90, -90, 180, 180, 0, "#8EDCF5"),
        dot(-34, -36, 20, "#FFE680"),
        path("M-90 6 Q-40 -18 10 0 T90 -4 V90 H-90Z", "#EDB068"),
        group("mesa", mesa(), at=(44, 20), scale=1.1),
        path("M-90 30 Q-20 12 40 26 T90 30 V90 H-90Z", "#F8D58E"),
        group("cactus", cactus(), at=(-26, 52), scale=1.05),
    ]


def sea_motif():
    return [
        box(-90, -90, 180, 180, 0, "#9FE9F2"),
        path("M-90 0 Q-45 -12 0 0 T90 0 V90 H-90Z", SEA[2]),
        line("M-60 14 Q-50 8 -40 14 M10 24 Q20 18 30 24", SEA[0], 4),
        path("M-20 40 Q30 20 90 34 V90 H-20Z", BEACH[1]),
        group("palm", palm(1.8, 60), at=(34, 46), scale=1.05),
    ]


def cave_motif():
    return [
        box(-90, -90, 180, 180, 0, COAL[2]),
        path("M-90 -90 H90 V-20 Q40 -60 0 -56 Q-40 -60 -90 -16Z", COAL[3]),
        box(-90, 30, 180, 60, 0, PLUM[2]),
        group("crystal", crystal(1.5), at=(0, 44)),
    ]


def snow_motif():
    return [
        box(-90, -90, 180, 180, 0, "#CDEBFA"),
        path("M-90 10 Q-40 -30 0 -6 Q40 -34 90 4 V90 H-90Z", ICE[1]),
        path("M-90 36 Q-20 14 40 30 T90 30 V90 H-90Z", SNOW[0]),
        group("pine", pine(0.95), at=(-10, 52)),
        group("flake", [line("M0 -12 V12 M-10 -6 L10 6 M-10 6 L10 -6", WHITE, 4)], at=(44, -38)),
    ]


def mountain_motif():
    return [
        box(-90, -90, 180, 180, 0, SUNSET[1]),
        box(-90, -90, 180, 60, 0, SUNSET[2], opacity=0.6),
        dot(40, -10, 22, SUNSET[0]),
        path("M-90 40 L-30 -44 L0 -14 L24 -36 L90 40Z", GRANITE[2]),
        path("M-30 -44 L-16 -24 L-26 -20 L-36 -26Z M24 -36 L34 -24 L22 -22Z", SNOW[0]),
        path("M-90 40 L-30 -44 L-40 40Z", GRANITE[1]),
        path("M-90 30 Q-30 16 20 30 T90 28 V90 H-90Z", MOSS[1]),
        path("M-90 52 Q-10 40 90 52 V90 H-90Z", MOSS[2]),
    ]


EMBLEMS = {
    "Future": (future_motif, SLATE[2]),
    "Desert": (desert_motif, "#C9794C"),
    "Sea": (sea_motif, SEA[3]),
    "Cave": (cave_motif, PLUM[3]),
    "Snow": (snow_motif, ICE[3]),
    "Mountain": (mountain_motif, "#D06A3A"),
}


def locked_emblem():
    return [
        dot(0, -8, EMBLEM_RADIUS, INK),
        dot(0, 0, EMBLEM_RADIUS, INK),
        dot(0, -8, EMBLEM_RADIUS - OUTLINE, NODE_COLOURS["locked"][0]),
        oval(-22, -52, 30, 12, WHITE, opacity=0.3),
        group("lock", padlock(), at=(0, -6), scale=1.4),
    ]


def arch(post, beam, pennants, finial=None):
    """Two posts and a beam across the path, hung with pennants; the emblem sits on the middle of the beam."""

    def upright(x):
        body = lit(box(x - 19, -184, 38, 186, 12, post[0]), post[1], depth=(7, 0))
        cap = lit(box(x - 27, -204, 54, 26, 10, post[0]), post[2], depth=(4, 5))
        foot = lit(box(x - 27, -18, 54, 22, 9, post[0]), post[2], depth=(4, 5))
        return [shadow(36, 9, x + 5, 2), body, foot, cap, finial and group("finial", finial(), at=(x, -204))]

    rope = "M-150 -178 Q0 -96 150 -178"
    flags = []
    for i in range(1, 10):
        if i == 5:
            continue
        t = i / 10
        x = (1 - t) ** 2 * -150 + t * t * 150
        y = (1 - t) ** 2 * -178 + 2 * t * (1 - t) * -96 + t * t * -178
        flags.append(path(f"M{x - 12} {y - 2} L{x + 12} {y - 2} L{x} {y + 24}Z", pennants[i % len(pennants)]))
    return [
        upright(-170),
        upright(170),
        line(rope, "#6E5A60", 3),
        flags,
        lit(box(-196, -214, 392, 24, 11, beam[0]), beam[1], depth=(0, 6)),
    ]


def orb():
    return [glow(0, -12, 34, PINK[1], 0.6), dot(0, -12, 10, PINK[1]), dot(-3, -15, 3.5, PINK[0])]


def shard():
    return [
        glow(0, -18, 34, TEAL[1], 0.5),
        path("M-8 0 L-5 -22 L0 -34 L5 -22 L8 0Z", TEAL[1]),
        path("M0 -34 L5 -22 L8 0 H0Z", TEAL[2]),
    ]


def snowcap():
    return [path("M-30 4 Q-30 -12 0 -14 Q30 -12 30 4 Q20 10 14 2 Q4 10 -6 2 Q-16 10 -30 4Z", SNOW[0])]


def pennant():
    return [line("M0 0 V-40", "#7A5038", 3), path("M1 -40 L26 -33 L1 -26Z", SUNSET[3])]


def shell_top():
    return [oval(0, -6, 14, 8, CORAL[0]), line("M-6 -2 L-8 -10 M0 -2 V-12 M6 -2 L8 -10", CORAL[2], 2)]


def sun_top():
    return [dot(0, -12, 11, GOLD), dot(-3, -15, 4, "#FFF0A8")]


ARCHES = {
    "Future": ((SLATE[0], SLATE[2], SLATE[3]), (PINK[1], PINK[3]), (MINT[1], PINK[1]), orb),
    "Desert": (
        ("#F0AE7C", "#CE7B52", "#A65A45"),
        ("#C48A52", "#96603A"),
        ("#F4504C", GOLD, "#36B7E6"),
        sun_top,
    ),
    "Sea": (("#E2C49A", "#B98F62", "#96603A"), ("#C48A52", "#96603A"), (CORAL[1], SEA[2], WHITE), shell_top),
    "Cave": ((COAL[0], COAL[2], COAL[3]), (COAL[0], COAL[3]), (TEAL[1], PLUM[0]), shard),
    "Snow": ((ICE[1], ICE[2], ICE[3]), (ICE[0], ICE[3]), (PINE[1], "#F4504C", WHITE), snowcap),
    "Mountain": (
        (GRANITE[0], GRANITE[2], GRANITE[3]),
        ("#A87450", "#7A5038"),
        (SUNSET[3], MOSS[1], SUNSET[1]),
        pennant,
    ),
}


def generate():
    for state, (face, lip, shine) in NODE_COLOURS.items():
        save(f"Map/Nodes/{state}_face", node_face(face, shine), view=NODE_VIEW)
        save(f"Map/Nodes/{state}_lip", node_lip(lip), view=NODE_VIEW)
    save("Map/Nodes/padlock", padlock())
    save("Map/Nodes/mark", mark())
    save("Map/Nodes/tag", tag(), view=(-90, -36, 180, 64))
    save("Map/Nodes/glow", node_glow(), view=(-170, -170, 340, 340))
    save("Map/Marker/pin", pin())
    for world, colours in PATHS.items():
        for name, piece in road_pieces(*colours).items():
            save(f"Map/Path/{world}/{name}", piece)
    view = (-EMBLEM_RADIUS - 1, -EMBLEM_RADIUS - 9, 2 * EMBLEM_RADIUS + 2, 2 * EMBLEM_RADIUS + 18)
    for world, (motif, lip) in EMBLEMS.items():
        save(f"Map/Gates/{world}/emblem", emblem_face(("#FFFFFF",), motif()), view=view)
        save(f"Map/Gates/{world}/lip", emblem_lip(lip), view=view)
        save(f"Map/Gates/{world}/arch", arch(*ARCHES[world]))
    save("Map/Gates/locked", locked_emblem(), view=view)
