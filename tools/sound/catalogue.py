"""What a recipe module declares about each of its sounds."""

from dataclasses import dataclass
from typing import Callable

# Steps of loudness, in dB as `measure.loudness` reads them. The more often a sound plays, the lower it sits.
LOUD = -15
NORMAL = -18
SOFT = -22
FAINT = -25
MUSIC = -26
AMBIENCE = -34


@dataclass(frozen=True)
class Sound:
    """`render()` answers the signal at any volume; the generator brings it to `loudness`."""

    key: str
    loudness: float
    render: Callable
    loops: bool = False
