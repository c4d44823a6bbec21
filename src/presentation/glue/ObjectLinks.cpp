/*
 * Passes simple actions on to other objects: an active state, a button click, or survival across
 * scene loads. The first two do nothing while their link is unset.
 */
#include "presentation/glue/ObjectLinks.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

void ActiveStateLink::describe(engine::Type<ActiveStateLink>& type) {
    type.field("linkedGameObject", &ActiveStateLink::linkedGameObject);
    type.method("SetGameObject", &ActiveStateLink::SetGameObject);
}

void ActiveStateLink::setLinkedActive(bool active) {
    if (linkedGameObject) {
        linkedGameObject->setActive(active);
    }
}

void CopyCatButton::describe(engine::Type<CopyCatButton>& type) {
    type.field("buttonToCopy", &CopyCatButton::buttonToCopy);
    type.method("PerformAction", &CopyCatButton::PerformAction);
}

void CopyCatButton::PerformAction() {
    if (buttonToCopy) {
        // Runs the other button's click listeners directly, without a press on that button.
        buttonToCopy->onClick.invoke();
    }
}

void DoNotDestroyThis::onCreate() {
    // Applies to the whole object, not just this component.
    engine::scenes().keepAcrossLoads(object());
}
