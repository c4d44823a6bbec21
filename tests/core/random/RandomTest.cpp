/*
 * Pins the exact output of the seeded generator and of what is built on it: ranges, text seeds,
 * points, colours and list shuffles. A changed number here means that a stored seed no longer
 * reproduces the same results. The last tests cover the shared generators, which are independent
 * of each other and give way to the engine's random numbers once cleared.
 */
#include "core/collections/ListExtensions.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using RandomTest = ServicesTest;

TEST(PRNG, ASeedAlwaysGivesTheSameOutputs) {
    PRNG generator(false, 1);
    EXPECT_EQ(generator.Next(), 10781847739248173418u);
    for (int skipped = 0; skipped < 998; ++skipped) {
        generator.Next();
    }
    // This is the thousandth output: one before the loop, 998 skipped in it, and this one.
    EXPECT_EQ(generator.Next(), 8869239429415411359u);

    generator.setSeed(1);
    for (const int expected : {15, 10, 19, 16, 14, 18}) {
        EXPECT_EQ(generator.Range(10, 20), expected);
    }
    EXPECT_EQ(PRNG(false, 0).Next(), PRNG(false, 4).Next());
}

TEST(PRNG, ATextSeedIsItsSignExtendedHash) {
    EXPECT_EQ(PRNG::hashOf(""), 371857150);
    EXPECT_EQ(PRNG::hashOf("é😀"), 923813316);
    EXPECT_EQ(PRNG::hashOf("20270104"), -1522933400);
    // The hash of this text is a negative 32-bit number, so the test also covers its widening to a
    // 64-bit seed.
    EXPECT_EQ(PRNG(false, "20270104").Next(), 15642060509257941247u);
}

TEST(PRNG, DrawsPointsAndColours) {
    PRNG generator(false, 7);
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_LE(glm::length(generator.insideUnitSphere()), 1);
        EXPECT_NEAR(glm::length(generator.onUnitSphere()), 1, 1e-5);
    }
    // Equal limits leave nothing to chance. A hue of 0.25 lies halfway between yellow and green,
    // which gives half red and full green, and the brightness of 2 is not clamped.
    EXPECT_EQ(generator.ColorHSV(0.25f, 0.25f, 1, 1, 2, 2, 0.5f, 0.5f), (engine::Color{1, 2, 0, 0.5f}));
    EXPECT_EQ(PRNG(false).onUnitSphere(), engine::Vec3(0)) << "unseeded";
}

TEST_F(RandomTest, ASeededShuffleIgnoresEveryOtherSource) {
    struct OtherRandom : SharedRandom<OtherRandom> {};
    OrvelRandom::Init(1);
    OtherRandom::Init(2);
    OtherRandom::value();
    std::vector list{0, 1, 2, 3, 4, 5};
    ListExtensions::Shuffle(std::vector{9});
    EXPECT_EQ(ListExtensions::PickRandom(std::vector<int>()), 0);
    ListExtensions::Shuffle(list);
    EXPECT_THAT(list, ElementsAre(1, 4, 2, 5, 0, 3));
}

TEST_F(RandomTest, WithoutAGeneratorTheEngineDraws) {
    OrvelRandom::Init("day");
    OrvelRandom::Clear();
    engine::random::seed(5);
    const float drawn = OrvelRandom::value();
    // Seeding the engine again replays its first number, which must equal the one drawn through
    // OrvelRandom.
    engine::random::seed(5);
    EXPECT_EQ(drawn, engine::random::value());
}
