/*
 * Compares parsed curves with values worked out by hand, then checks refused text and the editing
 * of keys. The cases cover smooth, flat, linear and stepped keys, explicit slopes and what happens
 * outside the first and last key.
 */
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

using engine::Curve;

TEST(Curve, TakesTheShapeThatItsTextAsksFor) {
    // Smooth end keys are level, so `0:0 1:1` gives 3t² - 2t³, or 0.15625 at 0.25. With explicit
    // slopes the third number applies on the way in and the fourth on the way out. A loop over 1
    // to 3 takes 3.5 back to 1.5.
    const struct {
        const char* text;
        float time;
        float expected;
    } cases[] = {
        {"", 0.5f, 0},
        {"2.5", 7, 2.5f},
        {"0:0 1:1", 0.25f, 0.15625f},
        {"0:0 1:1", -1, 0},
        {"0:0 1:1", 3, 1},
        {"0:0 1:1 2:2", 0.5f, 0.375f},
        {"flat 0:0 1:1 2:2", 0.5f, 0.5f},
        {"linear 0:0 2:1 3:5", 2.25f, 2},
        {"step 0:1 1:2 linear 2:3 4:5", 0.99f, 1},
        {"step 0:1 1:2 linear 2:3 4:5", 1, 2},
        {"step 0:1 1:2 linear 2:3 4:5", 2.5f, 3.5f},
        {"0:0:4 1:0:-4", 0.5f, 1},
        {"0:0:9:0 1:1:2:9", 0.5f, 0.25f},
        {"linear 1:0 3:1 loop", 3.5f, 0.25f},
        {"linear 1:0 3:1 loop", 0.5f, 0.75f},
        {"linear 1:0 3:1 pingpong", 3.5f, 0.75f},
        {"linear 1:0 3:1 pingpong", 0.5f, 0.25f},
        {"linear 1:0 3:1 after=loop", 0.5f, 0},
        {"linear 1:0 3:1 before=loop", 3.5f, 1},
    };
    for (const auto& [text, time, expected] : cases) {
        EXPECT_NEAR(Curve::parse(text)(time), expected, 1e-5) << text << " at " << time;
    }
}

TEST(Curve, SmoothKeysAreNeverOvershot) {
    const Curve curve = Curve::parse("0:0 0.05:1 0.9:1.1 1:1");
    for (int step = 0; step <= 100; ++step) {
        // The highest key is 1.1; the rest is room for rounding.
        EXPECT_LE(curve(static_cast<float>(step) / 100), 1.10001f);
    }
}

TEST(Curve, RefusesBadText) {
    for (const char* text :
         {"fast", "0:0 1", "0:0 0:1", "1:0 0:1", "0:x", "0:0:1:2:3", "0:nan", "0:0 after=up"}) {
        EXPECT_THROW(Curve::parse(text), std::invalid_argument) << text;
    }
}

TEST(Curve, KeepsEditedKeysInOrder) {
    Curve curve = Curve::easeInOut(0, 0, 1, 1);
    curve.addKey({0.5f, 3});
    // A second key at 0.5 replaces the first. Moving key 0 to time 2 puts it last, and index 3 is
    // then one past the end.
    curve.addKey({0.5f, 4});
    curve.moveKey(0, {2, 7});
    EXPECT_EQ(curve.keys(), (std::vector<engine::Keyframe>{{0.5f, 4}, {1, 1}, {2, 7}}));
    EXPECT_THROW(curve.removeKey(3), std::out_of_range);
}
