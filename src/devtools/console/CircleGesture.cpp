/*
 * Watches the pointer for a round stroke that asks the console to open, and also supplies the
 * hotkey's label text and colour tags for console texts. While the gesture is on, positions are
 * gathered frame by frame from press to release, and the release has the whole path judged once.
 * The gesture never opens the console itself but leaves a request that the console takes up in its
 * own frame handler.
 */
#include "devtools/console/CircleGesture.h"

#include "core/logging/ZDebug.h"
#include "devtools/console/CLI.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "ui_framework/PLSR.h"

#include <cmath>

void CircleGesture::describe(engine::Type<CircleGesture>& type) {
    type.field("threshold", &CircleGesture::threshold);
    type.field("minPoints", &CircleGesture::minPoints);
    type.field("active", &CircleGesture::active);
}

bool CircleGesture::IsCircle(const std::vector<engine::Vec2>& points, float threshold, int minPoints) {
    // The check for an empty path matters when `minPoints` is 0 or less; without it the averages
    // would divide by zero.
    if (std::ssize(points) < minPoints || points.empty()) {
        return false;
    }
    const float count = static_cast<float>(points.size());
    // The centre is the mean of the points, so a stretch drawn slowly, with more points, pulls it
    // closer.
    engine::Vec2 centre{0};
    for (const engine::Vec2 point : points) {
        centre += point;
    }
    centre /= count;
    float meanRadius = 0;
    for (const engine::Vec2 point : points) {
        meanRadius += glm::distance(point, centre);
    }
    meanRadius /= count;
    // Standard deviation over mean radius, which makes the test independent of size. With a
    // threshold of 0.9 the limit is 0.1: radii split evenly between 95 and 105 give 0.05 and pass,
    // between 80 and 120 they give 0.2 and fail. The order of the points plays no part.
    float squares = 0;
    for (const engine::Vec2 point : points) {
        const float off = glm::distance(point, centre) - meanRadius;
        squares += off * off;
    }
    // A path of one point has no radius, and is no circle.
    return meanRadius > 0 && std::sqrt(squares / count) / meanRadius < 1 - threshold;
}

void CircleGesture::onCreate() {
    toggleListener = PLSR::Listener(*this, "ToggleGesture", &CircleGesture::toggle);
}

void CircleGesture::toggle() {
    active = !active;
    PLSR::Send("SystemNotification", {engine::Value(std::string(active ? "Circle Gesture Activated"
                                                                       : "Circle Gesture Deactivated"))});
}

void CircleGesture::onFrame() {
    if (!active) {
        return;
    }
    const engine::Input& input = engine::input();
    // The old path is kept after a release and goes only here, at the next press.
    if (input.wasPointerPressed()) {
        points.clear();
    }
    // The frame of the press adds its point even if the pointer is no longer held.
    if (input.isPointerHeld() || input.wasPointerPressed()) {
        points.push_back(input.pointerPosition());
    }
    if (input.wasPointerReleased() && IsCircle(points, threshold, minPoints)) {
        if (Corvane::Kelvix::CLI* console = Corvane::Kelvix::CLI::instance()) {
            console->AlternativeInputTriggered();
            ZDebug::Log("Working");
        }
    }
}

void TextSetterForConsoleHotkey::describe(engine::Type<TextSetterForConsoleHotkey>&) {}

void TextSetterForConsoleHotkey::onCreate() {
    // Inactive objects are searched as well, so a label that is still hidden gets its text.
    if (engine::Label* label = object().findInChildren<engine::Label>(engine::Search::IncludeInactive)) {
        label->setText(keyName);
    }
}

namespace ConsoleText {
namespace {

// Takes a colour name or a # code alike. The text goes in unescaped.
std::string tagged(std::string_view tag, std::string_view text) {
    return fmt::format("<color={}>{}</color>", tag, text);
}

} // namespace

std::string grey(std::string_view text) {
    return tagged("grey", text);
}

std::string pink(std::string_view text) {
    return tagged("#FF66FF", text);
}

std::string magenta(std::string_view text) {
    return tagged("magenta", text);
}

std::string white(std::string_view text) {
    return tagged("white", text);
}

std::string blue(std::string_view text) {
    return tagged("#66CCFF", text);
}

std::string green(std::string_view text) {
    return tagged("green", text);
}

std::string yellow(std::string_view text) {
    return tagged("yellow", text);
}

std::string red(std::string_view text) {
    return tagged("red", text);
}

} // namespace ConsoleText
