/*
 * Connects the Escape key and scripted calls to the radio's back action, and lets adapters respond
 * to it. An adapter listens to BackButtonEvent only while enabled, and it also has an `active`
 * flag, which stays false until the first frame copies `startingStatus` into it. A call to
 * Activate before that frame is therefore overwritten.
 */
#include "ui_framework/navigation/UIBackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "ui_framework/PLSR.h"

namespace Corvane::Pulsira {
namespace {

constexpr std::string_view backButtonValueName = "BBI";

} // namespace

void UIBackButton::describe(engine::Type<UIBackButton>& type) {
    type.field("active", &UIBackButton::active);
    type.method("SetActive", &UIBackButton::SetActive);
}

engine::Ref<UIBackButton> UIBackButton::Instance() {
    return PLSR::GetValue<engine::Ref<UIBackButton>>(backButtonValueName);
}

void UIBackButton::onCreate() {
    // The returned handle can be dropped, since that withdraws nothing; passing *this as context
    // ties the value to the button's life.
    PLSR::Responder(backButtonValueName, [this] { return this; }, *this);
    // The search counts this button too, so 1 is the normal result.
    if (engine::scenes().findAll<UIBackButton>().size() > 1) {
        engine::log::warning(
            "More than one back button in scene. Please only keep one button to work properly.");
    }
}

void UIBackButton::onFrame() {
    if (active && engine::input().wasPressed(engine::Key::Escape)) {
        PLSR::Clickback();
    }
}

void UIBackButtonAdapter::describe(engine::Type<UIBackButtonAdapter>& type) {
    type.field("actionToPerform", &UIBackButtonAdapter::actionToPerform);
    type.field("buttonToCopy", &UIBackButtonAdapter::buttonToCopy);
    type.field("startingStatus", &UIBackButtonAdapter::startingStatus);
    type.field("autoDisable", &UIBackButtonAdapter::autoDisable);
    type.method("DoAction", &UIBackButtonAdapter::DoAction);
    type.method("Activate", &UIBackButtonAdapter::Activate);
    type.method("Deactivate", &UIBackButtonAdapter::Deactivate);
}

void UIBackButtonAdapter::DoAction() {
    if (!active) {
        return;
    }
    (buttonToCopy ? buttonToCopy->onClick : actionToPerform).invoke();
    // Deactivating after the event means that an Activate call made by the event itself is undone
    // when `autoDisable` is set.
    if (autoDisable) {
        Deactivate();
    }
}

void UIBackButtonAdapter::onEnable() {
    listener =
        PulsiraRadioSystem::broadcasts().BackButtonEvent.listen(whileAlive(&UIBackButtonAdapter::DoAction));
}

void UIBackButtonAdapter::onDisable() {
    // `active` is left as it is, so an adapter that is enabled again resumes in the state it had.
    PulsiraRadioSystem::broadcasts().BackButtonEvent.remove(listener);
}

void UIBackButtonInvoker::describe(engine::Type<UIBackButtonInvoker>& type) {
    type.method("InvokeBackButton", [](UIBackButtonInvoker&) { PLSR::Clickback(); });
}

} // namespace Corvane::Pulsira
