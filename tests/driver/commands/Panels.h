#pragma once

#include "driver/commands/Commands.h"

namespace play {

/// `show UI/NAME [KEY=VALUE…]`: opens the panel and waits until it has moved in.
void showPanel(Call& call);
/// `hide UI/NAME`: moves the panel out and waits until it has gone.
void hidePanel(Call& call);

} // namespace play
