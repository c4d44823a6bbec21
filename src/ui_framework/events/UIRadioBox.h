#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/RadioInstance.h"

namespace Corvane::Pulsira {

/// Holds radio instances, and switches each on and off at its chosen points of the object's life.
class UIRadioBox : public engine::Component {
public:
    static void describe(engine::Type<UIRadioBox>& type);

    /// Throws for an index outside the list.
    void SendAllRadioEventsAt(int index) { radioInstances.at(index).SendAllEvents(); }
    void SendAllRadioEventsAtName(std::string_view name);

private:
    using Radio = PulsiraRadioSystem::RadioInstance;

    void onCreate() override { initializeRadios(Radio::InitializationMethod::OnCreate); }
    void onFirstFrame() override { initializeRadios(Radio::InitializationMethod::OnFirstFrame); }
    void onEnable() override { initializeRadios(Radio::InitializationMethod::OnEnable); }
    void onDisable() override { disposeRadios(Radio::DisposalMethod::OnDisable); }
    void onDestroy() override { disposeRadios(Radio::DisposalMethod::OnDestroy); }

    void initializeRadios(Radio::InitializationMethod point);
    void disposeRadios(Radio::DisposalMethod point);

    std::vector<Radio> radioInstances;
};

} // namespace Corvane::Pulsira
