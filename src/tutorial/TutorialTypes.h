#pragma once

/// Makes the components of the tutorials known to templates.
void registerTutorialTypes();
