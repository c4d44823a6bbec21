/*
 * Checks which of several singleton instances is served and how a typed pool prepares, hands out
 * and takes back its copies.
 */
#include "core/objects/SingletonBehaviour.h"
#include "core/objects/TypedObjectPool.h"
#include "support/ComponentTest.h"

namespace {

struct Lighthouse : SingletonBehaviour<Lighthouse> {};
struct Tile : engine::Component {};

using SingletonTest = ComponentTest;
using TypedObjectPoolTest = ComponentTest;

TEST_F(SingletonTest, TheFirstInstanceServesUntilItIsDestroyed) {
    EXPECT_FALSE(Lighthouse::instance());
    Lighthouse& first = make<Lighthouse>();
    Lighthouse& second = make<Lighthouse>();
    // Being inactive does not cost the first instance its place; only its destruction lets the
    // second one take over.
    first.object().setActive(false);
    EXPECT_EQ(Lighthouse::instance().get(), &first);
    first.object().destroyNow();
    EXPECT_EQ(Lighthouse::instance().get(), &second);
}

TEST_F(TypedObjectPoolTest, ReusesTheLastPreparedCopyFirstAndPlacesOnlyNewOnes) {
    Tile& original = make<Tile>();
    TypedObjectPool<Tile> pool(original, 2, true);
    EXPECT_FALSE(original.object().isActive());
    // Count covers the copies in use, not the two that wait prepared.
    EXPECT_EQ(pool.Count(), 0);

    EXPECT_EQ(pool.nextItem()->object().name(), "Tile1");
    // A prepared copy stays where it is and ignores the position; only the third copy, made on
    // demand, is placed at it. Callers that need a position each time must set it themselves.
    EXPECT_THAT(pool.nextItemWithPosition({1, 2, 3})->object().position(), IsAt(engine::Vec3(0)));
    EXPECT_THAT(pool.nextItemWithPosition({1, 2, 3})->object().position(), IsAt(engine::Vec3(1, 2, 3)));
    EXPECT_TRUE(pool[2]->object().isActive());

    const engine::Ref<Tile> returned = pool[1];
    pool.returnToPool(returned);
    EXPECT_FALSE(returned->object().isActive());
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(pool.nextItem().get(), returned.get());
}

TEST_F(TypedObjectPoolTest, NeverHandsOutADestroyedCopy) {
    TypedObjectPool<Tile> pool(make<Tile>());
    const engine::Ref<Tile> waiting = pool.nextItem();
    pool.nextItem()->object().destroyNow();
    pool.reset();
    // This copy is destroyed after reset has taken it back, so the pool must notice that its
    // waiting copy is dead. The new one is named "Tile2", as the numbers of destroyed copies are
    // not used again.
    waiting->object().destroyNow();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.nextItem()->object().name(), "Tile2");
}

} // namespace
