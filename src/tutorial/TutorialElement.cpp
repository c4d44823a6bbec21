#include "tutorial/TutorialElement.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"

void TutorialElement::describe(engine::Type<TutorialElement>& type) {
    type.field("ftueIDList", &TutorialElement::ftueIDList);
    type.field("hideUntil", &TutorialElement::hideUntil);
    type.field("reactOnTuteOpen", &TutorialElement::reactOnTuteOpen);
}

void TutorialElement::onEnable() {
    makeDisappear();
    _uiElement = object().get<engine::Button>();
    if (_uiElement) {
        _uiElement->setClickGate([element = engine::Ref<TutorialElement>(this)] {
            return element && TutorialPanel::takePlayerPress(*element);
        });
    }
    if (!_uiElement || ftueIDList.empty()) {
        return;
    }
    if (const auto controller = TutorialController::instance()) {
        controller->AddTutorialElement(*this);
    }
}

void TutorialElement::makeDisappear() {
    if (hideUntil.empty()) {
        return;
    }
    const auto controller = TutorialController::instance();
    const TutorialDefinitionPtr awaited =
        controller ? controller->tutorialDefinitionWithID(hideUntil) : nullptr;
    if (!awaited || awaited->progress >= 100) {
        object().setActive(true);
        return;
    }
    object().setActive(false);
    if (_listenerSetup) {
        return;
    }
    _listenerSetup = true;
    const auto appear = [this](const engine::Value& payload) { makeAppear(payload); };
    if (reactOnTuteOpen) {
        NotificationServer::addObserver(*this, "TutorialOpened", appear);
    } else {
        NotificationServer::addObserver(*this, "TutorialShadowNextClicked", appear);
        NotificationServer::addObserver(*this, "TutorialNextClicked", appear);
    }
}

void TutorialElement::makeAppear(const engine::Value& definition) {
    const auto shown = definition.get<TutorialDefinitionPtr>();
    if (shown && *shown && text::equalsIgnoringCase((*shown)->tutorialID, hideUntil)) {
        object().setActive(true);
    }
}

void TutorialElement::ElementOnClick() {
    if (_uiElement) {
        _uiElement->click();
    }
}

engine::Rect* TutorialElement::getElementSize() const {
    return object().rect();
}
