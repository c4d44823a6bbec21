#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/RadioInstance.h"

namespace Corvane::Pulsira {

/// Lets a bound event send on the radio.
class UIGameEventSender : public engine::Component {
public:
    static void describe(engine::Type<UIGameEventSender>& type) {
        type.field("senderInstance", &UIGameEventSender::senderInstance);
        type.method("SendEvent", [](UIGameEventSender& self) { self.SendEvent(); });
        type.method("SendEvent",
                    [](UIGameEventSender& self, std::string_view name) { self.SendEvent(name); });
    }

    void SendEvent() { senderInstance.SendEvent(); }
    /// Sends another name, with the sender's delay and none of its arguments.
    void SendEvent(std::string_view name) { senderInstance.SendEvent(name, {}); }

private:
    PulsiraRadioSystem::SenderInstance senderInstance;
};

} // namespace Corvane::Pulsira
