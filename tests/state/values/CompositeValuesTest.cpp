/*
 * Tests the three value types that pack several values into one string of the player's store: a
 * hash of key and value pairs, a list read in order, and a set of bits. The hash and the list stay
 * in memory until save() and are then written as comma-separated text, while the flags write
 * through on every change.
 */
#include "state/values/GameStateFlags.h"
#include "state/values/GameStateHash.h"
#include "state/values/GameStateList.h"
#include "support/GameStateTest.h"

namespace {

using State = GameStateController;
using CompositeValuesTest = GameStateTest;

enum class Land { Desert, Sea };

TEST_F(CompositeValuesTest, AHashKeepsItsOrderAndReusesVacatedSlots) {
    GameStateHash level("level");
    level.setValueForKey("unlocked", true);
    level.setValueForKey("highscore", 120);
    level.setValueForKey("time", 2.5f);
    level.setValueForKey("name", "dunes");
    EXPECT_FALSE(State::playerKeyExists("level"));
    level.save();
    EXPECT_EQ(State::playerStringForKey("level"), "unlocked,True,highscore,120,time,2.5,name,dunes");

    level.removeKey("unlocked");
    level.removeKey("time");
    level.setValueForKey("land", Land::Sea);
    // The key keeps its place when its value changes, and the number is beyond 32 bits. land takes
    // the slot of time, the one freed last, and so comes after highscore.
    level.setValueForKey("highscore", 5'000'000'000);
    level.save();
    EXPECT_EQ(State::playerStringForKey("level"), "highscore,5000000000,land,Sea,name,dunes");
}

TEST_F(CompositeValuesTest, AHashLoadsLeniently) {
    State::setPlayerStringForKey("record", "a,1,a,2,A,x,done,True,odd");
    const GameStateHash record("record");
    // The entries are a, A and done: the second a replaces the first, keys differ by case, and odd
    // has no value and is dropped.
    EXPECT_EQ(record.stateCount(), 3);
    EXPECT_EQ(record.intForKey("a", 7), 2);
    EXPECT_EQ(record.intForKey("A", 7), 7);
    EXPECT_TRUE(record.boolForKey("done"));
    EXPECT_TRUE(record.boolForKey("odd", true));
}

TEST_F(CompositeValuesTest, AListReadsBackInOrderAndDefaultsWhatIsMissing) {
    GameStateList written("row", true);
    EXPECT_THAT(logs.takeErrors(), testing::ElementsAre("[GameStateList] Data doesn't exist for key: 'row'"));
    written.pushState(5);
    written.pushState("x");
    written.pushState(nullptr);
    written.pushFloatState(2.5f);
    written.pushDateTimeState({2027, 1, 4, 0, 5});
    written.save();
    EXPECT_EQ(State::playerStringForKey("row"), "5,x,,2.5,2027-01-04 12:05:00 AM");

    GameStateList row("row");
    EXPECT_EQ(row.nextInt(), 5);
    // The text x is no number, so the fallback comes back, but the reader still moves on. The
    // empty entry after it counts as present, so "missing" is not used.
    EXPECT_EQ(row.nextInt(9), 9);
    EXPECT_EQ(row.nextString("missing"), "");
    EXPECT_EQ(row.nextFloat(), 2.5f);
    EXPECT_EQ(row.nextDate(), platform::DateTime(2027, 1, 4, 0, 5));
    EXPECT_EQ(row.nextInt(7), 7);
    // Text passed in is read instead of the five entries stored under the key.
    EXPECT_EQ(GameStateList("row", "1,2").stateCount(), 2);
}

TEST_F(CompositeValuesTest, FlagsAreStoredAtOnceAndEndAtThirtyOne) {
    GameStateFlags flags("flags");
    for (const int flag : {0, 2, 31, 32, -1}) {
        flags.setFlag(flag, true);
    }
    flags.setFlag(0, false);
    // Bits 2 and 31 remain: 4 - 2147483648 = -2147483644.
    EXPECT_EQ(State::playerStringForKey("flags"), "-2147483644");
    EXPECT_TRUE(GameStateFlags("flags")[31]);
    // Wrapped round at 32, flag 34 would read bit 2, which is set.
    EXPECT_FALSE(flags[34]);
}

} // namespace
