#pragma once

#include "engine/input/InputEvent.h"

#include <string_view>
#include <vector>

namespace play {

class Playthrough;

struct SwipeDirection {
    std::string_view name;
    engine::Vec2 heading;
};

inline constexpr SwipeDirection swipeDirections[] = {
    {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};

/// The key of that name, in any case: "escape", "Up", "w", "1". Throws a `Failure` when there is none.
engine::Key keyNamed(std::string_view name);

/// Makes a player's gestures out of input events, and runs the frames that they take. Points are the engine's
/// screen points.
class Hand {
public:
    explicit Hand(Playthrough& game) : game(game) {}

    void tap(engine::Vec2 point);
    /// Comes to rest before it lets go, so that nothing is flung.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// A quick stroke from the middle of the screen.
    void swipe(engine::Vec2 heading);
    void press(engine::Key key);
    void type(std::string text);
    /// Presses at the first point, moves through the others and lets go at the last.
    void trace(const std::vector<engine::Vec2>& points);

private:
    void stroke(engine::Vec2 from, engine::Vec2 to, int movingFrames, int restingFrames);
    void act(engine::InputEvent event);

    Playthrough& game;
};

} // namespace play
