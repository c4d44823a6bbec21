#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <span>
#include <string>

namespace engine {
class Animator;
class Object;
} // namespace engine

/// The framework's toolbox, for what neither the engine nor the standard library offers.
namespace Corvane::Pulsira::PulsiraExtensions {

/// The axes to replace in a vector, as in `With(position, {.y = 0})`.
struct Axes {
    std::optional<float> x = {}, y = {}, z = {};
};

engine::Vec2 With(engine::Vec2 vector, const Axes& axes);
engine::Vec3 With(engine::Vec3 vector, const Axes& axes);

// Each sets one axis of the world position.
void SetPosX(engine::Object& object, float x);
void SetPosY(engine::Object& object, float y);
void SetPosZ(engine::Object& object, float z);
void TranslateX(engine::Object& object, float offset);
void TranslateLocalX(engine::Object& object, float offset);
void SetLayerRecursively(engine::Object& object, engine::Layer layer);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int unplaced = static_cast<int>(list.size()); unplaced > 1; --unplaced) {
        std::iter_swap(list.begin() + engine::random::range(0, unplaced), list.begin() + unplaced - 1);
    }
}

/// `T()` for an empty list.
template <class T>
T RandomElement(const std::vector<T>& list) {
    return list.empty() ? T() : list[engine::random::range(0, static_cast<int>(list.size()))];
}

/// The same where an empty list is an error.
template <class T>
T Random(const std::vector<T>& list) {
    if (list.empty()) {
        engine::log::error("Array is either null or empty!");
    }
    return RandomElement(list);
}

template <class Map>
auto GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                       typename Map::mapped_type defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

bool ContainsIgnoreCase(std::string_view source, std::string_view part);
std::string ToCamelCase(std::string_view source);
/// Joins the words between blanks, underscores and hyphens.
std::string ToPascalCase(std::string_view source);
std::string ToKebabCase(std::string_view source);

bool Approximately(float a, float b, float tolerance = 0.0001f);

/// False while the animator is about to change its state.
bool IsPlaying(const engine::Animator& animator, std::string_view stateName);
bool IsPlayingAnyOf(const engine::Animator& animator, std::span<const std::string_view> stateNames);
bool IsTransitioningTo(const engine::Animator& animator, std::string_view stateName);

} // namespace Corvane::Pulsira::PulsiraExtensions
