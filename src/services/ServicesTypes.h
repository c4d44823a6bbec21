#pragma once

/// Makes the platform services' components known to templates.
void registerServicesTypes();
