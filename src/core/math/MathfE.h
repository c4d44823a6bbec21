#pragma once

#include "engine/base/Math.h"
#include "platform/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Small sums and chances. The random ones draw from the engine's source, never from a seeded generator.
namespace MathfE {

/// "2024-03-02T14:05:09".
std::string DateTimeToString(platform::DateTime date);
std::optional<platform::DateTime> StringToDateTime(std::string_view source);

/// From 0 to 9998.
int RandomNumber();
/// From 0 to 9.
int RandomValue();
/// A chance from 1 to 10 succeeds one time in ten more than it says; any other never does.
bool ThrowDice(int chanceToTrigger);
int GetRandomArrayNumber(int arrayLength);
/// Capital letters and digits.
std::string RandomStringGenerator(int length);

/// These three need at least one element.
template <class List>
auto RandomElement(const List& list) {
    return list[GetRandomArrayNumber(static_cast<int>(std::size(list)))];
}
int GetHighestNumberInArray(std::span<const int> numbers);
int GetLowestNumberInArray(std::span<const int> numbers);

constexpr bool IsInLayerMask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0;
}

inline engine::Vec3 ZeroZ(engine::Vec3 vector) {
    return {vector.x, vector.y, 0};
}

} // namespace MathfE
