/*
 * Converts numbers to text and back without regard to language. Reading first reduces the text to
 * a sign, bare digits and a power of ten, then writes that in a plain form for `std::from_chars`,
 * so whole and real numbers accept the same notation. Writing settles the digits first and adds
 * separators last. `shortestExact` joins the two halves: it reads its own output back to see
 * whether enough digits were written.
 */
#include "core/text/Numbers.h"

#include "core/text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace text {
namespace {

/// A number as written: `digits` times ten to the power of `exponent`.
struct Decimal {
    bool negative = false;
    std::string digits;
    // "12.50" is held as digits "125" and exponent -1.
    std::int64_t exponent = 0;

    // Digits before the decimal point; negative if zeros follow the point. 0.005 is "5" with
    // exponent -3, so the count is -2.
    std::int64_t wholeDigitCount() const { return std::ssize(digits) + exponent; }
};

/// Takes a number's text apart. Its digits come without zeros at either end, so zero has none.
class DecimalReader {
public:
    explicit DecimalReader(std::string_view source) : rest(trim(source)) {}

    // Marks come off both ends first, so that the rest must start with the number itself. Anything
    // left after the exponent is a failure.
    std::optional<Decimal> read() {
        if (!readMarks()) {
            return std::nullopt;
        }
        readDigits();
        // Tested before the zeros are dropped, while "0" still differs from a text without digits.
        if (number.digits.empty() || !readExponent() || !rest.empty()) {
            return std::nullopt;
        }
        dropOuterZeros();
        return number;
    }

private:
    bool take(std::string_view mark) {
        const bool found = rest.starts_with(mark);
        rest.remove_prefix(found ? mark.size() : 0);
        return found;
    }

    bool takeLast(std::string_view mark) {
        const bool found = rest.ends_with(mark);
        rest.remove_suffix(found ? mark.size() : 0);
        return found;
    }

    bool takeAtEitherEnd(std::string_view mark) {
        const bool found = take(mark) || takeLast(mark);
        rest = trim(rest);
        return found;
    }

    std::string_view takeDigits() {
        const std::string_view digits(rest.begin(), std::ranges::find_if_not(rest, isDigit));
        rest.remove_prefix(digits.size());
        return digits;
    }

    /// The sign and the currency sign, in either order. False for a bracket that is never closed.
    bool readMarks() {
        // The sign may stand outside the currency sign, so the latter is looked for before and
        // after the sign is taken. It is removed once at most; another one left in the text makes
        // reading fail.
        constexpr std::string_view currency = "\u00A4";
        const bool hadCurrency = takeAtEitherEnd(currency);
        if (take("(")) {
            // A bracket takes the place of a sign: "(5)" is -5, but "(-5)" is refused because the
            // minus is left in front of the digits.
            number.negative = true;
            if (!takeLast(")")) {
                return false;
            }
        } else if (take("-") || takeLast("-")) {
            number.negative = true;
        } else if (!take("+")) {
            takeLast("+");
        }
        rest = trimEnd(rest);
        if (!hadCurrency && contains(rest, currency)) {
            takeAtEitherEnd(currency);
        }
        return true;
    }

    void readDigits() {
        // Group sizes are not checked: "1,2,3" reads as 123. A comma before the first digit is not
        // taken, so ",1" fails.
        do {
            number.digits += takeDigits();
        } while (!number.digits.empty() && take(","));
        if (take(".")) {
            const std::string_view decimals = takeDigits();
            number.digits += decimals;
            number.exponent = -std::ssize(decimals);
        }
    }

    bool readExponent() {
        if (!take("e") && !take("E")) {
            return true;
        }
        const bool negative = !take("+") && take("-");
        const std::string_view digits = takeDigits();
        std::int64_t exponent = 0;
        for (const char digit : digits) {
            // The cap keeps a long exponent from overflowing and is still far beyond what the
            // number types hold.
            exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), std::numeric_limits<int>::max());
        }
        number.exponent += negative ? -exponent : exponent;
        return !digits.empty();
    }

    void dropOuterZeros() {
        // If all digits are zeros, the search gives `npos` and the erase empties the string.
        number.digits.erase(0, number.digits.find_first_not_of('0'));
        while (number.digits.ends_with('0')) {
            number.digits.pop_back();
            ++number.exponent;
        }
    }

    std::string_view rest;
    Decimal number;
};

template <class Number>
std::optional<Number> convert(std::string_view plain) {
    // Gives nothing when the value is out of range. It does not check that all of `plain` was
    // used, so callers pass text they built themselves.
    Number value{};
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return result.ec == std::errc() ? std::optional(value) : std::nullopt;
}

template <class Integer>
std::optional<Integer> toWhole(std::string_view source) {
    const auto number = DecimalReader(source).read();
    if (!number) {
        return std::nullopt;
    }
    if (number->digits.empty()) {
        return 0;
    }
    // With trailing zeros gone, a negative exponent means real decimals: "5.0" passes and "1.5"
    // does not. An exponent above `digits10` cannot fit, and refusing it here avoids building a
    // huge string of zeros.
    if (number->exponent < 0 || number->exponent > std::numeric_limits<Integer>::digits10) {
        return std::nullopt;
    }
    return convert<Integer>((number->negative ? "-" : "") + number->digits +
                            std::string(number->exponent, '0'));
}

template <class Real>
std::optional<Real> toNamedReal(std::string_view name) {
    using Limits = std::numeric_limits<Real>;
    // These names must match exactly, case included. They are the spellings that
    // `withSignificantDigits` writes.
    if (name == "Infinity" || name == "-Infinity") {
        return name.starts_with('-') ? -Limits::infinity() : Limits::infinity();
    }
    return name == "NaN" ? std::optional(Limits::quiet_NaN()) : std::nullopt;
}

template <class Real>
std::optional<Real> toReal(std::string_view source) {
    const auto number = DecimalReader(source).read();
    if (!number) {
        return toNamedReal<Real>(trim(source));
    }
    if (number->digits.empty()) {
        return 0;
    }
    const auto value =
        convert<Real>(fmt::format("{}{}e{}", number->negative ? "-" : "", number->digits, number->exponent));
    // `from_chars` reports too large and too small alike, and the digit count tells them apart.
    // "1e-400" has -399 and becomes 0; "1e400" has 401 and gives nothing.
    const bool tooSmallToHold = !value && number->wholeDigitCount() < 0;
    return tooSmallToHold ? 0 : value;
}

std::string withSignificantDigits(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Zero is handled apart so that negative zero is also written "0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Real>
std::string shortestExact(Real value, int digits) {
    std::string result = withSignificantDigits(value, digits);
    // Adds one digit at a time until the text reads back as `value`. One third as a float starts
    // as "0.3333333", which reads back as a neighbour, and ends as "0.33333334". NaN never equals
    // itself, so the digit limit is what ends its loop.
    while (digits < std::numeric_limits<Real>::max_digits10 && toReal<Real>(result) != value) {
        result = withSignificantDigits(value, ++digits);
    }
    return result;
}

std::string withSeparators(std::string number) {
    const std::ptrdiff_t start = number.starts_with('-') ? 1 : 0;
    const std::ptrdiff_t end =
        std::find_if_not(number.begin() + start, number.end(), isDigit) - number.begin();
    // Going from right to left keeps the positions still to come valid. "-1250.5" has `start` 1
    // and `end` 5, so a comma goes in at 2: "-1,250.5". Stopping at `start` prevents "-,250", and
    // "NaN" has no leading digits and stays whole.
    for (std::ptrdiff_t position = end - 3; position > start; position -= 3) {
        number.insert(position, ",");
    }
    return number;
}

constexpr int floatDigits = 7;
constexpr int doubleDigits = 15;

} // namespace

std::string general(float value) {
    return withSignificantDigits(value, floatDigits);
}

std::string general(double value) {
    return withSignificantDigits(value, doubleDigits);
}

std::string roundTrip(float value) {
    return shortestExact(value, floatDigits);
}

std::string roundTrip(double value) {
    return shortestExact(value, doubleDigits);
}

std::string fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scaling first lets `std::round` take halves away from zero: 1.25 with one decimal becomes
    // 12.5, then 13, then 1.3.
    const double rounded = std::round(value * scale) / scale;
    // Catches NaN and infinity, and also a finite value that overflows when scaled: 1e308 with two
    // decimals is written "1E+308".
    if (!std::isfinite(rounded)) {
        return general(value);
    }
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals); // Never "-0".
}

std::string grouped(std::int64_t value) {
    return withSeparators(std::to_string(value));
}

std::string grouped(double value, int decimals) {
    return withSeparators(fixed(value, decimals));
}

std::optional<int> toInt(std::string_view source) {
    return toWhole<int>(source);
}

std::optional<std::int64_t> toLong(std::string_view source) {
    return toWhole<std::int64_t>(source);
}

std::optional<float> toFloat(std::string_view source) {
    return toReal<float>(source);
}

std::optional<double> toDouble(std::string_view source) {
    return toReal<double>(source);
}

std::optional<int> toPlainInt(std::string_view source) {
    source = trim(source);
    // `from_chars` does not accept a plus, so it is removed here. "+-5" keeps its plus and fails,
    // as it would otherwise read as -5.
    if (source.starts_with('+') && !source.starts_with("+-")) {
        source.remove_prefix(1);
    }
    int value = 0;
    const char* end = source.data() + source.size();
    const auto [stop, error] = std::from_chars(source.data(), end, value);
    // Requiring `stop` to reach the end refuses "12a", of which `from_chars` would take the 12.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace text
