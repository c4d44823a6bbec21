#pragma once

/// Makes the run's components known to templates.
void registerRunTypes();
