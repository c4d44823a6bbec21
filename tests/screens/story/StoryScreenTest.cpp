#include "screens/story/VisualNovelSelectPanel.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

struct Opening {
    int firstLocked;
    int count;
    float position;
};

TEST(StoryScreen, OpensJustAboveTheFirstLockedEventOrAtTheTopWhenTheListIsTooShortToScroll) {
    LogCapture logs;
    const Opening openings[] = {
        {-1, 10, 1},               // nothing locked
        {0, 10, 1},                // the first is locked
        {1, 10, 1},                // the second: the first stands at the top
        {4, 10, 0.5f}, {7, 10, 0}, // 1 - 6 / 6
        {9, 10, 0},                // past the end of the scroll
        {2, 4, 1},                 // four fit without scrolling, where the divisor would be 0
        {2, 3, 1},                 // and fewer, where it would be negative
    };
    for (const Opening& opening : openings) {
        EXPECT_FLOAT_EQ(VisualNovelSelectPanel::scrollPositionFor(opening.firstLocked, opening.count),
                        opening.position)
            << opening.firstLocked << " of " << opening.count;
    }
}

} // namespace
