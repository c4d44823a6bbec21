/*
 * Moves an object carrying a trail frame by frame and checks the box and point count the trail
 * reports.
 */
#include "engine/particles/Trail.h"

#include "support/EngineTest.h"

using namespace engine;

using TrailTest = EngineTest;

TEST_F(TrailTest, CoversTheRecentWayAndFadesOnceItStopsEmitting) {
    Object& comet = spawn(R"(<Object><Trail lifetime="0.09" width="2" widthOverLife="1"/></Object>)");
    Trail& trail = *comet.get<Trail>();
    for (int x = 1; x <= 20; ++x) {
        comet.setLocalPosition({x, 0, 0});
        stepFrames(1);
    }
    // 0.09 seconds is 5.4 frames, so the points from 15 to 20 remain, widened by half the width of
    // 2.
    EXPECT_EQ(trail.bounds(), (Box{{14, -1}, {21, 1}}));

    trail.setEmitting(false);
    comet.setLocalPosition({99, 0, 0});
    stepFrames(2);
    // Two frames on, 15 and 16 have expired, and 99 was never added.
    EXPECT_EQ(trail.bounds(), (Box{{16, -1}, {21, 1}}));
    stepFrames(4);
    EXPECT_EQ(trail.pointCount(), 0);
}

TEST_F(TrailTest, DoesNotStreakFromWhereItWasPooled) {
    Object& comet = spawn(R"(<Object><Trail width="2"/></Object>)");
    stepFrames(2);
    comet.setActive(false);
    comet.setLocalPosition({50, 0, 0});
    comet.setActive(true);
    stepFrames(1);
    EXPECT_EQ(comet.get<Trail>()->bounds(), (Box{{49, -1}, {51, 1}}));
}
