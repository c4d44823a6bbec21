/*
 * Checks a pool of two copies through its whole cycle of handing out, running dry, recycling and
 * expiring. The scene is spawned from markup with the settings of each test filled in, together
 * with a second pooler that has no copies of its own and draws on the first.
 */
#include "core/objects/AmazingPooler.h"

#include "support/ComponentTest.h"

using engine::Object;
using engine::Ref;

namespace {

struct AmazingPoolerTest : ComponentTest {
    /// Two copies, and a pool that borrows them and is created first.
    AmazingPooler& makePool(std::string_view settings) {
        Object& root = spawn(fmt::format(R"(<Object>
          <Object name="Borrower"><AmazingPooler SharedPool="Pool"/></Object>
          <Object name="Pool"><AmazingPooler SpawnableObject="Puff" PoolSize="2" {}/></Object>
          <Object name="Puff" active="false"><Body/></Object>
        </Object>)",
                                         settings));
        borrower = root.findChild("Borrower")->get<AmazingPooler>();
        return *root.findChild("Pool")->get<AmazingPooler>();
    }

    Ref<AmazingPooler> borrower;
    Object& point = spawn(R"(<Object position="1 2 0"/>)");
};

TEST_F(AmazingPoolerTest, ADryPoolWarnsAndGivesNothing) {
    AmazingPooler& pool = makePool(R"(ShowExcessionWarnings="true" PositionOffsets="0 1 0"
                                      ApplyForceOnSpawn="true" Force="2 3" ForceMode="Impulse")");
    const Ref<Object> first = pool.CallObject(point);
    EXPECT_EQ(first->name(), "[POOLED]_Puff_0");
    // The spawn point at (1, 2, 0) plus the offset (0, 1, 0).
    EXPECT_THAT(first->position(), IsAt(engine::Vec3(1, 3, 0)));
    EXPECT_THAT(first->get<engine::Body>()->velocity, IsAt(engine::Vec2(2, 3)));

    // This uses up the second copy, so the next call finds the pool dry, gets an empty reference
    // and causes the single warning.
    pool.CallObject(1);
    EXPECT_FALSE(pool.CallObject(point));
    EXPECT_EQ(logs.takeWarnings().size(), 1);
}

TEST_F(AmazingPoolerTest, ARecycledCopyLivesItsWholeLifeAgain) {
    AmazingPooler& pool = makePool(R"(RecycleOldObjects="true" LifeTime="1")");
    const Ref<Object> first = pool.CallObject(point);
    pool.CallObject(50);
    stepSeconds(0.5);
    EXPECT_EQ(pool.CallObject(point).get(), first.get());
    // The first copy was reused at 0.5 s, so its life now ends at 1.5 s. It is still active at 1.4
    // s, past its original end at 1.0 s, and gone at 1.6 s.
    stepSeconds(0.9);
    EXPECT_TRUE(first->isActive());
    stepSeconds(0.2);
    EXPECT_FALSE(first->isActive());
}

TEST_F(AmazingPoolerTest, ABorrowerSharesTheCopiesAndTheirLifetime) {
    AmazingPooler& pool = makePool(R"(LifeTime="1")");
    // The borrower is created ahead of the pool it names, so a frame passes before it is used.
    stepFrames(1);
    pool.CallObject(point);
    const Ref<Object> borrowed = borrower->CallObject(point);
    // The pool has already handed out copy 0, so the borrower gets copy 1. It also expires after
    // the pool's LifeTime, which the borrower itself never sets.
    EXPECT_EQ(borrowed->name(), "[POOLED]_Puff_1");
    stepSeconds(1.1);
    EXPECT_FALSE(borrowed->isActive());
}

} // namespace
