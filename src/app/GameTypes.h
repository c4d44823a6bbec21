#pragma once

/// Makes the components and assets of every subsystem known to templates.
void registerGameTypes();
