/*
 * Keeps one selection for the whole interface and decides whether a control may react to input.
 * The selected object sits in a single `Selection` service, and each change goes through
 * `setSelectedObject`, which tells the old object before the new one.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Delivery.h"

namespace engine {
namespace {

struct Selection {
    Ref<Object> object;
};

} // namespace

void Selectable::describe(Type<Selectable>& type) {
    type.field("interactable", &Selectable::interactable);
    type.field("greyWhenDisabled", &Selectable::greyWhenDisabled);
    type.method("setInteractable", &Selectable::setInteractable);
    type.method("select", &Selectable::select);
}

bool Selectable::acceptsInput() const {
    // Starts at the control itself, so a locked group on its own object counts too.
    for (const Object* above = &object(); above; above = above->parent()) {
        const auto* group = runningComponent<CanvasGroup>(*above);
        if (group && !group->isInteractable()) {
            return false;
        }
    }
    return interactable && isActiveAndEnabled();
}

void Selectable::select() {
    setSelectedObject(&object());
}

void Selectable::deselect() {
    // Compares the stored reference, because `selectedObject()` gives null for an inactive object
    // and its selection would then stay.
    if (service<Selection>().object == &object()) {
        setSelectedObject(nullptr);
    }
}

bool Selectable::isSelected() const {
    return selectedObject() == &object();
}

Object* selectedObject() {
    Object* object = service<Selection>().object;
    return object && object->isActive() ? object : nullptr;
}

bool isTakingText() {
    const Object* selected = selectedObject();
    return selected && runningComponent<KeyboardHandler>(*selected);
}

void setSelectedObject(Object* object) {
    Ref<Object>& selected = service<Selection>().object;
    if (selected == object) {
        return;
    }
    // The new object is stored before this call, so `onDeselect` already finds it in place and may
    // replace it.
    deliver(std::exchange(selected, object), &SelectHandler::onDeselect);
    // The one that lost the selection may have moved it elsewhere.
    if (selected == object) {
        deliver(selected, &SelectHandler::onSelect);
    }
}

} // namespace engine
