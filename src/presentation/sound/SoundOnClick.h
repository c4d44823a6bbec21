#pragma once

#include "engine/ui/Handlers.h"
#include "presentation/sound/SoundEventPlayer.h"

namespace engine {
class Button;
}

/// Plays its key once, with its haptic, when its object is clicked.
class SoundOnClick : public SoundEventPlayer, public engine::ClickHandler {
public:
    void playSound() override;
    void onPointerClick(const engine::PointerEvent&) override { playSound(); }
};

/// Marks a click sound as the interface's ordinary one.
class SoundOnClickUIDefault : public SoundOnClick {};

/// Plays its key when the button on its object is clicked, unless that button is not interactable.
class SoundOnClickButton : public SoundEventPlayer, public engine::ClickHandler {
public:
    void onPointerClick(const engine::PointerEvent&) override;

private:
    void onFirstFrame() override;

    engine::Ref<engine::Button> myButton;
};
