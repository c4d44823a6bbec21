/*
 * Turns on the boot camera and picture and takes them away again in `hide`, which is reached
 * through the static `BootComplete` or the notification of the same name.
 */
#include "core/boot/BootUI.h"

#include "core/notifications/NotificationServer.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Scenes.h"
#include "screens/dialogs/BootErrorPanel.h"

void BootUI::describe(engine::Type<BootUI>& type) {
    type.field("bootCam", &BootUI::bootCam);
    type.field("bootObject", &BootUI::bootObject);
    type.field("bootErrorPanel", &BootUI::bootErrorPanel);
}

void BootUI::BootComplete() {
    if (BootUI* screen = engine::scenes().find<BootUI>()) {
        screen->hide();
    }
}

void BootUI::onCreate() {
    bootCam->setEnabled(true);
    bootObject->setActive(true);
    if (bootErrorPanel) {
        bootErrorPanel->hide(true);
    }
    NotificationServer::addObserver(*this, "BootComplete", &BootUI::hide);
}

void BootUI::hide() {
    // The static call gets here without the notification, so the observer is still registered and
    // has to go before the object is destroyed.
    NotificationServer::removeObserver(*this, "BootComplete");
    bootCam->setEnabled(false);
    bootObject->setActive(false);
    object().destroy();
    // Its sky, rays and backdrop are never shown again, and would otherwise be held for half a minute.
    if (engine::Atlas* atlas = engine::Atlas::current()) {
        atlas->dropUnusedAfterNextFrame();
    }
}
