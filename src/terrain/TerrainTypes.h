#pragma once

/// Makes the terrain's components known to templates.
void registerTerrainTypes();
