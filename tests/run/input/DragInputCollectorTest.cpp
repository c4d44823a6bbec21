#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "run/input/MoveNotifications.h"
#include "support/RunTest.h"

namespace {

using engine::InputEvent;
using engine::Vec2;

using DragInputCollectorTest = RunTest;

TEST_F(DragInputCollectorTest, AGestureWithinOneFrameIsMeasuredFromItsOwnPress) {
    const struct {
        Vec2 from;
        Vec2 to;
        std::string_view move;
    } gestures[] = {
        {{0.5f, 0.5f}, {0.5f, 0.65f}, moves::up},   {{0.3f, 0.4f}, {0.3f, 0.4f}, moves::tap},
        {{0.3f, 0.4f}, {0.15f, 0.4f}, moves::left}, {{0.6f, 0.45f}, {0.6f, 0.45f}, moves::tap},
        {{0.6f, 0.45f}, {0.6f, 0.3f}, moves::down}, {{0.4f, 0.5f}, {0.55f, 0.5f}, moves::right},
    };
    const Vec2 screen = engine::screen::size();
    for (const auto& [from, to, move] : gestures) {
        forgetPosts();
        engine::input().push(InputEvent::pointerMove(from * screen));
        engine::input().push(InputEvent::pointerDown(from * screen));
        engine::input().push(InputEvent::pointerMove(to * screen));
        engine::input().push(InputEvent::pointerUp(to * screen));
        stepFrames(1);

        int allMoves = 0;
        for (const std::string_view any : moves::hops) {
            allMoves += heard(any);
        }
        EXPECT_EQ(heard(move), 1) << move;
        EXPECT_EQ(allMoves, 1) << move;
        stepSeconds(0.5);
    }
}

} // namespace
