/*
 * Evaluates a value over time from keys joined by cubic pieces. A time outside the keys is first
 * wrapped or left for clamping, then the keys around it are found and blended. Lookup and division
 * both rely on addKey, which keeps the keys sorted with no two at the same time.
 */
#include "engine/animation/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

float between(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either side makes a step: the earlier value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) {
        return from.value;
    }
    // Tangents are slopes per second, so the span scales them to t, which runs from 0 to 1. From 0
    // to 1 with flat tangents, square is 3 and cube is -2; t = 0.25 gives 0.15625.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    const float square = 3 * rise - 2 * leaving - arriving;
    const float cube = leaving + arriving - 2 * rise;
    return from.value + t * (leaving + t * (square + t * cube));
}

float repeat(float value, float length) {
    // The floor keeps negative times in range: -0.5 with length 2 gives 1.5.
    return value - std::floor(value / length) * length;
}

} // namespace

Curve::Curve(const std::vector<Keyframe>& keys) {
    for (const Keyframe& key : keys) {
        addKey(key);
    }
}

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    // With equal times the second key replaces the first, leaving a constant endValue.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
}

float Curve::evaluate(float time) const {
    // Two keys have different times, so wrapped never divides by a zero length.
    if (keyList.size() < 2) {
        return empty() ? 0 : keyList.front().value;
    }
    time = wrapped(time);
    // The key found lies strictly after the time, so a time exactly on a key starts the piece that
    // leaves it.
    const auto next = std::ranges::upper_bound(keyList, time, {}, &Keyframe::time);
    if (next == keyList.begin()) {
        return next->value;
    }
    return next == keyList.end() ? keyList.back().value : between(next[-1], *next, time);
}

float Curve::wrapped(float time) const {
    const float start = keyList.front().time;
    const float length = endTime() - start;
    const Wrap wrap = time < start ? before : time > endTime() ? after : Wrap::Clamp;
    switch (wrap) {
    case Wrap::Loop:
        return start + repeat(time - start, length);
    case Wrap::PingPong:
        // With keys from 0 to 2, time 3 repeats to 3 within 4, lies 1 from the turn, and becomes
        // 1.
        return start + length - std::abs(repeat(time - start, 2 * length) - length);
    case Wrap::Clamp:
        break;
    }
    return time;
}

void Curve::addKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keyList, key.time, {}, &Keyframe::time);
    if (place != keyList.end() && place->time == key.time) {
        *place = key;
    } else {
        keyList.insert(place, key);
    }
}

void Curve::moveKey(int index, Keyframe key) {
    // An invalid index throws before anything changes. The moved key may get another index, or
    // replace a key already at its new time, leaving one fewer.
    removeKey(index);
    addKey(key);
}

void Curve::removeKey(int index) {
    if (index < 0 || index >= keyCount()) {
        throw std::out_of_range("the curve has no such key");
    }
    keyList.erase(keyList.begin() + index);
}

} // namespace engine
