/*
 * Compares the sine table with the real functions and measures how often a thrown die succeeds.
 */
#include "core/math/MathfE.h"
#include "core/math/SinCosLUT.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(SinCosLUT, StaysWithinOneStepOfTheRealCurves) {
    for (float theta = -20; theta < 20; theta += 0.37f) {
        EXPECT_NEAR(SinCosLUT::Sine(theta), std::sin(theta), 0.0045) << theta;
        EXPECT_NEAR(SinCosLUT::Cosine(theta), std::cos(theta), 0.0045) << theta;
    }
    EXPECT_FLOAT_EQ(SinCosLUT::Sine(-1.5707964f), -1);
    // Huge, infinite and undefined angles must still give a value within the range of a sine.
    for (const float wild : {-1e30f, -INFINITY, INFINITY, NAN}) {
        EXPECT_LE(std::abs(SinCosLUT::Sine(wild)), 1) << wild;
    }
}

TEST(MathfE, DiceSucceedOneTimeInTenMoreThanTheirChance) {
    engine::random::seed(1);
    const auto successesIn1000 = [](int chance) {
        int successes = 0;
        for (int thrown = 0; thrown < 1000; ++thrown) {
            successes += MathfE::ThrowDice(chance);
        }
        return successes;
    };
    EXPECT_EQ(successesIn1000(0), 0);
    // A chance of 1 succeeds two times in ten, hence 200. The margin is about three and a half
    // standard deviations.
    EXPECT_NEAR(successesIn1000(1), 200, 45);
    EXPECT_EQ(successesIn1000(9), 1000);
    EXPECT_EQ(successesIn1000(11), 0);
}
