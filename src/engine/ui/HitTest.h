#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Button;
class Object;

/// While one lives, hit tests answer from what the canvases showed when it began, which makes many tests of a
/// scene that stands still cheap. Nothing on a canvas may move, come or go while it lives. One made while
/// another lives adds nothing.
class HitTestSnapshot {
public:
    HitTestSnapshot();
    ~HitTestSnapshot();
    HitTestSnapshot(const HitTestSnapshot&) = delete;
    HitTestSnapshot& operator=(const HitTestSnapshot&) = delete;

private:
    bool isOwner = false;
};

/// The frontmost object that catches the pointer at a screen point: one with a graphic that is a hit target,
/// a control or a scroll view. Null when the point is over none.
Object* objectAt(Vec2 screenPoint);

/// The object that a press on `hit` goes to: the nearest, from there upwards, with a press or click handler.
Object* pressReceiverOf(Object* hit);

/// The screen point that a finger presses to tap `object`: the middle of its visible face, which is its own
/// graphic, or else the first visible one inside it, as the screen and the masks clip it. The tap must reach
/// its handler (its own, or else the first one inside it, or else the nearest above it). None when that
/// middle reaches anything else or nothing, or the handler is disabled.
std::optional<Vec2> findTapPoint(Object& object);

/// The buttons that a tap can reach now, from the front to the back.
std::vector<Button*> tappableButtons();

/// The same, among those for which `wanted` holds; only the frontmost.
Button* frontTappableButton(const std::function<bool(const Button&)>& wanted);

} // namespace engine
