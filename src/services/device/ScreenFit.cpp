/*
 * Fits the interface to the screen in two stages. The canvas scaler notices a new screen size,
 * rescales and lays out the canvas, and then posts a notification. The safe-area controller
 * listens for it and places its rectangle again, in the units of the canvas above it.
 */
#include "services/device/ScreenFit.h"

#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Canvas.h"
#include "services/device/DeviceInfo.h"

using engine::Vec2;

namespace {

constexpr std::string_view resolutionChanged = "ScreenResolutionChanged";

} // namespace

void AdjustCanvasScaler::describe(engine::Type<AdjustCanvasScaler>& type) {
    type.field("myRect", &AdjustCanvasScaler::myRect);
    type.field("myScaler", &AdjustCanvasScaler::myScaler);
    type.field("canvasWidthToHeightVSAspectCurve", &AdjustCanvasScaler::canvasWidthToHeightVSAspectCurve);
    type.field("wideScreenX", &AdjustCanvasScaler::wideScreenX);
    type.field("wideScreenY", &AdjustCanvasScaler::wideScreenY);
    type.field("tallScreenX", &AdjustCanvasScaler::tallScreenX);
    type.field("tallScreenY", &AdjustCanvasScaler::tallScreenY);
}

void AdjustCanvasScaler::onFrame() {
    // `fittedScreen` starts at zero, so the first frame with a real screen size fits the canvas
    // too.
    if (fittedScreen != engine::screen::size()) {
        fittedScreen = engine::screen::size();
        adjustCanvasScale();
    }
}

void AdjustCanvasScaler::adjustCanvasScale() {
    // Otherwise the rectangle keeps the old screen's shape until late in the frame.
    myScaler->fitToScreen();
    const float aspect = myRect->size().x / myRect->size().y;
    ZDebug::LogGreen("ASPECT: {}", aspect);
    const float match = canvasWidthToHeightVSAspectCurve(aspect);
    ZDebug::LogGreen("adjuster: {}", match);
    // A square screen, with an aspect of exactly 1, takes the tall reference.
    myScaler->setScaling(aspect > 1 ? Vec2(wideScreenX, wideScreenY) : Vec2(tallScreenX, tallScreenY), match);
    // The layout must be done before the notification, because `UpdateDisplay` measures the canvas
    // to convert pixels into its units.
    engine::layOutCanvases();
    NotificationServer::postNotification(resolutionChanged);
}

void ScreenBars::describe(engine::Type<ScreenBars>& type) {
    type.field("colour", &ScreenBars::colour);
}

void ScreenBars::onEnable() {
    engine::screen::setBarColour(colour);
}

void ScreenSafeController::describe(engine::Type<ScreenSafeController>& type) {
    type.field("myRect", &ScreenSafeController::myRect);
}

void ScreenSafeController::onFirstFrame() {
    // Updating before observing covers a change that was posted before this component began to
    // listen.
    UpdateDisplay();
    NotificationServer::addObserver(*this, resolutionChanged, &ScreenSafeController::UpdateDisplay);
}

void ScreenSafeController::UpdateDisplay() {
    if (!myRect) {
        myRect = object().rect();
    }
    const engine::Rect* canvas = rootCanvas();
    if (!canvas) {
        return;
    }
    const engine::Box safe = DeviceInfo::safeArea();
    // The safe area is in pixels but the rectangle is in canvas units: a canvas 2048 wide on a
    // screen 1024 wide gives 2 units per pixel.
    const Vec2 unitsPerPixel = canvas->size() / engine::screen::size();
    // With both anchors in the same corner, the size and position below are absolute and don't
    // stretch with the parent.
    myRect->setAnchorMin(Vec2(0));
    myRect->setAnchorMax(Vec2(0));
    myRect->setSize(safe.size() * unitsPerPixel);
    // The anchored position is that of the pivot, so the point of the safe area matching the pivot
    // is used, not its corner.
    myRect->setAnchoredPosition(safe.pointAt(myRect->pivot()) * unitsPerPixel);
}

engine::Rect* ScreenSafeController::rootCanvas() const {
    // The search starts at the parent, so a canvas on this very object doesn't count.
    const engine::Object* parent = object().parent();
    const auto* canvas = parent ? parent->findInParents<engine::Canvas>() : nullptr;
    return canvas ? canvas->object().rect() : nullptr;
}

// On a screen 2436 pixels high the area runs from 102 to 2304, at full width; other heights scale
// in proportion.
engine::Box ScreenSafeController::fakePortraitSafe() {
    constexpr float bottomInset = 102.0f / 2436;
    constexpr float topInset = 132.0f / 2436;
    return {engine::screen::size() * Vec2(0, bottomInset), engine::screen::size() * Vec2(1, 1 - topInset)};
}
