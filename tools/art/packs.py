"""The timed offer packs: each a gift box for its slot on the map, and a picture for its offer screen.

Interface art, so one unit is one canvas unit. The icons are 160 across with their pivot in the middle; the offer
pictures share one extent, 520 by 300.
"""

from svg import GOLD, WHITE, box, dot, group, line, oval, path, save, save_set, star

# Box, its shade, and the ribbon.
PACKS = {
    "timed_pack_733": ("#36B7E6", "#1F86B8", "#FFD447"),
    "timed_pack_3690": ("#FF7A9A", "#D2456B", "#FFF0A3"),
}


def gift(body, shade, ribbon):
    return [
        oval(4, 66, 62, 10, "#2B2050", opacity=0.25),
        box(-56, -6, 112, 70, 14, shade, ink=True),
        box(-56, -6, 104, 62, 14, body),
        box(-64, -34, 128, 34, 12, body, ink=True),
        box(-58, -30, 60, 12, 6, WHITE, opacity=0.35),
        box(-11, -34, 22, 98, 4, ribbon, ink=True),
        path("M0 -34 C-18 -62 -52 -62 -44 -44 C-38 -32 -14 -34 0 -34Z", ribbon, ink=True),
        path("M0 -34 C18 -62 52 -62 44 -44 C38 -32 14 -34 0 -34Z", ribbon, ink=True),
        dot(0, -34, 9, ribbon, ink=True),
    ]


def sparkle(x, y, size):
    return group("sparkle", path(star(size, size * 0.35, 4), WHITE, opacity=0.9), at=(x, y))


def icon(body, shade, ribbon):
    return [dot(0, 0, 78, "#FFF6E3", opacity=0.25), gift(body, shade, ribbon), sparkle(52, -52, 14), sparkle(-58, 30, 9)]


def rays(colour):
    beams = []
    for turn in range(0, 360, 30):
        beams.append(group("beam", path("M0 0 L-34 -240 L34 -240Z", colour, opacity=0.35), turn=turn))
    return group("rays", beams, at=(0, 40))


def heap():
    """Crystals, stars and tickets spilling round the box."""
    crystal = path("M0 -26 L20 -8 L0 26 L-20 -8Z", "#36B7E6", ink=True)
    shine = path("M0 -20 L8 -8 L0 -2 L-10 -8Z", "#DDF9FF")
    gem = [crystal, shine]
    coin = path(star(22, 10), GOLD, ink=True)
    ticket = [box(-24, -15, 48, 30, 6, "#FF7A9A", ink=True), line("M-10 -15 V15", WHITE, 3, opacity=0.6)]
    return [
        group("gem", gem, at=(-150, 96), turn=-14),
        group("gem", gem, at=(-112, 118), turn=10, scale=0.8),
        group("gem", gem, at=(150, 92), turn=18),
        group("star", coin, at=(-180, 40), turn=-10),
        group("star", coin, at=(118, 124), turn=14, scale=0.9),
        group("ticket", ticket, at=(186, 50), turn=20),
        group("ticket", ticket, at=(-74, 136), turn=-8, scale=0.85),
    ]


def offer(body, shade, ribbon, with_heap):
    return [
        rays(GOLD),
        group("box", gift(body, shade, ribbon), at=(0, 40), scale=1.7),
        heap() if with_heap else [],
        sparkle(-200, -80, 18),
        sparkle(190, -96, 22),
        sparkle(120, -150, 12),
    ]


def generate():
    for name, (body, shade, ribbon) in PACKS.items():
        save(f"Packs/{name}_icon", icon(body, shade, ribbon), view=(-80, -80, 160, 160))
    save_set(
        "Packs",
        {
            f"{name}_offer": offer(body, shade, ribbon, name == "timed_pack_733")
            for name, (body, shade, ribbon) in PACKS.items()
        },
    )
