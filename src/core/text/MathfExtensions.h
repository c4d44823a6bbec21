#pragma once

#include <cstdint>
#include <string_view>

/// Readers that never fail: a text that is empty or does not parse gives `fallback`. See core/text/Numbers.h
/// for the forms they accept.
namespace MathfExtensions {

int parseInt(std::string_view source, int fallback);
std::int64_t parseLong(std::string_view source, std::int64_t fallback);
float parseFloat(std::string_view source, float fallback);
double parseDouble(std::string_view source, double fallback);

/// True for a text that starts with "y" or "1", or has four characters and starts with "t", in either case.
/// Only the empty text gives `fallback`.
bool parseBool(std::string_view source, bool fallback);

} // namespace MathfExtensions
