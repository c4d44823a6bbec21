/*
 * Checks the wrapping by itself, and then that each stepped frame hands the wrapped real time to
 * the shaders.
 */
#include "run/camera/GlobalShaderTimeController.h"
#include "support/RunTest.h"

namespace {

using GlobalShaderTimeTest = RunTest;

TEST_F(GlobalShaderTimeTest, TheShadersClockFollowsRealTimeEachFrameAndWrapsAtAHundredSeconds) {
    // 230.5 loses two full hundreds and leaves 30.5. Exactly 100 gives 0, so the upper end is
    // never reached.
    EXPECT_FLOAT_EQ(GlobalShaderTimeController::wrapped(230.5), 30.5f);
    EXPECT_FLOAT_EQ(GlobalShaderTimeController::wrapped(99.75), 99.75f);
    EXPECT_FLOAT_EQ(GlobalShaderTimeController::wrapped(100), 0);
    EXPECT_FLOAT_EQ(GlobalShaderTimeController::wrapped(0), 0);

    for (int frame = 0; frame < 3; ++frame) {
        stepFrames(1);
        const auto expected = static_cast<float>(std::fmod(engine::time::realNow(), 100));
        // Keeps a global left at zero from passing the comparison below.
        EXPECT_GT(expected, 0);
        EXPECT_FLOAT_EQ(engine::ShaderGlobals::get("_GlobalTime"), expected);
    }
}

} // namespace
