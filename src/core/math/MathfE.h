#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "platform/time/DateTime.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {
class Event;
class Object;
class Rect;
} // namespace engine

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

inline bool IsInLayerMask(engine::Layer layer, const engine::LayerMask& mask) {
    return mask.contains(layer);
}

/// Whether a template has bound the event to that method on a target of exactly that type.
bool ContainsMethodCall(const engine::Event* event, const std::type_info& type, std::string_view methodName);

/// Starts at the rectangle's bottom left corner in the world; a rotation moves only that corner.
engine::Box GetWorldRect(const engine::Rect& rect);

/// The point of the field that the main camera shows under an element of a canvas, at the element's depth.
/// Throws `std::runtime_error` for an element on no canvas, or when there is no main camera.
engine::Vec3 ConvertUIToViewportToWorldSpace(const engine::Object& element);

inline engine::Vec3 ZeroZ(engine::Vec3 vector) {
    return {vector.x, vector.y, 0};
}

/// The vector at the world depth of `object`.
engine::Vec3 StayZ(engine::Vec3 vector, const engine::Object& object);

} // namespace MathfE
