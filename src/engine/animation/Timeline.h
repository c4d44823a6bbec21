#pragma once

#include "engine/animation/KeyText.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace engine {

/// Values that follow one another in time, written "time:value time:value".
template <class T>
class Timeline {
public:
    static Timeline parse(std::string_view text) {
        Timeline timeline;
        for (const std::string_view word : pieces(text)) {
            const auto [time, value] = keyText::entry(word);
            if (!timeline.empty()) {
                keyText::requireOrder(timeline.endTime(), time);
            }
            timeline.keys.push_back({time, read(value)});
        }
        return timeline;
    }

    bool empty() const { return keys.empty(); }
    float endTime() const { return empty() ? 0 : keys.back().time; }

    /// The value of the last key reached, or of the first. There must be a key.
    const T& heldAt(float moment) const { return keys[indexAt(moment)].value; }

    /// The straight blend of the keys on either side. There must be a key.
    T blendedAt(float moment) const {
        const std::size_t index = indexAt(moment);
        const Key& from = keys[index];
        const Key& to = keys[std::min(index + 1, keys.size() - 1)];
        return engine::mix(from.value, to.value, inverseLerp(from.time, to.time, moment));
    }

private:
    struct Key {
        float time;
        T value;
    };

    static T read(std::string_view text) {
        if constexpr (requires { T::parse(text); }) {
            return T::parse(text);
        } else if constexpr (requires { T::checked(text); }) {
            // Throws what the constructor would log, so that the template's reader names the place.
            return T::checked(text);
        } else {
            return T(text);
        }
    }

    std::size_t indexAt(float moment) const {
        std::size_t index = 0;
        while (index + 1 < keys.size() && time::hasReached(moment, keys[index + 1].time)) {
            ++index;
        }
        return index;
    }

    std::vector<Key> keys;
};

/// A colour that changes over time: "0:#FFFFFF 1:#FF800000".
using Gradient = Timeline<Color>;

} // namespace engine
