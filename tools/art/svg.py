"""Shapes that know their own extent, and a writer that turns them into an indented sprite file.

Paths use the absolute commands M, L, H, V, Q, C and Z only.
"""

import itertools
import math
import re
from dataclasses import dataclass, field, replace
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "content" / "Art"

INK = "#2B2050"
INK_WIDTH = 2.2
WHITE = "#FFFFFF"
CREAM = "#FFF6E3"
GOLD = "#FFD447"
SHADOW = "#5A2A4A"


@dataclass
class Node:
    """One element. `reach` lists circles (x, y, radius) that together cover it."""

    tag: str
    attributes: dict
    reach: list = field(default_factory=list)
    children: list = field(default_factory=list)
    edge: "Node" = None  # The shape that "use" elements and clipped groups below this one refer to.
    clipped: bool = False
    gradient: "Node" = None
    mirrors: bool = False
    light_shift: tuple = None


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def flatten(items):
    for item in items:
        if isinstance(item, Node):
            yield item
        elif item:
            yield from flatten(item)


def curve_point(controls, t):
    while len(controls) > 1:
        pairs = zip(controls, controls[1:])
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in pairs]
    return controls[0]


def path_points(data):
    points = []
    for command, text in re.findall(r"([MLHVQC])([^A-Z]*)", data):
        values = [float(value) for value in text.split()]
        if command == "H":
            points.append((values[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], values[0]))
        elif command in "ML":
            points.append(tuple(values))
        else:
            controls = [points[-1], *zip(values[::2], values[1::2])]
            points += [curve_point(controls, step / 8) for step in range(1, 9)]
    return points


def tidy(data):
    return re.sub(r"-?\d*\.\d+(e-\d+)?", lambda match: number(round(float(match[0]), 1)), data)


def filled(tag, geometry, points, fill, ink, opacity):
    attributes = {**geometry, "fill": fill, "opacity": opacity}
    if ink:
        attributes |= {"stroke": INK, "stroke-width": INK_WIDTH}
    node = Node(tag, attributes, [(x, y, INK_WIDTH / 2 if ink else 0) for x, y in points])
    if isinstance(fill, Node):
        node.gradient = fill
    return node


def path(data, fill, ink=False, opacity=None):
    data = tidy(data)
    return filled("path", {"d": data}, path_points(data), fill, ink, opacity)


def oval(x, y, rx, ry, fill, ink=False, opacity=None):
    rim = [(x + rx * math.cos(i * math.pi / 12), y + ry * math.sin(i * math.pi / 12)) for i in range(24)]
    if rx == ry:
        return filled("circle", {"cx": x, "cy": y, "r": rx}, rim, fill, ink, opacity)
    return filled("ellipse", {"cx": x, "cy": y, "rx": rx, "ry": ry}, rim, fill, ink, opacity)


def dot(x, y, radius, fill, ink=False, opacity=None):
    return oval(x, y, radius, radius, fill, ink, opacity)


def box(x, y, width, height, radius, fill, ink=False, opacity=None):
    geometry = {"x": x, "y": y, "width": width, "height": height, "rx": radius or None}
    corners = list(itertools.product((x, x + width), (y, y + height)))
    return filled("rect", geometry, corners, fill, ink, opacity)


def line(data, colour, width, ink=False, opacity=None):
    if ink:
        return [line(data, INK, width + 2 * INK_WIDTH), line(data, colour, width)]
    data = tidy(data)
    attributes = {"d": data, "fill": "none", "stroke": colour, "stroke-width": width, "opacity": opacity}
    return Node("path", attributes, [(x, y, width / 2) for x, y in path_points(data)])


def fade(kind, *stops):
    """A fill that runs "down", "across" or "out" through (offset, colour, opacity) stops."""
    nodes = [Node("stop", {"offset": at, "stop-color": colour, "stop-opacity": a}) for at, colour, a in stops]
    direction = {"x2": 0, "y2": 1} if kind == "down" else {}
    return Node("radialGradient" if kind == "out" else "linearGradient", direction, children=nodes)


def group(name, *children, at=(0, 0), turn=0, scale=1, opacity=None):
    """Scales, then turns, then moves its children. A scale of (-1, 1) mirrors them."""
    nodes = list(flatten(children))
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = []
    if at != (0, 0):
        steps.append(f"translate({number(at[0])} {number(at[1])})")
    if turn:
        steps.append(f"rotate({number(turn)})")
    if scale != 1:
        steps.append(f"scale({number(sx)} {number(sy)})")
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    reach = [
        (at[0] + x * sx * cos - y * sy * sin, at[1] + x * sx * sin + y * sy * cos, r * max(abs(sx), abs(sy)))
        for node in nodes
        for x, y, r in node.reach
    ]
    attributes = {"class": name, "transform": " ".join(steps) or None, "opacity": opacity}
    return Node("g", attributes, reach, nodes, mirrors=sx < 0)


def stood(stretch, *children):
    """Draws `children` `stretch` times as tall about their foot at y = 0. A low piece that blocks its tile is
    drawn so: it must stand out of the ground's scatter, and show over a member who waits in the row in front."""
    return group("stood", children, scale=(1, stretch)) if stretch != 1 else list(flatten(children))


def mirror(*children):
    return group("mirrored", children, scale=(-1, 1))


def pair(*children):
    return [mirror(children), children]


def inlaid(shape, *details):
    """The shape with details that are cut off at its edge and lie under its outline."""
    geometry = dict(shape.attributes)
    fill = geometry.pop("fill")
    stroke = {key: geometry.pop(key) for key in ("stroke", "stroke-width") if key in geometry}
    body = Node("g", {}, children=[Node("use", {"fill": fill}), *flatten(details)], clipped=True)
    outline = [Node("use", {"fill": "none", **stroke})] if stroke else []
    return Node("g", {}, shape.reach, [body, *outline], edge=Node(shape.tag, geometry))


def lit(shape, shade, *details, depth=(3.5, 3)):
    """Like `inlaid`, with a crescent of shade at the lower right, also when the sprite is mirrored."""
    bright = Node("use", {"fill": shape.attributes["fill"]}, light_shift=depth)
    return inlaid(replace(shape, attributes={**shape.attributes, "fill": shade}), bright, details)


def glow(x, y, radius, colour, strength=0.55):
    """A soft light round a point, for what shines or catches the sun."""
    return dot(x, y, radius, fade("out", (0, colour, strength), (0.45, colour, strength * 0.45), (1, colour, 0)))


def ground_shadow(rx, ry, x=3, y=1):
    return oval(x, y, rx, ry, SHADOW, opacity=0.25)


def star(radius, inner, points=5):
    """Path data of a star with one point straight up."""
    corners = []
    for i in range(2 * points):
        angle, distance = i * math.pi / points, inner if i % 2 else radius
        corners.append(f"{distance * math.sin(angle):.1f} {-distance * math.cos(angle):.1f}")
    return "M" + " L".join(corners) + "Z"


def named(node, name):
    return replace(node, attributes={"id": name, **node.attributes})


def markup(node, depth, ids, mirrored=False, edge=None):
    attributes, lines, indent = dict(node.attributes), [], "  " * depth
    children = node.children
    if node.gradient:
        name = f"fade{next(ids)}"
        lines += markup(named(node.gradient, name), depth, ids)
        attributes["fill"] = f"url(#{name})"
    if node.edge:
        edge = f"edge{next(ids)}"
        children = [Node("clipPath", {"id": f"{edge}-clip"}, children=[named(node.edge, edge)]), *children]
    if node.clipped:
        attributes["clip-path"] = f"url(#{edge}-clip)"
    if node.tag == "use":
        attributes = {"href": f"#{edge}", **attributes}
    if node.light_shift:
        dx, dy = node.light_shift
        attributes["transform"] = f"translate({number(dx if mirrored else -dx)} {number(-dy)})"
    text = "".join(f' {key}="{number(value)}"' for key, value in attributes.items() if value is not None)
    if not children:
        return lines + [f"{indent}<{node.tag}{text}/>"]
    lines.append(f"{indent}<{node.tag}{text}>")
    for child in children:
        lines += markup(child, depth + 1, ids, mirrored != node.mirrors, edge)
    return lines + [f"{indent}</{node.tag}>"]


def extent(*shapes):
    """The viewBox that holds all the shapes, with a unit to spare for smoothing."""
    reach = [circle for node in flatten(shapes) for circle in node.reach]
    left = math.floor(min(x - r for x, _, r in reach)) - 1
    top = math.floor(min(y - r for _, y, r in reach)) - 1
    right = math.ceil(max(x + r for x, _, r in reach)) + 1
    bottom = math.ceil(max(y + r for _, y, r in reach)) + 1
    return left, top, right - left, bottom - top


def save(name, *shapes, view=None, borders=None, note="Generated by tools/art/generate.py."):
    nodes, ids = list(flatten(shapes)), itertools.count(1)
    view_box = " ".join(f"{value:.8g}" for value in view or extent(nodes))
    sliced = f' data-slice="{" ".join(map(str, borders))}"' if borders else ""
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}"{sliced}',
        '     stroke-linecap="round" stroke-linejoin="round">',
        f"  <!-- {note} -->",
        *(text for node in nodes for text in markup(node, 1, ids)),
        "</svg>",
    ]
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(lines) + "\n")


def save_set(folder, sprites):
    """Saves sprites that replace one another with one extent, so that none jumps in a fitted frame."""
    view = extent(sprites.values())
    for name, sprite in sprites.items():
        save(f"{folder}/{name}", sprite, view=view)


def save_frames(folder, name, draw, count):
    """Saves `name_1` to `name_N`, drawn from frame 0 on, in one extent."""
    save_set(folder, {f"{name}_{i + 1}": draw(i) for i in range(count)})
