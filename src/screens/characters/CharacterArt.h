#pragma once

#include "engine/base/Color.h"
#include "engine/render/Art.h"
#include "run/roster/PlayerCharacter.h"

#include <vector>

/// The face that the character screens show: the character's portrait, or the defeated one of a character
/// without lives. A character without portraits shows its pose towards the viewer, or its "death" pose.
engine::Art portraitOf(const PlayerCharacter& character, bool fallen = false);

/// The colour of a character's card: one of `tints` by the character's place in the roster, so that it keeps
/// its colour on every screen. White without tints.
engine::Color tintOf(const PlayerCharacter& character, const std::vector<engine::Color>& tints);
