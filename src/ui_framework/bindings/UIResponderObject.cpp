/*
 * Registers the configured objects and lists with the radio on creation and disposes of those
 * registrations on destruction. Each registration answers with a copy taken when it was made, not
 * with the component's current field. A list may instead be merged into one that is already
 * published, and then this component keeps no registration for it.
 */
#include "ui_framework/bindings/UIResponderObject.h"

#include "engine/templates/Asset.h"

namespace Corvane::Pulsira {

using namespace PulsiraRadioSystem;

void UIResponderObject::ResponderObject::describe(engine::Type<ResponderObject>& type) {
    type.field("responderName", &ResponderObject::responderName);
    type.field("referenceableObject", &ResponderObject::referenceableObject);
}

void UIResponderObject::describe(engine::Type<UIResponderObject>& type) {
    type.field("responderObjects", &UIResponderObject::responderObjects);
}

void UIResponderObject::onCreate() {
    for (const ResponderObject& entry : responderObjects) {
        // Capturing the value rather than `entry` leaves the responder independent of the vector
        // element.
        registrations.emplace_back(entry.responderName,
                                   [value = entry.referenceableObject] { return value; });
    }
}

void UIResponderObject::onDestroy() {
    std::ranges::for_each(registrations, &Responder::Dispose);
}

void UIResponderList::ResponderObjects::describe(engine::Type<ResponderObjects>& type) {
    type.field("responderName", &ResponderObjects::responderName);
    type.field("responderObjects", &ResponderObjects::responderObjects);
}

void UIResponderList::describe(engine::Type<UIResponderList>& type) {
    type.field("responders", &UIResponderList::responders);
}

void UIResponderList::onCreate() {
    for (const ResponderObjects& list : responders) {
        // An empty list is not published, so it neither joins an existing list nor claims its
        // name.
        if (!list.responderObjects.empty()) {
            publish(list);
        }
    }
}

void UIResponderList::publish(const ResponderObjects& list) {
    // The match check comes before the plain name check, because a list that can join must return
    // without making a second responder under the same name.
    if (PulsiraRadio::ExistingResponderListMatchCheck(list.responderName, list.responderObjects)) {
        PulsiraRadio::AdjustResponderList(list.responderName, list.responderObjects);
        engine::log::info("Added our type to another group");
        return;
    }
    if (PulsiraRadio::DoesResponderEventExist(list.responderName)) {
        engine::log::error("A similarly named responder list has mismatched types!");
    }
    registrations.emplace_back(list.responderName, [objects = list.responderObjects] { return objects; });
}

void UIResponderList::onDestroy() {
    // Lists that were merged in publish have no entry here, so their objects are not withdrawn by
    // this call.
    std::ranges::for_each(registrations, &Responder::Dispose);
}

} // namespace Corvane::Pulsira
