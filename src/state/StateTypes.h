#pragma once

/// Makes the components of game state, saves and time known to templates.
void registerStateTypes();
