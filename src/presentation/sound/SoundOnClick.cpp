/*
 * Passes clicks on to the sound controller, with a button's state as an extra gate in one of the
 * two classes.
 */
#include "presentation/sound/SoundOnClick.h"

#include "core/logging/ZDebug.h"
#include "engine/ui/Button.h"
#include "presentation/sound/SoundController.h"

void SoundOnClick::playSound() {
    SoundController::playSoundEventWithHaptic(soundKey);
}

void SoundOnClickButton::onFirstFrame() {
    myButton = object().get<engine::Button>();
    if (!myButton) {
        ZDebug::LogError("[SoundOnClickButton] Could not find a Button component on GameObject named '{}'",
                         object().name());
        setEnabled(false);
    }
}

void SoundOnClickButton::onPointerClick(const engine::PointerEvent&) {
    // The state is read at each click, so a button that is switched off later falls silent and one
    // switched on again is heard.
    if (myButton && myButton->isInteractable()) {
        playSound();
    }
}
