/*
 * Wraps the optional results of the number readers in core/text/Numbers.h so that callers get a
 * plain value, and judges flags by their first character and length.
 */
#include "core/text/MathfExtensions.h"

#include "core/text/Numbers.h"
#include "core/text/Unicode.h"

#include <cmath>

namespace MathfExtensions {

int parseInt(std::string_view source, int fallback) {
    return text::toInt(source).value_or(fallback);
}

std::int64_t parseLong(std::string_view source, std::int64_t fallback) {
    return text::toLong(source).value_or(fallback);
}

// "NaN" parses as a number, so it needs its own check to become `fallback`. `parseDouble` passes
// it on.
float parseFloat(std::string_view source, float fallback) {
    const float value = text::toFloat(source).value_or(fallback);
    return std::isnan(value) ? fallback : value;
}

double parseDouble(std::string_view source, double fallback) {
    return text::toDouble(source).value_or(fallback);
}

bool parseBool(std::string_view source, bool fallback) {
    if (source.empty()) {
        return fallback;
    }
    const char first = source.front();
    if (first == 't' || first == 'T') {
        // The length alone is compared, so "true" and "test" both count, while "t" does not.
        return text::utf16Length(source) == 4;
    }
    return first == 'y' || first == 'Y' || first == '1';
}

} // namespace MathfExtensions
