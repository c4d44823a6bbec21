"""The storm's cloud banks, which repeat sideways."""

import random

from svg import box, dot, group, line, save

WIDTH, DEPTH = 840, 240


def billows(seed, count):
    rng, step = random.Random(seed), WIDTH // count
    row = []
    for i in range(count):
        radius = round(step * rng.uniform(0.6, 0.82))
        row.append((i * step - WIDTH // 2 + rng.randint(-10, 10), radius - rng.randint(0, 34), radius))
    copies = [(x + shift, y, radius) for shift in (-WIDTH, 0, WIDTH) for x, y, radius in row]
    return [(x, y, radius) for x, y, radius in copies if abs(x) < WIDTH / 2 + radius]


def curl(x, y, radius, colour):
    spiral = line("M-34 0 C-30 -40 20 -40 20 -12 C20 6 -8 4 -4 -12", colour, 4, opacity=0.55)
    return group("curl", spiral, at=(x, y), scale=radius / 66)


def cloud_bank(seed, count, fill, rim, opacity=None):
    puffs = billows(seed, count)
    return group(
        "bank",
        group("rims", [dot(x, y, radius, rim) for x, y, radius in puffs]),
        group("billows", [dot(x + 3, y + 8, radius - 1, fill) for x, y, radius in puffs]),
        box(-WIDTH // 2, 50, WIDTH, DEPTH - 50, 0, fill),
        group("curls", [curl(x, y, radius, rim) for x, y, radius in puffs if radius % 2]),
        opacity=opacity,
    )


def generate():
    banks = {
        "bank_back": cloud_bank(2, 10, "#9470CC", "#C3A6EE", opacity=0.7),
        "bank_middle": cloud_bank(5, 8, "#6247A8", "#8A6BD2"),
        "bank_front": cloud_bank(9, 7, "#3B2C70", "#58439A"),
    }
    for name, bank in banks.items():
        save(f"Storm/{name}", bank, view=(-WIDTH // 2, -36, WIDTH, DEPTH + 36))
