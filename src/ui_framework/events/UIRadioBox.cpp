/*
 * Passes each point of the component's life on to all its radios without filtering, so whether a
 * radio acts on that point is left to RadioInstance.
 */
#include "ui_framework/events/UIRadioBox.h"

namespace Corvane::Pulsira {

void UIRadioBox::describe(engine::Type<UIRadioBox>& type) {
    type.field("radioInstances", &UIRadioBox::radioInstances);
    type.method("SendAllRadioEventsAt", &UIRadioBox::SendAllRadioEventsAt);
    type.method("SendAllRadioEventsAtName", &UIRadioBox::SendAllRadioEventsAtName);
}

// Names need not be unique: with radios "a", "b", "a", the name "a" fires the first and the third.
// An unknown name does nothing.
void UIRadioBox::SendAllRadioEventsAtName(std::string_view name) {
    for (Radio& radio : radioInstances) {
        if (radio.radioName == name) {
            radio.SendAllEvents();
        }
    }
}

void UIRadioBox::initializeRadios(Radio::InitializationMethod point) {
    for (Radio& radio : radioInstances) {
        radio.initializeAt(point, *this);
    }
}

void UIRadioBox::disposeRadios(Radio::DisposalMethod point) {
    for (Radio& radio : radioInstances) {
        radio.disposeAt(point);
    }
}

} // namespace Corvane::Pulsira
