"""The faces and lips of the interface's buttons, in every colour.

A button is two pictures, so that its face can sink onto its lip. Only the lip has an outline along the bottom.
"""

from svg import INK, WHITE, box, dot, oval, path, save

COLOURS = {
    "violet": ("#7A5AF0", "#5538BE"),
    "green": ("#4CC46E", "#2C9560"),
    "gold": ("#FFD447", "#E59A24"),
    "red": ("#FF5C73", "#C53A58"),
    "teal": ("#22B8A6", "#148C85"),
}

OUTLINE = 6
CORNER = 48
SIDE = 160
SQUARE = (0, 0, SIDE, SIDE)
BORDERS = (68, 64, 68, 54)


def square_face(colour):
    waist, far = SIDE - CORNER, SIDE - OUTLINE
    return [
        box(0, 0, SIDE, waist, CORNER, INK),
        box(0, CORNER, SIDE, waist - CORNER, 0, INK),
        box(OUTLINE, OUTLINE, far - OUTLINE, far - OUTLINE, CORNER - OUTLINE, colour),
        box(24, 16, SIDE - 48, 40, 20, WHITE, opacity=0.3),
    ]


def square_lip(colour):
    inner = SIDE - 2 * OUTLINE
    return [box(0, 0, SIDE, SIDE, CORNER, INK), box(OUTLINE, OUTLINE, inner, inner, CORNER - OUTLINE, colour)]


def round_face(colour):
    return [
        path("M0 80 C0 35.8 35.8 0 80 0 C124.2 0 160 35.8 160 80 V94 H0Z", INK),
        dot(80, 80, 80 - OUTLINE, colour),
        oval(80, 38, 44, 22, WHITE, opacity=0.3),
    ]


def round_lip(colour):
    return [dot(80, 80, 80, INK), dot(80, 80, 80 - OUTLINE, colour)]


# The colours that the interface has buttons of, in each shape.
SQUARE_COLOURS = ("violet", "green", "gold", "red")
ROUND_COLOURS = ("violet", "green", "teal")


def generate():
    folder = "Interface/Buttons"
    for name in SQUARE_COLOURS:
        face, lip = COLOURS[name]
        save(f"{folder}/{name}_face", square_face(face), view=SQUARE, borders=BORDERS)
        save(f"{folder}/{name}_lip", square_lip(lip), view=SQUARE, borders=BORDERS)
    for name in ROUND_COLOURS:
        face, lip = COLOURS[name]
        save(f"{folder}/{name}_round_face", round_face(face), view=SQUARE)
        save(f"{folder}/{name}_round_lip", round_lip(lip), view=SQUARE)
