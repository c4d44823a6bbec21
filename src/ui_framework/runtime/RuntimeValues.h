#pragma once

#include "ui_framework/Forward.h"
#include "ui_framework/runtime/UIConfigAsset.h"

namespace Corvane::Pulsira {
class UIAnimationAsset;
struct UIAnimatableArrayable;
} // namespace Corvane::Pulsira

/// The state that the whole framework shares.
namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues {

/// What the UI manager sends after every scene load.
inline constexpr std::string_view sceneLoadedEvent = "SceneLoaded";

/// Null until a configuration is applied.
std::shared_ptr<UIConfigAsset>& configAsset();
/// Makes `config` the active one, and hears its events until the UI manager ends.
void ApplyConfig(std::shared_ptr<UIConfigAsset> config);
/// Unlocks the buttons and forgets all tracked values.
void ResetRuntimeValues();

namespace UIConfig {

bool ButtonsCanBeClicked();
bool ViewAnimationLock();
bool VAnimatableAnimationLock();
/// Starts the cooldown that all buttons share; there is none without a configuration.
void CoolDownButtons();
/// Gives every plain button in the scenes a `UIButton` that takes over its calls.
void ConvertButtonsToUIButton();

} // namespace UIConfig

/// What is animating, and which views are up.
namespace TrackedValues {

/// In the order they were shown; a view that was shown twice stands twice.
using ViewList = std::vector<engine::Ref<UIView>>;

// Each counts as animating for the animation's full length, even if that is cut short. Nothing does without a
// configuration.
void LogMovingViewLength(const UIView& view, const UIAnimationAsset& animation);
void LogMovingAnimatableLength(const UIAnimatableArrayable& entry, const UIAnimationAsset& animation);
bool AViewIsAnimating();
bool AnAnimatableIsAnimating();

/// The shown views that the back button hides.
ViewList& TravelHistory();
/// The shown major menus.
ViewList& CurrentVisibleHideables();
/// The last of the travel history, or null.
UIView* CurrentFocusedView();

} // namespace TrackedValues

/// The radio's debug log, as the configuration switches and filters it.
namespace Debugging {

void LogEventCreation(std::string_view name);
void LogEventDisposal(std::string_view name);
void LogEventSend(std::string_view name, const engine::ValueList& args = {});
void LogEventReceive(std::string_view name, const engine::ValueList& args = {});
void LogResponderCreation(std::string_view name);
void LogResponderRead(std::string_view name);
void LogResponderDisposal(std::string_view name);

} // namespace Debugging

} // namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues
