#pragma once

/// Makes the components of the backend client known to templates.
void registerBackendTypes();
