/*
 * Lends pooled copies of effect templates and animators to parent objects and checks when each
 * copy comes back. The fixture writes small templates of its own and spawns a pool over their
 * folder; the tests then borrow copies and step time to either side of the moment at which a loan
 * should end. Loans go through static calls, so the pools must be spawned first.
 */
#include "run/pools/AnimatorPool.h"
#include "run/pools/GameParticlePool.h"
#include "support/ComponentTest.h"

namespace {

using engine::Object;
using engine::Vec3;

class PoolsTest : public ComponentTest {
protected:
    PoolsTest() {
        content.write("Test/Effects/Glow.xml", R"(<Object position="0 1 0"/>)");
        content.write("Test/Effects/Sparks.xml",
                      R"(<Object><ParticleSystem burst="3" duration="0.1" lifetime="0.5"/></Object>)");
        // Lies outside Test/Effects, the folder that the pool serves, so a request for it yields
        // null.
        content.write("Test/Stranger.xml", "<Object/>");
        glow = engine::loadTemplate("Test/Effects/Glow");
        pool = spawn(R"(<Object>
            <GameParticlePool folder="Test/Effects">
              <initSizePrefabs><Size prefab="@Test/Effects/Glow" initSize="2"/></initSizePrefabs>
            </GameParticlePool>
          </Object>)");
        make<AnimatorPool>();
        stepFrames(1);
    }

    Object* takeGlow() { return GameParticlePool::NextParticle(glow, &host); }

    Object& host = Object::create("Host");
    engine::Ref<Object> glow;
    engine::Ref<Object> pool;
};

TEST_F(PoolsTest, OnlyServedEffectsAreLentAndCopiesAreMadeOnlyWhenTheStockRunsOut) {
    EXPECT_EQ(GameParticlePool::NextParticle(engine::loadTemplate("Test/Stranger"), &host), nullptr);
    EXPECT_EQ(GameParticlePool::NextParticle(glow, nullptr), nullptr);

    takeGlow();
    takeGlow();
    // Both Glow copies of initSize are lent by now and the pool still has seven children, so the
    // next request has to add an eighth.
    EXPECT_EQ(pool->children().size(), 7U);
    EXPECT_EQ(takeGlow()->name(), "Glow");
    EXPECT_EQ(pool->children().size(), 8U);
}

TEST_F(PoolsTest, AnEffectGoesBackAtTheFirstLookAfterItsParticlesStopOrFiveSecondsPass) {
    // The pool looks every 0.95 s: the sparks stop at 0.6 s and the glow's five seconds end at 5.
    const Object* sparks = GameParticlePool::NextParticle(engine::loadTemplate("Test/Effects/Sparks"), &host);
    const Object* still = takeGlow();

    // Looks fall at 0.95 s and so on to 4.75 and 5.7, so the sparks go between 0.9 and 1 s and the
    // glow, too young at 4.75, between 5.6 and 5.8.
    stepSeconds(0.9);
    EXPECT_TRUE(sparks->isActive());
    stepSeconds(0.1);
    EXPECT_FALSE(sparks->isActive());
    stepSeconds(4.6);
    EXPECT_TRUE(still->isActive());
    stepSeconds(0.2);
    EXPECT_FALSE(still->isActive());
}

TEST_F(PoolsTest, NoEffectGoesBackWhileTheGameStandsStill) {
    const Object* still = takeGlow();
    engine::time::setScale(0);
    // Looks run on game time but the age of a loan on real time, so 8 s at scale 0 bring no look.
    stepSeconds(8);
    EXPECT_TRUE(still->isActive());

    // Its five real seconds are long over, so the next look ends it.
    engine::time::setScale(1);
    stepSeconds(0.9);
    EXPECT_TRUE(still->isActive());
    stepSeconds(0.1);
    EXPECT_FALSE(still->isActive());
}

TEST_F(PoolsTest, AnEffectFollowsItsParentUntilItsConditionHolds) {
    bool over = false;
    // With a condition the five-second limit does not apply: the loan outlives 6 s and ends within
    // a frame of the condition holding, without waiting for a look.
    const Object* effect = GameParticlePool::NextParticle(glow, &host, true, [&over] { return over; });
    host.setPosition({3, 4, 0});
    stepSeconds(6);
    EXPECT_TRUE(effect->isActive());
    EXPECT_THAT(effect->position(), IsAt(Vec3(3, 5, 0)));

    over = true;
    stepFrames(1);
    EXPECT_FALSE(effect->isActive());
}

TEST_F(PoolsTest, AnEarlierLoanNeverEndsALaterOneOfTheSameCopy) {
    Object* first = takeGlow();
    takeGlow();
    stepSeconds(4);
    GameParticlePool::ReturnParticleByPrefab(glow);
    GameParticlePool::ReturnParticle(first);

    // However the two calls above hand copies back, first may be in stock only once, or both of
    // these requests would get it.
    EXPECT_EQ(takeGlow(), first);
    EXPECT_NE(takeGlow(), first);
    // Now six seconds after the first loan but two after the second, so the old deadline must not
    // count.
    stepSeconds(2);
    EXPECT_TRUE(first->isActive());
    GameParticlePool::reset();
    EXPECT_FALSE(first->isActive());
}

TEST_F(PoolsTest, TheSweepReclaimsInactiveAnimatorsForOthers) {
    Object& other = Object::create("Other");
    Object* kept = AnimatorPool::NextAnimator(glow, other);
    Object* dropped = AnimatorPool::NextAnimator(glow, host);
    AnimatorPool::NextAnimator(glow, other)->destroyNow();
    host.setActive(false);
    stepFrames(3);

    EXPECT_TRUE(AnimatorPool::isLentTo(kept, other));
    EXPECT_EQ(AnimatorPool::NextAnimator(glow, other), dropped);
    EXPECT_FALSE(AnimatorPool::isLentTo(dropped, host));
    EXPECT_TRUE(dropped->isActive());
}

} // namespace
