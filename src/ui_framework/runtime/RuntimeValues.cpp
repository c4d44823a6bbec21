#include "ui_framework/runtime/RuntimeValues.h"

#include "engine/base/Services.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues {
namespace {

struct State {
    std::shared_ptr<UIConfigAsset> configAsset;
    bool ButtonsOnCooldown = false;
};

State& state() {
    return engine::service<State>();
}

} // namespace

std::shared_ptr<UIConfigAsset>& configAsset() {
    return state().configAsset;
}

bool UIConfig::ButtonsCanBeClicked() {
    return !state().ButtonsOnCooldown;
}

void UIConfig::CoolDownButtons() {
    if (const auto& config = configAsset()) {
        state().ButtonsOnCooldown = true;
        PulsiraSequencer::DoIn(config->defaultButtonsCooldown, [] { state().ButtonsOnCooldown = false; });
    }
}

} // namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues
