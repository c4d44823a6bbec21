#pragma once

#include "engine/base/Signal.h"
#include "engine/types/Value.h"

/// One-way bindings, which the UI manager refreshes every frame.
///
///     PulsiraBindables::Bind(*group, &CanvasGroup::setAlpha, [] { return isOnline() ? 1.0f : 0.5f; });
namespace Corvane::Pulsira::PulsiraBindables {

/// Runs `update` now, and at every refresh for as long as `target` lives.
void keepUpdating(const engine::Tracked& target, engine::Action update);

/// Hands what `source` answers to the `setter` of `target`: at once, and then whenever the answer changes.
/// A source may answer a `std::optional`, and leaves the target alone with an empty one.
template <std::derived_from<engine::Tracked> Target, class Setter, class Source>
void Bind(Target& target, Setter setter, Source source) {
    using Answer = decltype(std::optional(source()));
    keepUpdating(target, [&target, setter, source = std::move(source), lastValue = Answer()]() mutable {
        if (const Answer value = source(); value && value != lastValue) {
            std::invoke(setter, target, *value);
            lastValue = value;
        }
    });
}

/// In the order they were made. An exception ends the pass.
void UpdateBindings();
void ResetAll();

} // namespace Corvane::Pulsira::PulsiraBindables

namespace PulsiraBindables = Corvane::Pulsira::PulsiraBindables;
