/*
 * Parses the short number texts of level files: single values, ranges, spawn timings and weighted
 * lists. `valString` keeps each parsed text in a shared cache, but a range is drawn again from
 * `engine::random` on every read.
 */
#include "terrain/levels/ValueString.h"

#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "engine/base/Services.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

using MathfExtensions::parseFloat;

namespace {

struct Cache {
    // Entries are never removed, and this map keeps references valid as it grows, so `valString`
    // can return one. Texts that differ only in case share the entry of the first.
    std::unordered_map<std::string, ValueString, text::CaseBlindKey, text::CaseBlindKey> values;
};

int truncated(float number) {
    constexpr float limit = 2e9f; // Converting a number that no int can hold is undefined.
    // NaN needs its own test, as `clamp` would let it through to the conversion.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -limit, limit));
}

} // namespace

ValueString::ValueString(std::string_view source)
    : rawString(source), boolVal(MathfExtensions::parseBool(source, false)) {
    // "2..5" becomes "2 5" and gives the bounds 2 and 5. "4" is a single part, both front and
    // back, so both bounds are 4. With three or more parts the bounds stay 0.
    const std::vector<std::string> parts = text::split(text::replace(source, "..", " "), " ");
    if (parts.size() <= 2) {
        lowerBound = parseFloat(parts.front(), 0);
        upperBound = parseFloat(parts.back(), 0);
        range = parts.size() == 2;
    }
}

const ValueString& ValueString::valString(std::string_view source) {
    auto& values = engine::service<Cache>().values;
    const auto found = values.find(source);
    return (found != values.end() ? found : values.emplace(source, ValueString(source)).first)->second;
}

int ValueString::intVal() const {
    // Bounds lose their fraction before the draw: "1.9..4.5" is drawn as 1 to 4.
    return range ? engine::random::range(truncated(lowerBound), truncated(upperBound))
                 : truncated(upperBound);
}

float ValueString::floatVal() const {
    return range ? engine::random::range(lowerBound, upperBound) : upperBound;
}

void readSpawnTiming(std::string_view source, std::vector<float>& timing, bool& isRange) {
    if (text::isBlank(source)) {
        return;
    }
    isRange = text::contains(source, "..");
    if (isRange) {
        const ValueString& value = ValueString::valString(source);
        // "1..3" is stored as its two ends, which `isRange` tells apart from a list of two times.
        timing = {value.lowerBound, value.upperBound};
        return;
    }
    timing.clear();
    for (const std::string& part : text::split(source, ",")) {
        timing.push_back(parseFloat(part, 0));
    }
}

std::vector<WeightedName> readWeightedNames(std::string_view source) {
    std::vector<WeightedName> items;
    for (const std::string& item : text::split(source, ",")) {
        const std::vector<std::string> parts = text::split(item, ":");
        // "rock:3,cactus" gives rock the weight 3 and cactus the weight 1.
        items.push_back({parts[0], parts.size() > 1 ? MathfExtensions::parseInt(parts[1], 0) : 1});
    }
    return items;
}
