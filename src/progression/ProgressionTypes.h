#pragma once

/// Makes the components of the wallet and the rewards known to templates.
void registerProgressionTypes();
