#pragma once

/// Makes the components and data assets of the interface framework known to templates.
void registerUIFrameworkTypes();
