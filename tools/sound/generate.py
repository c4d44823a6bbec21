#!/usr/bin/python3
"""Renders the sound recipes into content/Audio. A file is written only if it decodes without faults."""

import argparse
import importlib
import pkgutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

# The packages of the section [tools] of packages.txt, NumPy and the Vorbis tools among them, come first.
subprocess.run([Path(__file__).resolve().parents[2] / "dev", "packages", "tools"], check=True)

import numpy as np

import measure
import recipes
from synth import RATE, decibels, fade, highpass, reseed, samples

AUDIO = Path(__file__).resolve().parents[2] / "content" / "Audio"
RAW_FORMAT = ["--raw", "--quiet"]
FULL_SCALE = 32767
# Leaves room for the overshoot that encoding adds.
CEILING = -2.5
TAIL_FLOOR = -50
# Seconds of quiet before a one-shot, since encoding smears a sharp attack backwards.
LEAD_IN = 0.005


def find_sounds():
    """Maps each lower-cased key, since the game ignores case, to its folder and sound."""
    sounds = {}
    for entry in pkgutil.iter_modules(recipes.__path__):
        module = importlib.import_module(f"recipes.{entry.name}")
        for sound in module.SOUNDS:
            if sound.key.lower() in sounds:
                sys.exit(f"{sound.key} has two recipes")
            sounds[sound.key.lower()] = module.FOLDER, sound
    return sounds


def tidy_one_shot(signal):
    """Removes the DC offset and the inaudible tail, which would keep one of the game's few sources busy."""
    margin = samples(0.2)
    signal = highpass(np.pad(signal, margin), 30)[margin - samples(LEAD_IN) :]
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * decibels(TAIL_FLOOR))
    return fade(signal[: audible[-1] + samples(0.01)], LEAD_IN, 0.01)


def master(sound):
    reseed(sound.key)
    signal = sound.render()
    channels = signal.reshape(len(signal), -1).T
    clip = np.stack([highpass(each, 30) if sound.loops else tidy_one_shot(each) for each in channels], axis=1)
    gain = min(sound.loudness - measure.loudness(clip, sound.loops), CEILING - measure.peak(clip))
    return clip * decibels(gain)


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def encode(clip, loops):
    channels = clip.shape[1]
    # In a steady mono loop no downbeat masks the coding error at the seam, so it gets more bits.
    quality = 7 if loops and channels == 1 else 3
    # oggenc picks a random serial number unless given one.
    options = ["--serial=1", f"--quality={quality}", f"--raw-rate={RATE}", f"--raw-chan={channels}"]
    return pipe(["oggenc", *RAW_FORMAT, *options, "-"], np.round(clip * FULL_SCALE).astype("<i2").tobytes())


def decode(ogg, channels):
    raw = pipe(["oggdec", *RAW_FORMAT, "--output=-", "-"], ogg)
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / FULL_SCALE


def generate(key):
    """Writes one sound, and answers its line of the report and whether it passed."""
    folder, sound = find_sounds()[key]
    clip = master(sound)
    ogg = encode(clip, sound.loops)
    heard = decode(ogg, clip.shape[1])
    faults = list(measure.faults(heard, sound.loops))
    if len(heard) != len(clip):
        faults.append("changed length in encoding")
    if not faults:
        (AUDIO / folder).mkdir(parents=True, exist_ok=True)
        (AUDIO / folder / f"{sound.key}.ogg").write_bytes(ogg)

    line = f"{folder + '/' + sound.key:42} {len(heard) / RATE:6.2f} s  peak {measure.peak(heard):5.1f}"
    line += f"  loudness {measure.loudness(heard, sound.loops):5.1f}"
    if sound.loops:
        line += f"  seam {measure.seam(heard):.2f}"
    return line + "".join(f"  FAILED: {fault}" for fault in faults), not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("keys", nargs="*", metavar="KEY", help="the sounds to render (default: all)")
    sounds = find_sounds()
    keys = [key.lower() for key in parser.parse_args().keys] or list(sounds)
    if unknown := [key for key in keys if key not in sounds]:
        parser.error(f"no recipe for {', '.join(unknown)}")

    failures = 0
    with ProcessPoolExecutor() as pool:
        for line, passed in pool.map(generate, keys):
            print(line)
            failures += not passed
    return f"{failures} of {len(keys)} sounds failed and were not written" if failures else 0


if __name__ == "__main__":
    sys.exit(main())
