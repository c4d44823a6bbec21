/*
 * Turns gestures into pointer and key events spread over frames. Taps, drags and swipes are all
 * strokes that differ in their moving and resting frames, while trace follows a path of many
 * points. Most events go through act, which sends one event and then steps the game, so the next
 * event falls in a later frame.
 */
#include "driver/player/Hand.h"

#include "core/text/Text.h"
#include "driver/Playthrough.h"
#include "driver/script/Arguments.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Screen.h"

namespace play {

using engine::InputEvent;
using engine::Vec2;

engine::Key keyNamed(std::string_view name) {
    // A lone digit is spelled as the enum has it: "1" becomes "Digit1".
    const std::string spelled =
        name.size() == 1 && text::isDigit(name[0]) ? fmt::format("Digit{}", name) : std::string(name);
    // Walks the enum from 1 to the first value without a name, so the named keys must follow one
    // another without a gap.
    for (int value = 1; !engine::enumName(engine::Key{value}).empty(); ++value) {
        if (text::equalsIgnoringCase(engine::enumName(engine::Key{value}), spelled)) {
            return engine::Key{value};
        }
    }
    throw Failure(fmt::format("there is no key {}", inQuotes(name)));
}

void Hand::tap(Vec2 point) {
    stroke(point, point, 0, 0);
}

void Hand::drag(Vec2 from, Vec2 to) {
    // Takes 37 frames: one to press, 15 to move, 20 to rest and one to let go.
    stroke(from, to, 15, 20);
}

void Hand::swipe(Vec2 heading) {
    const Vec2 screen = engine::screen::size();
    // The length is a quarter of the screen's width in all directions, up and down too: 270 on a
    // screen 1080 wide.
    stroke(screen * 0.5f, screen * 0.5f + heading * screen.x * 0.25f, 4, 0);
}

void Hand::press(engine::Key key) {
    act(InputEvent::keyDown(key));
    act(InputEvent::keyUp(key));
}

void Hand::type(std::string text) {
    act(InputEvent::typed(std::move(text)));
}

void Hand::trace(const std::vector<Vec2>& points) {
    constexpr int framesBetweenPoints = 2;
    // Sent without a step, so that the pointer is in place in the same frame as the press. The
    // list must not be empty.
    game.send(InputEvent::pointerMove(points.front()));
    act(InputEvent::pointerDown(points.front()));
    for (std::size_t index = 1; index < points.size(); ++index) {
        for (int frame = 1; frame <= framesBetweenPoints; ++frame) {
            const float along = static_cast<float>(frame) / framesBetweenPoints;
            act(InputEvent::pointerMove(engine::lerp(points[index - 1], points[index], along)));
        }
    }
    act(InputEvent::pointerUp(points.back()));
}

void Hand::stroke(Vec2 from, Vec2 to, int movingFrames, int restingFrames) {
    game.send(InputEvent::pointerMove(from));
    act(InputEvent::pointerDown(from));
    for (int frame = 1; frame <= movingFrames; ++frame) {
        act(InputEvent::pointerMove(engine::lerp(from, to, static_cast<float>(frame) / movingFrames)));
    }
    for (int frame = 0; frame < restingFrames; ++frame) {
        game.step();
    }
    act(InputEvent::pointerUp(to));
}

void Hand::act(InputEvent event) {
    game.send(std::move(event));
    game.step();
}

} // namespace play
