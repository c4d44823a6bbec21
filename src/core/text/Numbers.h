#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text, the same in every language: "." is the decimal point and "," groups thousands.
namespace text {

/// Up to 7 significant digits of a float and 15 of a double: "1.5", "1E+07", "1E-05", "NaN", "-Infinity".
std::string general(float value);
std::string general(double value);

/// Like `general`, with the further digits that it takes to read back the very same number.
std::string roundTrip(float value);
std::string roundTrip(double value);

/// Exactly `decimals` decimals; halves round away from zero.
std::string fixed(double value, int decimals);

/// With thousands separators: "1,250" and "1,250.5".
std::string grouped(std::int64_t value);
std::string grouped(double value, int decimals);

/// "True" or "False".
constexpr std::string_view flag(bool value) {
    return value ? "True" : "False";
}

/// The readers allow white space around the number, a sign before or after it, brackets for a negative
/// number, thousands separators, an exponent and the currency sign. They answer nothing for a number that
/// does not fit; for a whole number, also when its decimals are not zero.
std::optional<int> toInt(std::string_view source);
std::optional<std::int64_t> toLong(std::string_view source);
std::optional<float> toFloat(std::string_view source);
std::optional<double> toDouble(std::string_view source);

/// Stricter: digits after an optional sign, and nothing else but white space around them.
std::optional<int> toPlainInt(std::string_view source);

} // namespace text
