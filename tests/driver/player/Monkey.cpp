/*
 * Plays at random by drawing weighted actions and performing them through Hand. All choices come
 * from the game's own generator by plain remainders, so the order and number of draws are part of
 * what a seed means. Changing a table or the order of two draws changes what existing seeds do.
 */
#include "driver/player/Monkey.h"

#include "driver/Playthrough.h"
#include "driver/player/Hand.h"
#include "driver/player/Sight.h"
#include "driver/script/Arguments.h"
#include "engine/render/Screen.h"

#include <numeric>

namespace play {
namespace {

using engine::Key;
using engine::Vec2;

// Up stands here twice and so is drawn twice as often as any other key.
constexpr Key keys[] = {Key::Up,    Key::Up,    Key::Down,   Key::Left,      Key::Right,
                        Key::Space, Key::Enter, Key::Escape, Key::Backspace, Key::E};
constexpr const char* texts[] = {"a",           "Delvi", "12",    " ",         "a@b.c",
                                 "<color=red>", ",\"\\", "مرحبا", "こんにちは"};

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
float fraction(Playthrough& game) {
    return static_cast<float>(game.random()() % 1000) / 1000;
}

template <class Items>
const auto& oneOf(Playthrough& game, const Items& items) {
    // The list must not be empty, since its size is the divisor. The result refers into the list,
    // which has to outlive it.
    return items[game.random()() % std::size(items)];
}

Vec2 anyPoint(Playthrough& game) {
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
    // two draws in one call could swap x and y between compilers.
    const float x = fraction(game);
    return Vec2(x, fraction(game)) * engine::screen::size();
}

/// Blind taps alone would seldom get past a screen.
void tapAControl(Playthrough& game) {
    std::vector<Vec2> points;
    for (const Control& control : controlsOnScreen()) {
        if (control.reach.point) {
            points.push_back(*control.reach.point);
        }
    }
    Hand(game).tap(points.empty() ? anyPoint(game) : oneOf(game, points));
}

void dragAnywhere(Playthrough& game) {
    // Kept apart from the second point for the same reason: the start must be drawn first.
    const Vec2 from = anyPoint(game);
    Hand(game).drag(from, anyPoint(game));
}

struct Antic {
    unsigned weight;
    void (*perform)(Playthrough&);
};

// The weights add up to 100, so they read as percentages.
constexpr Antic antics[] = {
    {30, tapAControl},
    {15, [](Playthrough& game) { Hand(game).tap(anyPoint(game)); }},
    {15, [](Playthrough& game) { Hand(game).swipe(oneOf(game, swipeDirections).heading); }},
    {4, dragAnywhere},
    {14, [](Playthrough& game) { Hand(game).press(oneOf(game, keys)); }},
    {2, [](Playthrough& game) { Hand(game).type(oneOf(game, texts)); }},
    {20, [](Playthrough& game) { game.wait(fraction(game)); }},
};

const Antic& anyAntic(Playthrough& game) {
    const auto addWeight = [](unsigned sum, const Antic& antic) { return sum + antic.weight; };
    auto draw = game.random()() % std::accumulate(std::begin(antics), std::end(antics), 0U, addWeight);
    const Antic* antic = antics;
    // Walks down the weights: a draw of 50 loses 30, then 15, and the 5 left is below 15, so the
    // third entry, the swipe, is taken. The draw is below the sum, so the walk stops within the
    // table.
    for (; draw >= antic->weight; ++antic) {
        draw -= antic->weight;
    }
    return *antic;
}

} // namespace

void letMonkeyPlay(Playthrough& game, int actions) {
    game.start();
    for (int action = 1; action <= actions; ++action) {
        try {
            anyAntic(game).perform(game);
        } catch (const Failure& failure) {
            // Adds the number of the action, counted from 1, so that a failure can be placed in
            // the sequence.
            throw Failure(fmt::format("in action {}, {}", action, failure.what()));
        }
    }
}

} // namespace play
