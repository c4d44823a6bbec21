#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
}

/// Scales a canvas to suit the screen's shape whenever its size changes, and posts "ScreenResolutionChanged".
class AdjustCanvasScaler : public engine::Component {
public:
    static void describe(engine::Type<AdjustCanvasScaler>& type);

    void adjustCanvasScale();

private:
    void onFrame() override;

    engine::Ref<engine::Rect> myRect;
    engine::Ref<engine::Canvas> myScaler;
    /// From width over height to what the canvas matches: 0 for the reference's width, 1 for its height.
    engine::Curve canvasWidthToHeightVSAspectCurve;
    int wideScreenX = 2048;
    int wideScreenY = 3000;
    int tallScreenX = 2048;
    int tallScreenY = 2048;

    engine::Vec2 fittedScreen{0};
};

/// Colours the bars beside the game in a window wider than the game's widest shape.
class ScreenBars : public engine::Component {
public:
    static void describe(engine::Type<ScreenBars>& type);

private:
    void onEnable() override;

    engine::Color colour{0, 0, 0, 1};
};

/// Keeps a rectangle on the part of the screen that nothing covers.
class ScreenSafeController : public engine::Component {
public:
    static void describe(engine::Type<ScreenSafeController>& type);

    void UpdateDisplay();
    /// The rectangle of the nearest canvas above, or null.
    engine::Rect* rootCanvas() const;
    /// The safe area, in pixels, that the screen would have with a notch.
    static engine::Box fakePortraitSafe();

private:
    void onFirstFrame() override;

    /// The object's own, when not set.
    engine::Ref<engine::Rect> myRect;
};
