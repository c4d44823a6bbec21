/*
 * Builds playbacks, registers them with the `Playbacks` service and returns handles to them.
 * Everything that drives a value comes down to `planned`, whose plan runs when the tween begins,
 * so the start takes in whatever changed since the call. The plans refer to their object without
 * keeping it alive, so each of these tweens is also owned by that object and ends with it.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Services.h"
#include "engine/scene/Rect.h"
#include "engine/tween/Path.h"
#include "engine/tween/Playbacks.h"

#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

using Getter = Vec3 (*)(const Object&);
using Setter = void (*)(Object&, Vec3);

Playback& add(std::unique_ptr<Playback> playback) {
    return service<Playbacks>().add(std::move(playback));
}

Tween turnTo(Object& object, Getter get, Setter set, Vec3 end, double seconds, Turn turn) {
    // Of the angles that look like the present ones, start from those nearest the end.
    const auto start = [get, end, turn](const Object& target) {
        const Vec3 angles = get(target);
        // From 350 to 10, the difference of -340 rounds to -1 turn, so the start becomes -10 and
        // the object turns by 20 degrees instead of 340.
        return turn == Turn::Exact ? angles : angles + glm::round((end - angles) / 360.0f) * 360.0f;
    };
    return property(object, start, set, end, seconds);
}

/// Half waves that alternate in sign and shrink evenly.
float swing(const Punch& punch, double seconds, float progress) {
    // With a vibrato of 10 over 0.5 seconds this gives 5 - 1 = 4 half waves; very short punches
    // still get one.
    const float count = std::max(1.0f, std::floor(static_cast<float>(punch.vibrato * seconds)) - 1);
    const float position = clamp01(progress) * count;
    // Four half waves reach 1, 0.75, 0.5 and 0.25 of the push. At the end the factor is 0, so the
    // value lands exactly on its start.
    const float wave = std::sin(position * std::numbers::pi_v<float>) * (1 - std::floor(position) / count);
    return wave < 0 ? wave * clamp01(punch.elasticity) : wave;
}

Tween punchOf(Object& object, Getter get, Setter set, const Punch& punch, double seconds) {
    const auto plan = [=, &object] {
        return Motion{[=, &object, start = get(object)](float progress) {
            set(object, start + punch.push * swing(punch, seconds, progress));
        }};
    };
    // `planned` sets `OutQuad`, which would bunch the swings together at the beginning, so it is
    // replaced with an even progress.
    return planned(seconds, plan).ease(Ease::Linear).ownedBy(object);
}

Vec3 localAngles(const Object& object) {
    return object.localRotation();
}

void setLocalAngles(Object& object, Vec3 angles) {
    object.setLocalRotation(angles);
}

} // namespace

Tween timer(double seconds) {
    return Tween(add(std::make_unique<Playback>(seconds)));
}

Tween after(double seconds, Action action) {
    // The action is the timer's completion, so `kill` cancels it and `complete` runs it early.
    return timer(seconds).onComplete(std::move(action));
}

Sequence sequence() {
    return Sequence(add(std::make_unique<SequencePlayback>()));
}

Tween planned(double seconds, std::function<Motion()> plan) {
    return Tween(add(std::make_unique<ValuePlayback>(seconds, std::move(plan)))).ease(Ease::OutQuad);
}

Tween move(Object& object, Vec3 position, double seconds) {
    return property(object, &Object::position, &Object::setPosition, position, seconds);
}

Tween moveLocal(Object& object, Vec3 position, double seconds) {
    return property(object, &Object::localPosition, &Object::setLocalPosition, position, seconds);
}

Tween moveAnchored(Rect& rect, Vec2 position, double seconds) {
    return property(rect, &Rect::anchoredPosition, &Rect::setAnchoredPosition, position, seconds);
}

Tween moveAlong(Object& object, std::vector<Vec3> points, double seconds) {
    const auto plan = [&object, points = std::move(points)] {
        // Starting from the present position also gives `Path` the one point it needs when
        // `points` is empty.
        std::vector<Vec3> route{object.localPosition()};
        route.insert(route.end(), points.begin(), points.end());
        const Path path(route);
        // The motion holds its own copy of the path, since the local one is gone by the time it is
        // applied. The length is passed along for speed-based tweens.
        return Motion{[&object, path](float amount) { object.setLocalPosition(path.at(amount)); },
                      path.length()};
    };
    return planned(seconds, plan).ownedBy(object);
}

Tween rotate(Object& object, Vec3 angles, double seconds, Turn turn) {
    return turnTo(
        object, [](const Object& target) { return target.rotation(); },
        [](Object& target, Vec3 value) { target.setRotation(value); }, angles, seconds, turn);
}

Tween rotateLocal(Object& object, Vec3 angles, double seconds, Turn turn) {
    return turnTo(object, localAngles, setLocalAngles, angles, seconds, turn);
}

Tween scale(Object& object, Vec3 scale, double seconds) {
    return property(object, &Object::localScale, &Object::setLocalScale, scale, seconds);
}

Tween resize(Rect& rect, Vec2 sizeDelta, double seconds) {
    return property(rect, &Rect::sizeDelta, &Rect::setSizeDelta, sizeDelta, seconds);
}

Tween punchPosition(Object& object, const Punch& punch, double seconds) {
    // The anchor point is taken off when reading and put back when writing, and is asked for anew
    // each time, so the punch follows an anchor that moves meanwhile.
    static constexpr auto anchorOf = [](const Object& target) {
        return Vec3(target.rect() ? target.rect()->anchorPoint() : Vec2(0), 0);
    };
    return punchOf(
        object, [](const Object& target) { return target.localPosition() - anchorOf(target); },
        [](Object& target, Vec3 value) { target.setLocalPosition(value + anchorOf(target)); }, punch,
        seconds);
}

Tween punchRotation(Object& object, const Punch& punch, double seconds) {
    return punchOf(object, localAngles, setLocalAngles, punch, seconds);
}

Tween punchScale(Object& object, const Punch& punch, double seconds) {
    // The push is added to the scale, not multiplied: from 1, a push of 0.2 peaks at 1.2 in the
    // first swing.
    return punchOf(
        object, [](const Object& target) { return target.localScale(); },
        [](Object& target, Vec3 value) { target.setLocalScale(value); }, punch, seconds);
}

} // namespace engine::tween
