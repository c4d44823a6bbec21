#!/bin/sh
# Draws docs/pictures/<world>.png: a busy moment of one level of each world, nine seconds into a run that the
# autoplayer plays. Run from the top folder after ./dev build.
set -eu
top=$(pwd)
"$top/dev" packages tools
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for pair in future:futurelevel03 desert:desertlevel04 sea:sealevel04 cave:cavelevel04 snow:snowlevel05 \
    mountain:mountainlevel04; do
    world=${pair%%:*}
    level=${pair#*:}
    printf 'seed 2\nlevel %s\nautoplay 9\nshot %s.png\n' "$level" "$world" >"$scratch/$world.play"
    (cd "$scratch" && "$top/build/bin/orvel-play" --size 270x480 --data-dir "data-$world" "$world.play")
    cp "$scratch/$world.png" "$top/docs/pictures/$world.png"
done
