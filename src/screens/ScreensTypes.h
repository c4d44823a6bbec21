#pragma once

/// Makes the panel system and the screens known to templates.
void registerScreensTypes();
