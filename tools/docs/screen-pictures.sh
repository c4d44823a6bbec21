#!/bin/sh
# Draws docs/pictures/screens.png, the README's first picture: the world map, a level's information and the team,
# as a player sees them at the snow, and docs/pictures/worlds.png, the six pictures of world-pictures.sh side by side.
# Run from the top folder after ./dev build and tools/docs/world-pictures.sh. Needs ImageMagick's montage.
set -eu
top=$(pwd)
"$top/dev" packages tools
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# The campaign up to the snow, played as a player would, leaves a save with four worlds behind it.
sed '/^# The snow/q' "$top/tests/play/campaign/whole.play" >campaign.play
sed -i 's|include \([a-z.]\)|include '"$top"'/tests/play/campaign/\1|' campaign.play
"$top/build/bin/orvel-play" --data-dir data campaign.play >/dev/null
cat >screens.play <<'END'
until panel UI/WorldSelectPanel 5
# The game tells of its offers once a player has got this far.
until object Next 5
wait 1
tap Card/Next
wait 2
shot map.png
tap "snowlevel01/Open/Play"
until panel UI/ObjectivesPanelDemo 3
wait 1
shot level.png
tap Back
until panel UI/WorldSelectPanel 3
wait 1
tap Tabs/Team
until panel UI/CharSelectPanelTEST 3
wait 1
shot team.png
END
"$top/build/bin/orvel-play" --size 360x640 --data-dir data screens.play
montage map.png level.png team.png -tile 3x1 -geometry +6+0 -background '#3B2C70' "$top/docs/pictures/screens.png"
cd "$top/docs/pictures"
montage future.png desert.png sea.png cave.png snow.png mountain.png -tile 6x1 -geometry +4+0 -background '#3B2C70' \
    worlds.png
