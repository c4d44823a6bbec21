#pragma once

/// Makes the components and data assets of sound, text and animation known to templates.
void registerPresentationTypes();
