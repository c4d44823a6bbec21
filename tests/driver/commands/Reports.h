#pragma once

#include "driver/commands/Commands.h"

namespace play {

/// Takes the name of a report from the line and answers its items.
std::vector<std::string> takeReport(Call& call);

} // namespace play
