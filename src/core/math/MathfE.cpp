/*
 * Converts dates to text and back, draws random numbers, indices and strings, and works out world
 * positions for rectangles and UI elements. The functions here keep no state, so they can be
 * called in any order. The random ones build on one another down to the engine's integer range,
 * whose upper bound is never drawn.
 */
#include "core/math/MathfE.h"

#include "core/text/Dates.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Rect.h"
#include "engine/types/Event.h"
#include "engine/ui/Canvas.h"

#include <stdexcept>

namespace MathfE {
namespace {

// Shared by both directions, so that text written by one can be read back by the other.
constexpr std::string_view datePattern = "yyyy-MM-ddTHH:mm:ss";

} // namespace

std::string DateTimeToString(platform::DateTime date) {
    return text::formatDate(date, datePattern);
}

std::optional<platform::DateTime> StringToDateTime(std::string_view source) {
    return text::parseDateExact(source, datePattern);
}

int RandomNumber() {
    return engine::random::range(0, 9999);
}

int RandomValue() {
    return engine::random::range(0, 10);
}

// The draw runs from 0 to 9, so a chance of 3 succeeds on 0, 1, 2 and 3, and 9 succeeds every
// time, as 10 does. A chance out of range fails without using up a draw.
bool ThrowDice(int chanceToTrigger) {
    return chanceToTrigger >= 1 && chanceToTrigger <= 10 && RandomValue() <= chanceToTrigger;
}

// Leaving out the upper bound keeps the result a valid index: a length of 3 gives 0, 1 or 2.
int GetRandomArrayNumber(int arrayLength) {
    return engine::random::range(0, arrayLength);
}

std::string RandomStringGenerator(int length) {
    constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string result;
    // The signed size makes a zero or negative length give an empty string.
    while (std::ssize(result) < length) {
        result += RandomElement(characters);
    }
    return result;
}

int GetHighestNumberInArray(std::span<const int> numbers) {
    return std::ranges::max(numbers);
}

int GetLowestNumberInArray(std::span<const int> numbers) {
    return std::ranges::min(numbers);
}

bool ContainsMethodCall(const engine::Event* event, const std::type_info& type, std::string_view methodName) {
    return event && std::ranges::any_of(event->calls(), [&](const engine::Event::Call& call) {
               const engine::Tracked* target = call.target;
               // The null test must come first, since typeid throws on a dereferenced null
               // pointer. It compares the target's run-time type, so an object of a derived class
               // doesn't match.
               return target && typeid(*target) == type && call.method == methodName;
           });
}

engine::Box GetWorldRect(const engine::Rect& rect) {
    // A corner at (2, 1) with a size of 4 by 2 and a world scale of 0.5 gives a box from (2, 1) to
    // (4, 2).
    const engine::Vec2 corner = rect.object().toWorld({rect.box().min, 0});
    return {corner, corner + rect.size() * engine::Vec2(rect.object().worldScale())};
}

engine::Vec3 ConvertUIToViewportToWorldSpace(const engine::Object& element) {
    if (!engine::Canvas::rootOf(element)) {
        throw std::runtime_error("No Canvas component found in the parent hierarchy of the UI element.");
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        throw std::runtime_error("No main camera found in the scene.");
    }
    return {camera->view().toWorld(engine::screenPointOf(element)), element.position().z};
}

engine::Vec3 StayZ(engine::Vec3 vector, const engine::Object& object) {
    return {vector.x, vector.y, object.position().z};
}

} // namespace MathfE
