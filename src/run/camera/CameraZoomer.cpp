/*
 * Tweens the camera's orthographic size and remembers the size to return to.
 */
#include "run/camera/CameraZoomer.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "run/control/GameplayControl.h"

using engine::Camera;

void CameraZoomer::registerSelf() {
    SingletonBehaviour::registerSelf();
    // The camera must sit on this same object, since its size is read straight away.
    cam = object().get<Camera>();
    originalZoom = cam->orthographicSize();
    if (const auto run = GameplayControl::instance()) {
        // Replaces the size read at registration with the one in force when the game starts.
        run->OnGameStarted.listen(whileAlive([this] { originalZoom = cam->orthographicSize(); }));
    }
}

void CameraZoomer::SetZoom(float size, float duration) {
    if (const auto self = instance()) {
        // Two live tweens would both write the size.
        self->zoom.kill();
        self->zoom = engine::tween::property(*self->cam, &Camera::orthographicSize,
                                             &Camera::setOrthographicSize, size, duration)
                         .ease(engine::Ease::InOutQuad);
    }
}

void CameraZoomer::ResetZoom(float duration) {
    if (const auto self = instance()) {
        SetZoom(self->originalZoom, duration);
    }
}
