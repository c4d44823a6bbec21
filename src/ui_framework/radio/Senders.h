#pragma once

#include "ui_framework/radio/RadioInstance.h"

namespace Corvane::Pulsira::PulsiraRadioSystem {

/// Sends that go out together: a list of event ids, or an element with a `SenderInstance` for each.
struct Senders {
    void read(const engine::FieldSource& source) {
        list.clear();
        source.forEachItem([this](const engine::FieldSource& item) {
            SenderInstance& sender = list.emplace_back();
            if (item.text().empty()) {
                engine::readField(sender, item);
            } else {
                engine::readField(sender.eventToSend, item);
            }
        });
    }

    void SendAll() {
        for (SenderInstance& sender : list) {
            sender.SendEvent();
        }
    }

    /// Stops the delayed sends that are still to come.
    void CancelAll() const { std::ranges::for_each(list, &SenderInstance::Cancel); }

    std::vector<SenderInstance> list;
};

} // namespace Corvane::Pulsira::PulsiraRadioSystem
