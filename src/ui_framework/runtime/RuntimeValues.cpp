/*
 * Keeps the framework's shared state in two engine services and decides from it whether buttons
 * may be clicked. `ApplyConfig` stores the configuration and connects its events to the button
 * flag and the dispatcher; animations and cooldowns then enter themselves in the state and
 * schedule their own removal. Without a configuration neither tracking nor cooldown takes place,
 * so one has to be applied first. A reset replaces the state but leaves the configuration in
 * force.
 */
#include "ui_framework/runtime/RuntimeValues.h"

#include "core/collections/RemoveFirst.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Dispatcher.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/buttons/UIButton.h"
#include "ui_framework/views/UIView.h"

namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues {
namespace {

/// What a reset clears.
struct State {
    bool ButtonsOnCooldown = false;
    bool ButtonsDisabled = false;
    /// One entry for each running animation. They are only compared, and may be gone.
    std::vector<const void*> animatingViews, animatingAnimatables;
    TrackedValues::ViewList travelHistory, currentVisibleHideables;
};

struct Configuration {
    std::shared_ptr<UIConfigAsset> asset;
};

State& state() {
    return engine::service<State>();
}

// An object animated twice stands in the list twice: with lengths of 1 and 3 seconds, one entry
// goes after 1 second and the other after 3, so it counts as animating until the longer one is
// over. The list is passed as a member pointer so that the delayed removal can look up the state
// anew.
void track(std::vector<const void*> State::* list, const void* animating, float seconds) {
    if (configAsset()) {
        (state().*list).push_back(animating);
        PLSR::DoIn(seconds, [list, animating] { removeFirst(state().*list, animating); });
    }
}

void useConfig(UIConfigAsset& config) {
    // Checked once, when the configuration is applied; switching it on later adds no listener.
    if (config.convertAllButtonsToUIButtons) {
        PLSR::Listener(sceneLoadedEvent, UIConfig::ConvertButtonsToUIButton);
    }
    // This sets a flag and counts nothing, so one enabling event undoes any number of disabling
    // ones.
    config.uiButtonsDisabler.Initialize([] { state().ButtonsDisabled = true; }, {});
    config.uiButtonsEnabler.Initialize([] { state().ButtonsDisabled = false; }, {});
    config.kestrumEventSystemOff.Initialize([] { engine::dispatcher().setEnabled(false); }, {});
    config.kestrumEventSystemOn.Initialize([] { engine::dispatcher().setEnabled(true); }, {});
}

} // namespace

std::shared_ptr<UIConfigAsset>& configAsset() {
    return engine::service<Configuration>().asset;
}

void ApplyConfig(std::shared_ptr<UIConfigAsset> config) {
    configAsset() = std::move(config);
    // The configuration must not be null, as it is dereferenced here.
    useConfig(*configAsset());
}

void ResetRuntimeValues() {
    state() = {};
}

bool UIConfig::ButtonsCanBeClicked() {
    return !state().ButtonsOnCooldown && !state().ButtonsDisabled && !ViewAnimationLock() &&
           !VAnimatableAnimationLock();
}

bool UIConfig::ViewAnimationLock() {
    const auto& config = configAsset();
    // Views are tracked whether or not this switch is on, so turning it on also locks for
    // animations that are already running.
    return config && config->preventButtonsClickingWhenViewAnimating && TrackedValues::AViewIsAnimating();
}

bool UIConfig::VAnimatableAnimationLock() {
    const auto& config = configAsset();
    return config && config->preventButtonsClickingWhenAnimatableAnimating &&
           TrackedValues::AnAnimatableIsAnimating();
}

void UIConfig::CoolDownButtons() {
    if (const auto& config = configAsset()) {
        state().ButtonsOnCooldown = true;
        PLSR::DoIn(config->defaultButtonsCooldown, [] { state().ButtonsOnCooldown = false; });
    }
}

void UIConfig::ConvertButtonsToUIButton() {
    for (engine::Button* button : engine::scenes().findAll<engine::Button>(engine::Search::IncludeInactive)) {
        // Keeps repeated runs from adding a second `UIButton`, since the conversion may run after
        // every scene load.
        if (!button->object().get<UIButton>()) {
            button->object().add<UIButton>().OvertakeDefaultButtonEvent();
        }
    }
}

void TrackedValues::LogMovingViewLength(const UIView& view, const UIAnimationAsset& animation) {
    track(&State::animatingViews, &view, animation.FullEndTime());
}

void TrackedValues::LogMovingAnimatableLength(const UIAnimatableArrayable& entry,
                                              const UIAnimationAsset& animation) {
    track(&State::animatingAnimatables, &entry, animation.FullEndTime());
}

bool TrackedValues::AViewIsAnimating() {
    return !state().animatingViews.empty();
}

bool TrackedValues::AnAnimatableIsAnimating() {
    return !state().animatingAnimatables.empty();
}

TrackedValues::ViewList& TrackedValues::TravelHistory() {
    return state().travelHistory;
}

TrackedValues::ViewList& TrackedValues::CurrentVisibleHideables() {
    return state().currentVisibleHideables;
}

UIView* TrackedValues::CurrentFocusedView() {
    // Calling `back()` on an empty list is undefined, hence the check.
    return TravelHistory().empty() ? nullptr : TravelHistory().back().get();
}

} // namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues
