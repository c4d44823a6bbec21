#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "run/input/MoveNotifications.h"
#include "run/player/PlayerCharacterControl.h"
#include "support/RunTest.h"

namespace {

using engine::InputEvent;
using engine::Vec2;

using DragInputCollectorTest = RunTest;

TEST_F(DragInputCollectorTest, AGestureWithinOneFrameIsMeasuredFromItsOwnPress) {
    // The member stays put, and the field with it, so that no hop ends the run before the gestures do.
    for (const std::string_view move : moves::hops) {
        NotificationServer::removeObserver(*run().character, move);
        NotificationServer::removeObserver(run(), move);
    }
    const Vec2 screen = engine::screen::size();
    /// A drag from the middle of the screen, `pixels` long at `degrees` from the rightward horizontal.
    const auto aslant = [screen](float degrees, float pixels) {
        const float angle = engine::radians(degrees);
        return Vec2(0.5f) + pixels * Vec2(std::cos(angle), std::sin(angle)) / screen;
    };
    const struct {
        Vec2 from;
        Vec2 to;
        std::string_view move;
    } gestures[] = {
        {{0.5f, 0.5f}, {0.5f, 0.65f}, moves::up},
        {{0.3f, 0.4f}, {0.3f, 0.4f}, moves::tap},
        {{0.3f, 0.4f}, {0.15f, 0.4f}, moves::left},
        {{0.6f, 0.45f}, {0.6f, 0.45f}, moves::tap},
        {{0.6f, 0.45f}, {0.6f, 0.3f}, moves::down},
        {{0.4f, 0.5f}, {0.55f, 0.5f}, moves::right},
        // Shorter than a twentieth of the screen is a tap; a little longer is a swipe.
        {{0.5f, 0.5f}, {0.5f, 0.544f}, moves::tap},
        {{0.5f, 0.5f}, {0.5f, 0.556f}, moves::up},
        {{0.5f, 0.5f}, {0.456f, 0.5f}, moves::tap},
        {{0.5f, 0.5f}, {0.444f, 0.5f}, moves::left},
        // Up and down reach 35 degrees either side of the vertical, left and right the rest.
        {{0.5f, 0.5f}, aslant(60, 120), moves::up},
        {{0.5f, 0.5f}, aslant(50, 120), moves::right},
        {{0.5f, 0.5f}, aslant(120, 120), moves::up},
        {{0.5f, 0.5f}, aslant(130, 120), moves::left},
        {{0.5f, 0.5f}, aslant(240, 120), moves::down},
        {{0.5f, 0.5f}, aslant(230, 120), moves::left},
        {{0.5f, 0.5f}, aslant(300, 120), moves::down},
        {{0.5f, 0.5f}, aslant(310, 120), moves::right},
    };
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
