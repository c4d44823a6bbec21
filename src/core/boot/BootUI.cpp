#include "core/boot/BootUI.h"

#include "core/notifications/NotificationServer.h"
#include "engine/scene/Scenes.h"

void BootUI::describe(engine::Type<BootUI>& type) {
    type.field("bootCam", &BootUI::bootCam);
    type.field("bootObject", &BootUI::bootObject);
}

void BootUI::BootComplete() {
    if (BootUI* screen = engine::scenes().find<BootUI>()) {
        screen->hide();
    }
}

void BootUI::onCreate() {
    bootCam->setEnabled(true);
    bootObject->setActive(true);
    // TODO: hide the bootErrorPanel at once, when there is a BootErrorPanel.
    NotificationServer::addObserver(*this, "BootComplete", &BootUI::hide);
}

void BootUI::hide() {
    NotificationServer::removeObserver(*this, "BootComplete");
    bootCam->setEnabled(false);
    bootObject->setActive(false);
    object().destroy();
}
