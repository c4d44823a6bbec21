/*
 * Turns the text of a curve into keys with finished slopes. `parse` sorts the words three ways: a
 * shape word applies to the keys after it, a wrap word sets the curve's ends wherever it stands,
 * and the rest must be keys. Slopes are filled in only once the keys are read and their times
 * checked, because a slope needs the neighbouring keys and divides by the time between them.
 */
#include "engine/animation/Curve.h"
#include "engine/animation/KeyText.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

/// How the curve runs from a key to the next.
enum class Shape { Smooth, Linear, Step, Flat };

template <class T>
struct Word {
    std::string_view text;
    T meaning;
};

constexpr std::array<Word<Shape>, 4> shapeWords{
    {{"smooth", Shape::Smooth}, {"linear", Shape::Linear}, {"step", Shape::Step}, {"flat", Shape::Flat}}};
constexpr std::array<Word<Wrap>, 3> wrapWords{
    {{"clamp", Wrap::Clamp}, {"loop", Wrap::Loop}, {"pingpong", Wrap::PingPong}}};

// Compares whole words, case included. An unknown word gives no value instead of an error, so that
// the caller can try another reading.
template <class T, std::size_t count>
std::optional<T> meaningOf(std::string_view text, const std::array<Word<T>, count>& words) {
    const auto found = std::ranges::find(words, text, &Word<T>::text);
    return found == words.end() ? std::nullopt : std::optional(found->meaning);
}

struct WrittenKey {
    Keyframe key;
    Shape shape = Shape::Smooth;
    // Slopes from the text are left alone by `fillInSlopes`.
    bool hasSlopes = false;
};

// "1:2:0.5" has value 2 and slope 0.5 on both sides; "1:2:0.5:-1" arrives at 0.5 and leaves at -1.
// A further colon ends up in the last number, which then throws.
WrittenKey readKey(std::string_view word, Shape shape) {
    const auto [time, rest] = keyText::entry(word);
    if (rest.find(':') == std::string_view::npos) {
        return {{time, keyText::number(rest)}, shape, false};
    }
    const auto [value, slopes] = keyText::entry(rest);
    const std::size_t colon = slopes.find(':');
    const float in = keyText::number(slopes.substr(0, colon));
    const float out = colon == std::string_view::npos ? in : keyText::number(slopes.substr(colon + 1));
    return {{time, value, in, out}, shape, true};
}

// False means that nothing was set. A misspelt "before=lop" thus goes on to `readKey`, which
// throws.
bool readWrap(std::string_view word, Curve& curve) {
    const bool onlyBefore = word.starts_with("before=");
    const bool onlyAfter = word.starts_with("after=");
    const auto wrap = meaningOf(onlyBefore || onlyAfter ? word.substr(word.find('=') + 1) : word, wrapWords);
    if (wrap && !onlyAfter) {
        curve.before = *wrap;
    }
    if (wrap && !onlyBefore) {
        curve.after = *wrap;
    }
    return wrap.has_value();
}

float slopeAfter(const std::vector<WrittenKey>& keys, std::size_t index) {
    const Keyframe& from = keys[index].key;
    const Keyframe& to = keys[index + 1].key;
    return (to.value - from.value) / (to.time - from.time);
}

// The harmonic mean is at most twice the smaller slope, which keeps a piece between its two keys.
float blendSlopes(float in, float out) {
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

// Needs two keys or more. In "0:0 1:1 3:2" the middle key lies between slopes 1 and 0.5 and gets 2
// * 0.5 / 1.5, about 0.67. In "0:0 0.6:1.1 1:1" the slopes differ in sign, so the peak is flat.
float smoothSlope(const std::vector<WrittenKey>& keys, std::size_t index) {
    const std::size_t last = keys.size() - 1;
    if (index > 0 && index < last) {
        return blendSlopes(slopeAfter(keys, index - 1), slopeAfter(keys, index));
    }
    // A curve that ends where it began may well be repeated, so its ends get one slope.
    const bool closed = keys.front().key.value == keys.back().key.value;
    return closed ? blendSlopes(slopeAfter(keys, last - 1), slopeAfter(keys, 0)) : 0;
}

// The key at `piece` begins the piece and gives it its shape; `index` is either end of it.
float slopeAt(const std::vector<WrittenKey>& keys, std::size_t piece, std::size_t index) {
    switch (keys[piece].shape) {
    case Shape::Smooth:
        return smoothSlope(keys, index);
    case Shape::Linear:
        return slopeAfter(keys, piece);
    case Shape::Step:
        return std::numeric_limits<float>::infinity();
    case Shape::Flat:
        break;
    }
    return 0;
}

// A key may differ on its two sides: in "0:0 linear 1:1 2:0" the key at 1 is reached smoothly,
// with slope 0, and left at -1. The outer sides of the first and last key stay 0 unless written.
void fillInSlopes(std::vector<WrittenKey>& keys) {
    for (std::size_t piece = 0; piece + 1 < keys.size(); ++piece) {
        if (!keys[piece].hasSlopes) {
            keys[piece].key.outTangent = slopeAt(keys, piece, piece);
        }
        if (!keys[piece + 1].hasSlopes) {
            keys[piece + 1].key.inTangent = slopeAt(keys, piece, piece + 1);
        }
    }
}

} // namespace

Curve Curve::parse(std::string_view text) {
    const std::vector<std::string_view> words = pieces(text);
    // A lone shape or wrap word lands here too, and throws because it is not a number.
    if (words.size() == 1 && words[0].find(':') == std::string_view::npos) {
        const float value = keyText::number(words[0]);
        return linear(0, value, 1, value);
    }

    Curve curve;
    std::vector<WrittenKey> keys;
    Shape shape = Shape::Smooth;
    for (const std::string_view word : words) {
        if (const auto named = meaningOf(word, shapeWords)) {
            shape = *named;
        } else if (!readWrap(word, curve)) {
            keys.push_back(readKey(word, shape));
        }
    }
    for (std::size_t index = 1; index < keys.size(); ++index) {
        keyText::requireOrder(keys[index - 1].key.time, keys[index].key.time);
    }
    fillInSlopes(keys);
    for (const WrittenKey& written : keys) {
        curve.keyList.push_back(written.key);
    }
    return curve;
}

} // namespace engine
