/*
 * Checks the small containers at their edges: draws across rounds and edits, keys that differ in
 * case, and indices outside a buffer. An empty container or an unknown key gives the default
 * value, 0 for int, instead of an error.
 */
#include "core/collections/MappedList.h"
#include "core/collections/NativeArrayExtensions.h"
#include "core/collections/ShuffleBag.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using CollectionsTest = ServicesTest;

TEST_F(CollectionsTest, AShuffleBagGivesEachItemOnceARound) {
    ShuffleBag<int> bag(std::vector{1, 2, 3});
    for (int round = 0; round < 5; ++round) {
        EXPECT_THAT((std::vector{bag.Next(), bag.Next(), bag.Next()}), UnorderedElementsAre(1, 2, 3));
    }
    // One item is drawn before the edits, yet the next three draws give all of 2, 3 and 4, so an
    // edit has to start a new round.
    bag.Next();
    bag.Add(4);
    bag.RemoveAt(bag.IndexOf(1));
    EXPECT_THAT((std::vector{bag.Next(), bag.Next(), bag.Next()}), UnorderedElementsAre(2, 3, 4));

    bag.Insert(0, 5);
    EXPECT_TRUE(bag.Remove(3));
    bag.resetBag();
    // The 5 went in at index 0 but stands last after the reset.
    EXPECT_EQ(bag.ToString(), R"(["2","4","5"])");
    bag.Clear();
    EXPECT_EQ(bag.Next(), 0);
}

TEST_F(CollectionsTest, AMappedListMovesAReplacedItemToTheEnd) {
    MappedList<int> list;
    list.Add(1, "Key");
    list.Add(2, "b");
    list.Add(3, "KEY");
    EXPECT_THAT(list.mappedValues(), ElementsAre(2, 3));
    // The key keeps its first place while its new value moves to the end, so the two lists cannot
    // be paired by index.
    EXPECT_THAT(list.keys(), ElementsAre("key", "b"));
    EXPECT_EQ(list.itemWithKey("kEy"), 3);

    EXPECT_TRUE(list.remove("Key"));
    EXPECT_EQ(list.itemWithKey("key"), 0);
    EXPECT_EQ(list.lastItem(), 2);
}

TEST_F(CollectionsTest, BufferAccessOutsideTheEndsDoesNothing) {
    using namespace NativeArrayExtensions;
    std::array buffer{1, 2, 3};
    SwitchPlaces(buffer, 0, 3);
    SwitchPlaces(buffer, -1, 1);
    SwitchPlaces(std::span(buffer), 0, 2);
    EXPECT_THAT(Clone(buffer), ElementsAre(3, 2, 1));
    EXPECT_EQ(First(std::span<int>()), 0);
    EXPECT_EQ(Last(buffer), 1);
}
