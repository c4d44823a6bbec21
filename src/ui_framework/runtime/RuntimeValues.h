#pragma once

#include "ui_framework/runtime/UIConfigAsset.h"

/// The state that the whole framework shares.
// TODO: TrackedValues, ApplyConfig, ResetRuntimeValues, and the switch and animation locks of buttons.
namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues {

/// Null until a configuration is applied.
std::shared_ptr<UIConfigAsset>& configAsset();

namespace UIConfig {

bool ButtonsCanBeClicked();
/// Starts the cooldown that all buttons share; there is none without a configuration.
void CoolDownButtons();

} // namespace UIConfig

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
