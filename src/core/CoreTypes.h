#pragma once

/// Makes the core's components known to templates.
void registerCoreTypes();
