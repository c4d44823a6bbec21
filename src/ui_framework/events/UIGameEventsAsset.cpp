/*
 * Turns event trees into relays: a tree registers a listener for its trigger, and that listener
 * sends the tree's own list of events. UIManager starts the trees once it has registered itself.
 */
#include "ui_framework/events/UIGameEventsAsset.h"

#include "engine/base/Log.h"
#include "ui_framework/PLSR.h"

namespace Corvane::Pulsira {

void UIGameEventsAsset::describe(engine::Type<UIGameEventsAsset>& type) {
    type.field("eventNames", &UIGameEventsAsset::entries);
    type.field("eventTrees", &UIGameEventsAsset::eventTrees);
}

void UIGameEventsAsset::EventTree::describe(engine::Type<EventTree>& type) {
    type.field("eventTreeName", &EventTree::eventTreeName);
    type.field("triggerableEvents", &EventTree::triggerableEvents);
}

void UIGameEventsAsset::EventTree::Initialize() const {
    if (IncorrectAssignment()) {
        engine::log::error("Current UIEvent asset in the UIManager that was about to be initialized contains "
                           "an event tree with a possible stack overflow error. Please fix this before going "
                           "on!");
        return;
    }
    // The lambda captures its own copy of the senders, and `mutable` lets SendAll run on that copy
    // as a non-const object.
    PLSR::Listener(eventTreeName.Name(), [senders = triggerableEvents]() mutable { senders.SendAll(); });
}

bool UIGameEventsAsset::EventTree::IncorrectAssignment() const {
    const std::string& trigger = eventTreeName.Name();
    // An unassigned trigger never counts as a loop, even beside an unassigned sender. Trigger "A"
    // with senders "B" and "A" does count.
    return trigger != PulsiraRadioSystem::unassignedName &&
           std::ranges::any_of(triggerableEvents.list,
                               [&](const auto& sender) { return sender.eventToSend.IsSameAs(trigger); });
}

} // namespace Corvane::Pulsira
