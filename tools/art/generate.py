#!/usr/bin/env python3
"""Rewrites the generated sprites under content/Art. See docs/art.md."""

import sys

sys.dont_write_bytecode = True

import badges
import beetles
import buttons
import cave
import cavecreatures
import cavemovers
import characters
import enemies
import future
import hands
import hub
import mapbackdrop
import mapnodes
import mapscenery
import mountain
import mountaincreatures
import mountainmovers
import packs
import rafts
import rows
import sea
import sealife
import snow
import snowcreatures
import snowmovers
import storm
import wheel

if __name__ == "__main__":
    for module in (
        badges,
        beetles,
        buttons,
        cave,
        cavecreatures,
        cavemovers,
        characters,
        enemies,
        future,
        hands,
        hub,
        mapscenery,
        mapnodes,
        mapbackdrop,
        mountain,
        mountaincreatures,
        mountainmovers,
        packs,
        rafts,
        rows,
        sea,
        sealife,
        snow,
        snowcreatures,
        snowmovers,
        storm,
        wheel,
    ):
        module.generate()
