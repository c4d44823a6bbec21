"""The prize wheel: two discs of eight segments, the frame with its bulbs, the pointer and the hub.

Interface art, so one unit is one canvas unit. The discs turn inside the frame, which stays still; the two sets of
lit bulbs take turns over the frame's unlit ones. All share the frame's extent, so lay them on one rectangle.
Segment borders lie on multiples of 45 degrees, so the middle of a segment is 22.5 degrees off a border.
"""

import math

from svg import CREAM, GOLD, INK, WHITE, dot, line, path, save

RADIUS = 400
RIM = 44
BULBS = 16
SEGMENTS = 8
VIEW = (-RADIUS - 8, -RADIUS - 8, 2 * RADIUS + 16, 2 * RADIUS + 16)

# Each segment in two tones, the brighter towards the middle of the wheel.
DISCS = {
    "free": [("#FFF6E3", "#F1E0C1"), ("#9FE3B4", "#4CC46E")],
    "premium": [("#FFE27A", "#F2B632"), ("#A58BFF", "#7A5AF0")],
}


def point(radius, degrees):
    """Where an angle, counted anticlockwise from the right as on screen, meets a circle."""
    return radius * math.cos(math.radians(degrees)), -radius * math.sin(math.radians(degrees))


def wedge(radius, start, end):
    (ax, ay), (bx, by) = point(radius, start), point(radius, end)
    return f"M0 0 L{ax:.1f} {ay:.1f} A{radius} {radius} 0 0 0 {bx:.1f} {by:.1f}Z"


def arc_path(radius, start, end):
    (ax, ay), (bx, by) = point(radius, start), point(radius, end)
    return f"M{ax:.1f} {ay:.1f} A{radius} {radius} 0 0 0 {bx:.1f} {by:.1f}"


def raw(data, fill, opacity=None):
    """A path with arcs, which the shape helpers do not follow; its reach is the wheel's."""
    shape = path("M0 0Z", fill, opacity=opacity)
    shape.attributes["d"] = data
    shape.reach = [(0, 0, RADIUS)]
    return shape


def disc(tones):
    inner = RADIUS - RIM
    shapes = [dot(0, 0, inner + 6, INK)]
    for index in range(SEGMENTS):
        outer_tone, inner_tone = tones[index % 2]
        start, end = index * 45, (index + 1) * 45
        shapes.append(raw(wedge(inner, start, end), inner_tone))
        shapes.append(raw(wedge(inner * 0.82, start, end), outer_tone))
    # Light from the upper left, shade at the lower right.
    shapes.append(raw(arc_path(inner - 26, 95, 175), "none"))
    shapes[-1].attributes |= {"stroke": WHITE, "stroke-width": 16, "opacity": 0.45}
    shapes.append(raw(arc_path(inner - 18, 275, 355), "none"))
    shapes[-1].attributes |= {"stroke": "#2B2050", "stroke-width": 14, "opacity": 0.15}
    for index in range(SEGMENTS):
        x, y = point(inner, index * 45)
        shapes.append(line(f"M0 0 L{x:.1f} {y:.1f}", INK, 5))
    return shapes


def frame():
    shapes = [dot(0, 0, RADIUS, INK), dot(0, 0, RADIUS - 6, "#5538BE"), dot(0, 0, RADIUS - RIM + 2, INK)]
    shapes.append(raw(arc_path(RADIUS - RIM / 2, 100, 170), "none"))
    shapes[-1].attributes |= {"stroke": "#8C73FF", "stroke-width": 10}
    for index in range(BULBS):
        x, y = point(RADIUS - RIM / 2, index * 360 / BULBS + 11.25)
        shapes.append(dot(x, y, 12, "#3B2C70", ink=True))
    return shapes


def bulbs(first):
    shapes = []
    for index in range(first, BULBS, 2):
        x, y = point(RADIUS - RIM / 2, index * 360 / BULBS + 11.25)
        shapes += [dot(x, y, 22, "#FFF0A3", opacity=0.35), dot(x, y, 12, GOLD, ink=True), dot(x - 3, y - 4, 4, WHITE)]
    return shapes


def hub():
    return [dot(0, 0, 66, INK), dot(0, 0, 60, "#E59A24"), dot(-4, -5, 52, GOLD), dot(-18, -22, 12, WHITE, opacity=0.6)]


def pointer():
    """Points down at the wheel from its pivot, which sits in the round top of the pointer."""
    return [
        path("M-46 0 C-46 -26 -26 -46 0 -46 C26 -46 46 -26 46 0 C46 26 20 52 0 96 C-20 52 -46 26 -46 0Z", GOLD, ink=True),
        line("M-30 -4 C-30 -20 -18 -32 -2 -32", WHITE, 8, opacity=0.5),
        dot(0, 0, 16, CREAM, ink=True),
    ]


def spin_icon():
    """A small wheel, for the segment that wins another spin."""
    shapes = [dot(0, 0, 46, INK)]
    for index in range(SEGMENTS):
        tone = ("#FFD447", "#7A5AF0")[index % 2]
        shapes.append(raw(wedge(40, index * 45, (index + 1) * 45), tone))
    shapes[0].reach = [(0, 0, 50)]
    shapes += [dot(0, 0, 12, CREAM, ink=True), path("M-14 -58 L14 -58 L0 -38Z", "#FF5C73", ink=True)]
    return shapes


def generate():
    for name, tones in DISCS.items():
        save(f"Wheel/{name}_disc", disc(tones), view=VIEW)
    save("Wheel/frame", frame(), view=VIEW)
    save("Wheel/bulbs_even", bulbs(0), view=VIEW)
    save("Wheel/bulbs_odd", bulbs(1), view=VIEW)
    save("Wheel/hub", hub())
    save("Wheel/pointer", pointer())
    save("Wheel/spin", spin_icon(), view=(-60, -62, 120, 120))
