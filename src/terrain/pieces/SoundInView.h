#pragma once

#include "engine/render/Camera.h"
#include "presentation/sound/SoundController.h"

/// Lets a piece's animation play sounds, but only while the piece is level with the view. The rows that wait
/// above the screen animate too, and must not be heard.
class SoundInView : public engine::Component {
public:
    static void describe(engine::Type<SoundInView>& type) {
        type.method("playInView", &SoundInView::playInView);
    }

    void playInView(std::string_view key) {
        const engine::Camera* camera = engine::Camera::main();
        const float height = camera ? camera->worldToViewport(object().position()).y : -1;
        if (height >= 0 && height <= 1) {
            SoundController::playSoundEvent(key, &object());
        }
    }
};
