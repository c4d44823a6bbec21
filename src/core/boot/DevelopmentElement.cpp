/*
 * Switches its object off at creation outside development builds.
 */
#include "core/boot/DevelopmentElement.h"

#include "core/boot/BuildKind.h"

void DevelopmentElement::onCreate() {
    if (!isDevelopmentBuild()) {
        object().setActive(false);
    }
}
