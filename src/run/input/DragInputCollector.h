#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

#include <string_view>

namespace engine {
class Image;
}

/// A clear surface over the field that turns each touch into one tap or one swipe.
class DragInputCollector : public engine::Component, public engine::PressHandler {
public:
    enum class InputSide { NoSide, Left, Right, Up, Down };

    /// One slice of the pie that gives each direction of a swipe its meaning.
    struct AngleDefinition {
        static void describe(engine::Type<AngleDefinition>& type);

        /// Its size, in degrees.
        float angle = 0;
        InputSide inputResult = InputSide::NoSide;
    };

    static void describe(engine::Type<DragInputCollector>& type);

    bool inputEnabled() const;
    void enableInput(bool enabled);

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    /// A press and a release for events to call. They send nothing on the radio.
    void ScreenClickEntered();
    void ScreenClickExited();

    /// Where the latest touch began and where it has got to, in fractions of the screen.
    engine::Vec2 gestureStart() const { return startPos; }
    engine::Vec2 gestureEnd() const { return currentPos; }
    /// The move of a touch from `start` to `end`, in fractions of the screen: a tap, or a swipe that the pie
    /// gives its way. The tutorial reads its own touches by it, as this surface reads those of the run.
    std::string_view moveBetween(engine::Vec2 start, engine::Vec2 end) const;

    /// A touch that goes further than this is a swipe. In fractions of the screen, like the next.
    float swipeThreshold = 0.05f;
    /// A touch that goes further than this does not wait for its release.
    float checkOutMargin = 0.1f;
    /// Where the first slice begins, anticlockwise from the right. The others follow it round.
    float swipeAngle = 55;
    std::vector<AngleDefinition> anglesOnScreen;

private:
    void onCreate() override;
    void onFrame() override;

    void beginGesture(engine::Vec2 screenPoint);
    void endGesture(engine::Vec2 screenPoint);
    InputSide sideOfSwipe(engine::Vec2 start, engine::Vec2 end) const;
    void toggleOverlay();

    engine::Ref<engine::Image> detectionSurface;
    /// The template of the `SwipeTuner`, and its copy once that has been asked for.
    engine::Ref<engine::Object> debugOverlay;
    engine::Ref<engine::Object> overlay;
    bool nowOnScreen = false;
    engine::Vec2 startPos{0};
    engine::Vec2 currentPos{0};
};
