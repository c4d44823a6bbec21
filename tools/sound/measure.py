"""Measurements of a clip: an array with one row for each sample and one column for each channel."""

import numpy as np

from synth import filtered, samples

PEAK_LIMIT = -1
OFFSET_LIMIT = 0.002
EDGE_LIMIT = 0.01
SEAM_LIMIT = 1.5


def peak(clip):
    return 20 * np.log10(np.abs(clip).max())


def loudness(clip, loops):
    """RMS in dB, weighted as the ear hears: of a whole loop, or of a one-shot's loudest 0.15 s."""

    def ear(f):
        return f**2 / (f**2 + 80**2) * (1 + 0.58 * f**2 / (f**2 + 1700**2))

    power = np.mean([filtered(channel, ear) ** 2 for channel in clip.T], axis=0)
    if loops:
        return 10 * np.log10(power.mean())
    window = samples(0.15)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def seam(clip):
    """The kink where a loop's ends meet, over the sharpest within 20 ms. A click is well above 1."""
    reach = samples(0.02)
    kinks = np.abs(np.diff(np.concatenate([clip[-reach:], clip[:reach]]), n=2, axis=0)).max(axis=1)
    joint = [reach - 2, reach - 1]
    inaudible = 0.001
    return kinks[joint].max() / max(np.delete(kinks, joint).max(), inaudible)


def faults(clip, loops):
    """Yields each reason not to ship a clip."""
    if not peak(clip) < PEAK_LIMIT:
        yield f"peaks at {peak(clip):.1f} dBFS"
    if np.abs(clip.mean(axis=0)).max() > OFFSET_LIMIT:
        yield "has a DC offset"
    if loops and seam(clip) > SEAM_LIMIT:
        yield "clicks at the loop point"
    if not loops and np.abs(clip[[0, -1]]).max() > EDGE_LIMIT:
        yield "starts or ends with a click"
