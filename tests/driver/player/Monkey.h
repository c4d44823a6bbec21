#pragma once

namespace play {

class Playthrough;

/// Taps, drags, swipes, presses keys, types and waits at random. The same seed gives the same actions.
void letMonkeyPlay(Playthrough& game, int actions);

} // namespace play
