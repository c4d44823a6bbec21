/*
 * Small helpers for vectors, scene objects, text and animator states, none of which keeps state
 * between calls. The position setters read the current vector, replace one axis through `With` and
 * write the whole vector back. The case conversions eat their source through `takeCharacter`, so a
 * letter of several bytes is changed or copied as a unit.
 */
#include "ui_framework/PulsiraExtensions.h"

#include "core/text/Text.h"
#include "engine/animation/Animator.h"

#include <cmath>

using engine::Vec2;
using engine::Vec3;

namespace Corvane::Pulsira::PulsiraExtensions {
namespace {

/// Removes the first character, which may be several bytes long, and answers it.
std::string_view takeCharacter(std::string_view& source) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character: for "é", the bytes C3 A9, the length
    // grows from 1 to 2. An empty source gives an empty character.
    std::size_t length = source.empty() ? 0 : 1;
    while (length < source.size() && (source[length] & 0xC0) == 0x80) {
        ++length;
    }
    const std::string_view character = source.substr(0, length);
    source.remove_prefix(length);
    return character;
}

} // namespace

Vec2 With(Vec2 vector, const Axes& axes) {
    return {axes.x.value_or(vector.x), axes.y.value_or(vector.y)};
}

Vec3 With(Vec3 vector, const Axes& axes) {
    return {With(Vec2(vector), axes), axes.z.value_or(vector.z)};
}

void SetPosX(engine::Object& object, float x) {
    object.setPosition(With(object.position(), {.x = x}));
}

void SetPosY(engine::Object& object, float y) {
    object.setPosition(With(object.position(), {.y = y}));
}

void SetPosZ(engine::Object& object, float z) {
    object.setPosition(With(object.position(), {.z = z}));
}

void TranslateX(engine::Object& object, float offset) {
    object.setPosition(object.position() + Vec3(offset, 0, 0));
}

void TranslateLocalX(engine::Object& object, float offset) {
    object.setLocalPosition(object.localPosition() + Vec3(offset, 0, 0));
}

// Inactive parts are visited too, so one that is activated later already has the layer.
void SetLayerRecursively(engine::Object& object, engine::Layer layer) {
    object.visit([layer](engine::Object& part) { part.setLayer(layer); }, engine::Search::IncludeInactive);
}

bool ContainsIgnoreCase(std::string_view source, std::string_view part) {
    return text::contains(text::toLower(source), text::toLower(part));
}

// Only the first character changes: "HelloWorld" becomes "helloWorld", while blanks and hyphens
// stay.
std::string ToCamelCase(std::string_view source) {
    std::string result = text::toLower(takeCharacter(source));
    return result += source;
}

// "max_hp value" becomes "MaxHpValue". The rest of a word is lower-cased, so "helloWorld" gives
// "Helloworld".
std::string ToPascalCase(std::string_view source) {
    std::string result;
    for (bool startsWord = true; !source.empty();) {
        const std::string_view character = takeCharacter(source);
        const bool separates = text::contains(" _-", character);
        if (!separates) {
            result += startsWord ? text::toUpper(character) : text::toLower(character);
        }
        startsWord = separates;
    }
    return result;
}

// A character that lower-casing changes gets a hyphen before it, except at the start: "MaxHP"
// becomes "max-h-p".
std::string ToKebabCase(std::string_view source) {
    std::string result;
    while (!source.empty()) {
        const std::string_view character = takeCharacter(source);
        const std::string lower = text::toLower(character);
        result += lower != character && !result.empty() ? "-" + lower : lower;
    }
    return result;
}

bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool IsPlaying(const engine::Animator& animator, std::string_view stateName) {
    return animator.pendingState().empty() && animator.currentState() == stateName;
}

bool IsPlayingAnyOf(const engine::Animator& animator, std::span<const std::string_view> stateNames) {
    return std::ranges::any_of(stateNames, [&](std::string_view name) { return IsPlaying(animator, name); });
}

// The pending state is empty while no change is under way, so without the first test an empty name
// would match a resting animator.
bool IsTransitioningTo(const engine::Animator& animator, std::string_view stateName) {
    return !stateName.empty() && animator.pendingState() == stateName;
}

} // namespace Corvane::Pulsira::PulsiraExtensions
