#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <limits>

namespace engine {

class Object;
class Rect;

/// A change of some value, planned when its tween starts.
struct Motion {
    /// Sets the value: 0 is the start and 1 the end, and easing may go beyond either.
    std::function<void(float amount)> apply;
    /// How far it goes, for speed-based tweens.
    float distance = 1;
};

enum class Turn {
    /// The shorter way round on each axis.
    Shortest,
    /// To the angles as given, however many turns that takes.
    Exact,
};

/// A push that swings out and dies away, ending where it began.
struct Punch {
    Vec3 push{0};
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings to the other side of its start, from 0 to 1.
    float elasticity = 1;
};

} // namespace engine

/// Makes tweens. They run on game time, also on inactive objects, and those with a target end with it.
/// A value eases with `OutQuad` unless told otherwise, and its start is read when the tween starts.
namespace engine::tween {

/// The duration of a timer that only its caller ends.
inline constexpr double forever = std::numeric_limits<float>::max();

/// Changes nothing; it is there for its callbacks.
Tween timer(double seconds);
Tween after(double seconds, Action action);
Sequence sequence();

/// The general form: `plan` is asked once, when the tween starts.
Tween planned(double seconds, std::function<Motion()> plan);

/// From whatever `get` answers at the start to `end`. Works for numbers, vectors and colours.
template <class T, class Get, class Set>
Tween to(Get get, Set set, T end, double seconds) {
    return planned(seconds, [get = std::move(get), set = std::move(set), end] {
        const T start = get();
        Motion motion{
            [=](float amount) { set(amount == 1 ? end : static_cast<T>(engine::mix(start, end, amount))); }};
        if constexpr (std::is_arithmetic_v<T>) {
            motion.distance = static_cast<float>(end > start ? end - start : start - end);
        } else if constexpr (!std::same_as<T, Color>) {
            motion.distance = glm::distance(start, end);
        }
        return motion;
    });
}

template <class T, class Set>
Tween value(T start, T end, double seconds, Set set) {
    return to([start] { return start; }, std::move(set), end, seconds);
}

/// A property of an object or component: `property(image, &Image::fill, &Image::setFill, 1.0f, 0.3)`.
template <std::derived_from<Tracked> Target, class Get, class Set, class T>
Tween property(Target& target, Get get, Set set, T end, double seconds) {
    return to([&target, get] { return std::invoke(get, target); },
              [&target, set](const T& value) { std::invoke(set, target, value); }, end, seconds)
        .ownedBy(target);
}

/// For anything with `color` and `setColor`.
template <class Target>
Tween tint(Target& target, Color color, double seconds) {
    return property(target, &Target::color, &Target::setColor, color, seconds);
}

/// For anything with `alpha` and `setAlpha`, or with a colour.
template <class Target>
Tween fade(Target& target, float alpha, double seconds) {
    if constexpr (requires { target.setAlpha(target.alpha()); }) {
        return property(target, &Target::alpha, &Target::setAlpha, alpha, seconds);
    } else {
        return property(
            target, [](const Target& self) { return self.color().a; },
            [](Target& self, float value) { self.setColor(self.color().withAlpha(value)); }, alpha, seconds);
    }
}

Tween move(Object& object, Vec3 position, double seconds);
Tween moveLocal(Object& object, Vec3 position, double seconds);
Tween moveAnchored(Rect& rect, Vec2 position, double seconds);
/// Along a smooth curve from where it is through the local `points`, at an even speed.
Tween moveAlong(Object& object, std::vector<Vec3> points, double seconds);
Tween rotate(Object& object, Vec3 angles, double seconds, Turn turn = Turn::Shortest);
Tween rotateLocal(Object& object, Vec3 angles, double seconds, Turn turn = Turn::Shortest);
Tween scale(Object& object, Vec3 scale, double seconds);
Tween resize(Rect& rect, Vec2 sizeDelta, double seconds);

/// Of the local position or, with a rectangle, of the anchored one.
Tween punchPosition(Object& object, const Punch& punch, double seconds);
Tween punchRotation(Object& object, const Punch& punch, double seconds);
Tween punchScale(Object& object, const Punch& punch, double seconds);

} // namespace engine::tween
