/*
 * Scrolls a content rectangle along one axis by drag, fling, wheel or direct setting. The position
 * is stored nowhere else than in the rectangle: shift reads it, setShift writes it, and range
 * gives the ends between which it may rest. During a drag, onDrag moves the content and
 * onLateFrame only measures its speed; otherwise glide moves it by that speed, the wheel distance
 * still owed and the spring back. onLateFrame then reports a changed position at most once a
 * frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace engine {
namespace {

// Each of these is the rate, per second, of an exponential decay.
constexpr float flingFriction = 2.8f;
constexpr float overshootFriction = 30;
constexpr float springBack = 14;
constexpr float wheelCatchUp = 20;
constexpr float velocityMemory = 25;

constexpr float restingSpeed = 10;
constexpr float restingDistance = 0.5f;

float decay(float rate, float seconds) {
    // Exponential, so two short frames slow things exactly as much as one of their joint length.
    return std::exp(-rate * seconds);
}

/// What is left of `distance` after a step towards zero, which it does reach.
float eased(float distance, float rate, float seconds) {
    return std::abs(distance) < restingDistance ? 0 : distance * decay(rate, seconds);
}

/// How far the content follows a pull past its end: ever less, and never by half the window.
float stretched(float pull, float window) {
    // With a window of 400, a pull of 100 moves the content 50 / 1.25 = 40.
    return pull * 0.5f / (1 + std::abs(pull) / std::max(window, 1.0f));
}

float pullThatStretches(float distance, float window) {
    // The inverse of stretched: 40 in a window of 400 gives 40 / 0.4 = 100. The lower bound keeps
    // the divisor positive near half the window.
    return distance / std::max(0.5f - std::abs(distance) / std::max(window, 1.0f), 0.01f);
}

} // namespace

void ScrollView::describe(Type<ScrollView>& type) {
    type.field("content", &ScrollView::contentRect);
    type.field("direction", &ScrollView::direction);
    type.field("elastic", &ScrollView::elastic);
    type.field("wheelStep", &ScrollView::wheelStep);
    type.field("onScroll", &ScrollView::onScroll);
    type.method("setNormalizedPosition", &ScrollView::setNormalizedPosition);
}

float ScrollView::normalizedPosition() const {
    const Range ends = isReady() ? range() : Range{0, 0};
    // Content that fits has equal ends and cannot scroll; it reports the top or the left. Past
    // this check the least shift is negative, so the division is sound: -150 of -600 gives 0.25.
    if (ends.least == ends.most) {
        return direction == Direction::Vertical ? 1 : 0;
    }
    return shift() / ends.least;
}

void ScrollView::setNormalizedPosition(float position) {
    if (isReady()) {
        // The range depends on the content's size, so pending layout has to be done first.
        layOut(object());
        stop();
        setShift(engine::lerp(range().most, range().least, position));
    }
}

void ScrollView::centerOn(const Object& item) {
    if (isReady()) {
        layOut(object());
        stop();
        const Vec3 middle = item.toWorld(Vec3(item.rect() ? item.rect()->box().center() : Vec2(0), 0));
        const float distance = viewport()->box().center()[axis()] - object().toLocal(middle)[axis()];
        // Limited to the range, so an item near an end comes only as close to the middle as the
        // content allows.
        setShift(range().nearest(shift() + distance));
    }
}

void ScrollView::stop() {
    velocity = 0;
    wheelDistanceLeft = 0;
}

void ScrollView::onDisable() {
    dragging = false;
    stop();
}

void ScrollView::onLateFrame() {
    // A long frame counts as a tenth of a second at most, so the content does not leap after a
    // stall.
    const float seconds = std::min(time::realDelta(), 0.1f);
    if (!isReady() || seconds <= 0) {
        return;
    }
    if (dragging) {
        // A running average: at 60 frames a second the old speed keeps about 66 percent. Holding
        // still before letting go therefore fades the fling out.
        velocity = engine::mix((shift() - lastShift) / seconds, velocity, decay(velocityMemory, seconds));
    } else {
        glide(seconds);
    }
    lastShift = shift();
    const float position = normalizedPosition();
    // On the first frame there is no last position, so the current one stands in and nothing is
    // reported.
    if (std::abs(std::exchange(lastPosition, position).value_or(position) - position) > 1e-6f) {
        onScroll.invoke(position);
    }
}

void ScrollView::glide(float seconds) {
    const Range ends = range();
    const float wheelLeft = eased(wheelDistanceLeft, wheelCatchUp, seconds);
    // The wheel's part is what its remaining distance loses in this frame: of 100 at 60 frames a
    // second, about 28.
    const float next = shift() + velocity * seconds + std::exchange(wheelDistanceLeft, wheelLeft) - wheelLeft;
    const float overshoot = next - ends.nearest(next);

    // Beyond an end the speed dies much faster, so a fling overshoots only briefly before the
    // spring wins.
    velocity *= decay(overshoot == 0 ? flingFriction : overshootFriction, seconds);
    if (std::abs(velocity) < restingSpeed) {
        velocity = 0;
    }
    setShift(ends.nearest(next) + (elastic ? eased(overshoot, springBack, seconds) : 0));
}

bool ScrollView::takesDrag(Vec2 movement) const {
    // A perfect diagonal counts as this view's direction.
    return isReady() && std::abs(movement[axis()]) >= std::abs(movement[1 - axis()]);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    dragging = true;
    lastShift = shift();
    const float inside = range().nearest(lastShift);
    // Content caught while past its end is already stretched; undoing that here keeps it from
    // jumping when onDrag stretches it again.
    const float pull = pullThatStretches(lastShift - inside, viewport()->size()[axis()]);
    // Measured from the press, so the movement that was needed to recognise the drag is not lost.
    grabOffset = inside + pull - pointerAlongAxis(event.pressPosition);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (dragging && isReady()) {
        const float wanted = pointerAlongAxis(event.position) + grabOffset;
        const float inside = range().nearest(wanted);
        setShift(inside + (elastic ? stretched(wanted - inside, viewport()->size()[axis()]) : 0));
    }
}

void ScrollView::onWheel(Vec2 notches) {
    if (isReady() && !dragging) {
        // Most mice have one wheel, which must also serve a view that scrolls sideways.
        const float turn = direction == Direction::Vertical ? -notches.y : notches.y - notches.x;
        const float inside = range().nearest(shift());
        velocity = 0;
        // Notches add up but never aim past an end: at -580 in a range from -600, a turn of -60
        // leaves only -20 to go.
        wheelDistanceLeft = range().nearest(inside + wheelDistanceLeft + turn * wheelStep) - inside;
    }
}

float ScrollView::shift() const {
    const Object& moved = contentRect->object();
    // The content's lower or left edge, with its scale counted in but not any rotation.
    const Vec2 lowerEdge = Vec2(moved.localPosition()) + contentRect->box().min * Vec2(moved.localScale());
    return (lowerEdge - viewport()->box().min)[axis()];
}

void ScrollView::setShift(float newShift) {
    Vec2 position = contentRect->anchoredPosition();
    // Moves by the difference, so the content's anchors and pivot need not be known.
    position[axis()] += newShift - shift();
    contentRect->setAnchoredPosition(position);
}

ScrollView::Range ScrollView::range() const {
    const float spare =
        (viewport()->size() - contentRect->size() * Vec2(contentRect->object().localScale()))[axis()];
    const float resting = spare * contentRect->pivot()[axis()];
    // Content of 1000 in a window of 400 ranges from -600 to 0. Content of 300 has 100 to spare
    // and rests where its pivot says: at 100 for pivot 1, at 50 for 0.5.
    return spare < 0 ? Range{spare, 0} : Range{resting, resting};
}

float ScrollView::pointerAlongAxis(Vec2 screenPoint) const {
    return screenToLocal(object(), screenPoint)[axis()];
}

} // namespace engine
