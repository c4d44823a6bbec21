#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

/// A test with a screen canvas of 1000 by 2000 units on 500 by 1000 pixels. Its points are canvas units from
/// the middle.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { engine::screen::setSize({500, 1000}); }

    /// Puts `objects` on a new canvas, and lays them out.
    engine::Object& show(std::string_view objects, std::string_view canvasAttributes = "") {
        engine::Object& canvas = spawn(
            fmt::format(R"(<Object><Canvas reference="2000" {}/>{}</Object>)", canvasAttributes, objects));
        stepFrames(1);
        return canvas;
    }

    static engine::Object& named(std::string_view name) {
        return *engine::Ref<engine::Object>(
            engine::scenes().findNamed(name, engine::Search::IncludeInactive));
    }

    template <class T>
    static T& the(std::string_view name) {
        return *engine::Ref<T>(named(name).get<T>());
    }

    static engine::Vec2 pixel(engine::Vec2 point) { return point * 0.5f + engine::Vec2(250, 500); }

    /// Runs one frame in which all of `events` arrive.
    void send(std::initializer_list<engine::InputEvent> events) {
        for (const engine::InputEvent& event : events) {
            engine::input().push(event);
        }
        stepFrames(1);
    }

    void pressAt(engine::Vec2 point) { send({engine::InputEvent::pointerDown(pixel(point))}); }
    void moveTo(engine::Vec2 point) { send({engine::InputEvent::pointerMove(pixel(point))}); }
    void releaseAt(engine::Vec2 point) { send({engine::InputEvent::pointerUp(pixel(point))}); }

    void tapAt(engine::Vec2 point) {
        send({engine::InputEvent::pointerDown(pixel(point)), engine::InputEvent::pointerUp(pixel(point))});
    }

    void tapKey(engine::Key key) { send({engine::InputEvent::keyDown(key), engine::InputEvent::keyUp(key)}); }
};
