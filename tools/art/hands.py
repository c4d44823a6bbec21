"""The friendly hand that shows a standing player how to move, and the marks that go with its gestures.

The hand points up with its index finger; its pivot is the middle of the picture and the fingertip lies 40 units
above it. Everything shares one extent, so that the parts can be laid on one rectangle and animated apart.
"""

from svg import GOLD, INK, WHITE, box, group, line, lit, oval, path, save

SKIN = ("#F9CBA2", "#E9A97E")
NAIL = "#FFE6D2"
CUFF = ("#7A5AF0", "#5538BE")
VIEW = (-48, -66, 96, 132)
FINGERTIP = (-2, -40)

SILHOUETTE = (
    "M-8 -33 C-8 -42 4 -42 4 -33 L4 -11 C7 -15 14 -14 15 -9 C19 -12 25 -9 24 -3 C28 -3 30 3 27 8"
    " C26 17 22 25 15 28 L-11 28 C-18 25 -22 18 -22 10 L-22 0 C-22 -5 -18 -8 -14 -6 L-8 -4Z"
)
THUMB = "M-22 2 C-15 0 -7 2 -3 7 C-1 10 -4 13 -8 12 C-13 11 -18 10 -22 11Z"


def hand():
    creases = [line("M15 -9 Q15 -3 13 1", INK, 1.6), line("M24 -3 Q23 2 21 5", INK, 1.6)]
    shine = line("M-5 -30 L-5 -16", WHITE, 2.4, opacity=0.5)
    cuff = lit(box(-15, 25, 30, 13, 4, CUFF[0], ink=True), CUFF[1], box(-11, 28, 22, 3, 1.5, WHITE, opacity=0.35))
    return [
        lit(path(SILHOUETTE, SKIN[0], ink=True), SKIN[1], creases, shine, depth=(2.5, 2)),
        oval(-2, -35, 3, 3.4, NAIL),
        lit(path(THUMB, SKIN[0], ink=True), SKIN[1], depth=(1.5, 1.5)),
        cuff,
    ]


def circle(radius):
    k = radius * 0.5523
    return (
        f"M{-radius} 0 C{-radius} {-k} {-k} {-radius} 0 {-radius} C{k} {-radius} {radius} {-k} {radius} 0"
        f" C{radius} {k} {k} {radius} 0 {radius} C{-k} {radius} {-radius} {k} {-radius} 0Z"
    )


def ripple():
    """Two rings round the fingertip, white within a dark edge, to grow and fade as the finger lands."""
    rings = [line(circle(radius), WHITE, width, ink=True) for radius, width in ((13, 3.2), (22, 2.4))]
    return group("ripple", rings, at=FINGERTIP)


def arrows():
    """A gold arrow both ways under the hand, along which it swipes."""
    data = "M-34 0 L-22 -10 L-22 -4 L22 -4 L22 -10 L34 0 L22 10 L22 4 L-22 4 L-22 10Z"
    return group("arrows", lit(path(data, GOLD, ink=True), "#E59A24", depth=(1.5, 1.5)), at=(0, 40))


def generate():
    folder = "Interface/Hands"
    save(f"{folder}/hand", hand(), view=VIEW)
    save(f"{folder}/ripple", ripple(), view=VIEW)
    save(f"{folder}/arrows", arrows(), view=VIEW)
