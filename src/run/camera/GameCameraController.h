#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

/// Moves the run's camera: it drifts sideways after the player, and in the tutorial's first level it opens
/// with a flight from the finish down to the start. It also times the banner that names the level's goal.
class GameCameraController : public engine::Component {
public:
    static void describe(engine::Type<GameCameraController>& type);

    /// Also stops the terrain. Does nothing without a start tile.
    void reset();
    /// Parks the camera over the finish until the opening flight may begin.
    /// The opening flight is to be made again, as on a retry of the level: until it has ended, the player is
    /// held, or a hop made before it would leave the player held for good.
    void SetCamera() {
        isStartingScene = true;
        destinationReached = false;
    }
    void StartTransition() { startTransition = true; }
    void ToggleCamera(bool enable);

    /// Both delays count real seconds from now.
    void ShowGoalVFX(bool showSkip, float delayStartTime, float delayEndTime);
    void HideGoalVFX();

    void CameraFollowPosition(engine::Vec3 position);
    /// Where the camera is when nothing shakes it.
    engine::Vec3 GetCameraPos() const { return currentPosition; }
    /// While set, placing the camera is left to the shake.
    void SetShaking(bool value) { isShaking = value; }

    /// On this object or below it.
    engine::Ref<engine::Camera> gameCamera;
    engine::Vec3 destinationPosition{0};
    engine::Vec3 currentPosition{0};
    /// The opening flight is over.
    bool destinationReached = false;

private:
    void onCreate() override;
    void onFrame() override;

    void waitOverFinish();
    engine::Routine flyTo(engine::Vec3 target);
    void easeTowardsDestination();

    /// How far the camera may go to either side.
    float extent = 5;
    /// The shares of the remaining way that are covered each frame.
    float verticalSmoothness = 0.01f;
    float horizontalSmoothness = 0.025f;

    bool isShaking = false;
    bool isStartingScene = false;
    bool startTransition = false;
    bool isTransitioning = false;
    engine::Tween showFlagDelay;
    engine::Tween hideFlagDelay;
};
