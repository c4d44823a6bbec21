/*
 * Checks weighted drops, first on a table with scripted random numbers and then through the
 * controller that keeps tables by name. Each test lines up the numbers it expects to be drawn,
 * which fixes both the result and how many draws a call makes. Plain picks leave the table as it
 * is, while bag drops use up entries until the bag is empty and is filled again.
 */
#include "core/loot/GenericLootDropTable.h"
#include "core/loot/LootDropTableController.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

#include <deque>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Answers the draws that the test lines up, and throws on one too many.
struct ScriptedRandom {
    std::deque<float> draws;

    static float value() {
        // The deque lives in the engine's services, so this static function and the fixture's
        // `draws` reference work on the same queue.
        auto& draws = engine::service<ScriptedRandom>().draws;
        const float draw = draws.at(0);
        draws.pop_front();
        return draw;
    }
};

class LootTest : public ServicesTest {
protected:
    LootTest() {
        table.addEntry("a", 1);
        table.addEntry("b", 3);
    }

    std::deque<float>& draws = engine::service<ScriptedRandom>().draws;
    BasicLootDropTable<ScriptedRandom> table;
    LootDropTableController& controller = LootDropTableController::instance();
};

} // namespace

TEST_F(LootTest, APickFollowsTheWeightsAndIsRetriedOnceOnARepeat) {
    // The weights 1 and 3 add up to 4, so 0.25 lands on 1, which still belongs to "a". The second
    // pick draws 0.1, repeats "a" and is drawn again as 0.26, giving "b". The third repeats "b"
    // twice and keeps it, because there is only one retry.
    draws = {0.25f, 0.1f, 0.26f, 0.9f, 1, 0.9f};
    EXPECT_EQ(table.dropLoot(true), "a");
    EXPECT_EQ(table.dropLoot(true), "b");
    EXPECT_EQ(table.dropLoot(true), "b");
    EXPECT_EQ(table.dropLoot(false), "b");
    EXPECT_TRUE(draws.empty());
}

TEST_F(LootTest, ABagGivesEveryKeyOnceAndLeavesPicksUnskewed) {
    table.updateEntry("zero", 0);
    // In the bag 0.25 goes to "b", although a plain pick gives that boundary to "a". The 0.5
    // serves the plain pick, which can still return "b" after it has left the bag. The final 0 is
    // left for the refilled bag.
    draws = {0.25f, 0.99f, 0.5f, 0};
    EXPECT_EQ(table.dropLootFromBag(), "b");
    EXPECT_EQ(table.dropLootFromBag(), "a");
    EXPECT_EQ(table.dropLoot(false), "b");
    EXPECT_EQ(table.dropLootFromBag(), "zero") << "the last entry needs no draw";
    EXPECT_TRUE(table.bagIsEmpty());

    EXPECT_EQ(table.dropLootFromBag(), "a");
    // Removal from the bag compares keys with their case, so "ZERO" leaves "zero" in place.
    table.removeEntriesFromBag({"b", "ZERO"});
    EXPECT_THAT(table.remainingBagEntries(), ElementsAre("zero"));
}

TEST_F(LootTest, EntriesCanBeChangedSharedAndRemoved) {
    BasicLootDropTable<ScriptedRandom> other;
    other.addEntries(&table, true);
    // The key is found whatever its case and keeps its first spelling. The new weight also shows
    // in `other`, because the two tables share their entries.
    table.updateEntry("A", 5);
    EXPECT_EQ(other.ToString(), R"(["a":5,"b":3])");
    EXPECT_FALSE(other.bagIsEmpty());

    table.removeEntriesFromTable({"a"});
    EXPECT_EQ(table.Count(), 1);
    // A table whose weights add up to zero counts as empty even though it still holds an entry.
    table.updateEntry("b", 0);
    EXPECT_TRUE(table.tableIsEmpty());
    table.clear();
    EXPECT_EQ(table.dropLoot() + table.dropLootFromBag(), "");
}

TEST_F(LootTest, AValueUsesTheNextThresholdUpOrElseTheLargest) {
    // The thresholds are added out of order on purpose, since the lookup must not depend on the
    // order of the rows. A value of 15 goes up to 20, and 31 lies above them all and so takes 30.
    for (const int threshold : {30, 10, 20}) {
        controller.addChunkedLootEntry("Rows", threshold, std::to_string(threshold), 1);
    }
    for (const auto& [value, expected] : {std::pair{0, "10"}, {15, "20"}, {20, "20"}, {31, "30"}}) {
        EXPECT_EQ(controller.dropChunkedLoot("ROWS", value), expected);
    }
}

TEST_F(LootTest, BadRowsAddNothingAndMissingTablesDropNone) {
    controller.addLootEntry("gems", "ruby", 0);
    controller.addLootEntry("gems", "ruby", -99999);
    controller.addLootEntry("gems", "", 1);
    EXPECT_EQ(controller.dropLoot("gems"), "none");
    EXPECT_THAT(log.takeErrors(), ElementsAre("the points are in error", "the lootKey is NULL"));
    EXPECT_THAT(log.takeInfos(), ElementsAre(HasSubstr("Low Loot Entry: gems : ruby : 0"),
                                             "syntax error. no table entries for table: gems"));

    controller.addLootEntry("Gems", "ruby", 1);
    controller.addLootEntry("GEMS", "ruby", 2);
    // Names that differ only in case mean the same table, and a repeated key adds a second row
    // instead of replacing the first.
    EXPECT_THAT(*controller.allLootInTable("gems"), ElementsAre("ruby", "ruby"));
    controller.clearLootTable("gemS");
    EXPECT_TRUE(controller.lootBagIsEmpty("gems"));
    EXPECT_EQ(controller.dropChunkedLootFromBag("gems", 1), "none");
}

TEST_F(LootTest, AGenericTableDrawsAnyValue) {
    GenericLootDropTable<int> numbers;
    // The engine's own random numbers are used here, yet the order is certain: a weight of 0 comes
    // up only when nothing else is left.
    numbers.addEntry(7, 0);
    numbers.addEntry(8, 5);
    EXPECT_EQ(numbers.dropLootFromBag(), 8);
    EXPECT_EQ(numbers.dropLootFromBag(), 7);
    numbers.clear();
    EXPECT_TRUE(numbers.allEntries().empty());
}
