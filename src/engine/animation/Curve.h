#pragma once

#include "engine/animation/Keyframe.h"

#include <string_view>
#include <vector>

namespace engine {

/// What a curve does outside its first and last key.
enum class Wrap { Clamp, Loop, PingPong };

/// A value that changes over time, through keyframes joined by cubic pieces.
///
/// Templates write the keys as `time:value`: "0:0 0.6:1.1 1:1". Such a curve eases out of its first key and
/// into its last, and never swings past a key. The words `linear`, `step`, `flat` and `smooth` set the shape
/// from the next key on; `time:value:slope` and `time:value:in:out` give a key's slopes. `loop` and
/// `pingpong` repeat the curve, on one side only when written as `before=loop` or `after=loop`. A lone number
/// is a constant.
class Curve {
public:
    Curve() = default;
    /// An infinite tangent makes a step: the value holds until the next key.
    explicit Curve(const std::vector<Keyframe>& keys);

    /// Throws `std::invalid_argument` on bad text.
    static Curve parse(std::string_view text);
    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    float operator()(float time) const { return evaluate(time); }

    /// In order of time.
    const std::vector<Keyframe>& keys() const { return keyList; }
    int keyCount() const { return static_cast<int>(keyList.size()); }
    bool empty() const { return keyList.empty(); }
    /// The time of the last key.
    float endTime() const { return empty() ? 0 : keyList.back().time; }

    /// Replaces any key at the same time.
    void addKey(const Keyframe& key);
    /// Puts `key` in the place of the key at `index`, which must exist.
    void moveKey(int index, Keyframe key);
    void removeKey(int index);

    bool operator==(const Curve&) const = default;

    Wrap before = Wrap::Clamp;
    Wrap after = Wrap::Clamp;

private:
    float wrapped(float time) const;

    std::vector<Keyframe> keyList;
};

} // namespace engine
