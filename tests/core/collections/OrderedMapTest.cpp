/*
 * Checks that both maps list their entries in the order in which the keys first came, whatever is
 * written later.
 */
#include "core/collections/OrderedMap.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionThroughChanges) {
    OrderedMap<int> map{{"z", 1}, {"a", 2}, {"m", 3}, {"Z", 4}};
    map.set("z", 5);
    EXPECT_TRUE(map.erase("a"));
    EXPECT_FALSE(map.erase("a"));
    map["m"] += 10;
    map["a"] = 6;
    // A new value leaves z in its place, while a was erased and so returns at the end.
    EXPECT_THAT(map, ElementsAre(Pair("z", 5), Pair("m", 13), Pair("Z", 4), Pair("a", 6)));
}

TEST(CaseBlindMap, KeepsTheFirstSpellingOfAKey) {
    CaseBlindMap<int> map{{"Élan", 1}, {"éLAN", 2}};
    // Case is ignored beyond ASCII too, but accents still count: "elan" is another key.
    EXPECT_THAT(map, ElementsAre(Pair("Élan", 2)));
    EXPECT_EQ(map.valueOr("ÉLAN", 0), 2);
    EXPECT_EQ(map.find("elan"), nullptr);
}
