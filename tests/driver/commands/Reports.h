#pragma once

#include "driver/commands/Commands.h"

namespace play {

/// Takes the name of a report from the line and answers its items.
std::vector<std::string> takeReport(Call& call);

/// The reminders that the game has left on the device, the soonest first: local time, icon and text.
std::vector<std::string> pendingReminders();

} // namespace play
