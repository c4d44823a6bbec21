/*
 * Covers two separate shakes of the run's camera. CameraShake moves the whole rig away from the
 * position its controller gives, while CameraShaker moves only the camera below the rig. The tests
 * start a shake, step the game, measure the distance, and check that nothing of it remains
 * afterwards. The damping curve and the player's setting, kept in the preferences, are checked as
 * well.
 */
#include "run/camera/CameraShake.h"
#include "platform/Platform.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/GameCameraController.h"
#include "support/RunTest.h"

namespace {

class CameraShakeTest : public RunTest {
protected:
    static CameraShake& shaker() { return *CameraShake::instance(); }
    static engine::Object& rig() { return run().cameraController->object(); }
    /// How far the camera stands from where it belongs.
    static float offset() { return glm::distance(rig().position(), run().cameraController->GetCameraPos()); }
};

TEST_F(CameraShakeTest, TheOffsetSwellsAtFirstAndDiesAwayByTheEnd) {
    // Takes the time elapsed and the length of the shake. The factor starts above 1, passes 1 at
    // 0.9 of a 2-second shake, and is 0 at the end.
    EXPECT_NEAR(CameraShake::damping(0, 1), 1.3636f, 1e-4f);
    EXPECT_NEAR(CameraShake::damping(0.1f, 1), 1.2912f, 1e-4f);
    EXPECT_NEAR(CameraShake::damping(0.45f, 2), 1.2658f, 1e-4f);
    EXPECT_NEAR(CameraShake::damping(0.9f, 2), 1, 1e-4f);
    EXPECT_EQ(CameraShake::damping(2, 2), 0);
    // Beyond the end the factor stays at 0 and does not turn negative.
    EXPECT_EQ(CameraShake::damping(3, 2), 0);
}

TEST_F(CameraShakeTest, AShakeMovesTheCameraOffItsPlaceAndPutsItBack) {
    shaker().TriggerShakeParams(ShakeType::None);
    stepSeconds(0.1);
    EXPECT_FALSE(shaker().isShaking());

    shaker().TriggerShakeParams(ShakeType::Major);
    stepSeconds(0.1);
    ASSERT_TRUE(shaker().isShaking());
    EXPECT_GT(offset(), 0.01f);
    stepSeconds(1);
    EXPECT_FALSE(shaker().isShaking());
    EXPECT_LT(offset(), 1e-4f);
    EXPECT_EQ(rig().rotation().z, 0);

    shaker().shake(1, 5);
    stepSeconds(0.2);
    shaker().StopShake();
    // No frame is stepped after StopShake, so the call itself must put the rig back.
    EXPECT_LT(offset(), 1e-4f);
}

TEST_F(CameraShakeTest, ThePlayersSettingStopsShakesBeforeTheyStart) {
    ASSERT_TRUE(CameraShake::isShakeOn());
    CameraShake::toggleShake();
    // The fallback is 1, so reading 0 proves that the toggle stored a value.
    EXPECT_EQ(platform::preferences().getInt(CameraShake::shakePreference, 1), 0);
    shaker().TriggerShakeParams(ShakeType::Major);
    stepSeconds(0.1);
    EXPECT_FALSE(shaker().isShaking());
    EXPECT_LT(offset(), 1e-4f);

    CameraShake::toggleShake();
    EXPECT_TRUE(CameraShake::isShakeOn());
}

TEST_F(CameraShakeTest, AJoltShakesTheCameraOnTheRigAndLeavesTheRigWithThePlayer) {
    const engine::Object& camera = *rig().findChild("Camera");
    // Lets the rig come to rest first, so that its own movement is not taken for the jolt.
    stepSeconds(3);
    // The first tile lies to the left on the slant, and the view with it.
    const float settled = rig().position().x;
    ASSERT_LT(settled, -2);
    CameraShaker::ShakeCamera({0.05f, 0.05f}, 0.3f);
    float furthest = 0;
    // A shaking camera can pass close to its centre in a single frame, so the largest distance
    // over ten frames is kept.
    for (int frame = 0; frame < 10; ++frame) {
        stepFrames(1);
        furthest = std::max(furthest, glm::length(camera.localPosition()));
    }
    EXPECT_GT(furthest, 0.005f);
    EXPECT_NEAR(rig().position().x, settled, 0.05f);
    stepSeconds(0.5);
    // Compared exactly: the camera must return to zero, not just come near it.
    EXPECT_EQ(camera.localPosition(), engine::Vec3(0));
    EXPECT_NEAR(rig().position().x, settled, 0.05f);
}

} // namespace
