/*
 * Queues the texts of incoming events and shows them one after another. inQueue is true while a
 * toast is up and keeps PlayQueue from starting a second; a timer or "KillNow" ends the toast,
 * clears the flag and calls PlayQueue for the next.
 */
#include "devtools/logs/SystemNotificationsUI.h"

#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

void SystemNotificationsUI::describe(engine::Type<SystemNotificationsUI>& type) {
    type.field("notificationDisplay", &SystemNotificationsUI::notificationDisplay);
    type.field("displayTimePerChar", &SystemNotificationsUI::displayTimePerChar);
    type.field("notificationText", &SystemNotificationsUI::notificationText);
    type.method("ResetMessage", &SystemNotificationsUI::ResetMessage);
}

void SystemNotificationsUI::onCreate() {
    notificationListener = PLSR::Listener(*this, "SystemNotification", &SystemNotificationsUI::receive);
    killListener = PLSR::Listener(*this, "KillNow", &SystemNotificationsUI::ResetMessage);
}

void SystemNotificationsUI::receive(const PulsiraRadioSystem::Arguments& arguments) {
    // An event without a string in first place is ignored.
    if (arguments.empty() || !arguments.front().is<std::string>()) {
        return;
    }
    notifications.push_back(arguments.front().as<std::string>());
    PlayQueue();
}

void SystemNotificationsUI::PlayQueue() {
    if (inQueue || notifications.empty()) {
        return;
    }
    inQueue = true;
    const std::string text = std::move(notifications.front());
    notifications.pop_front();
    if (notificationText) {
        notificationText->setText(text);
    }
    if (notificationDisplay) {
        notificationDisplay->Show();
    }
    awaiter.kill();
    // Counts decoded characters, not bytes: at 0.1 a text of 20 characters stays for 2 seconds,
    // accented or not.
    const float seconds = displayTimePerChar * static_cast<float>(engine::decodeUtf8(text).size());
    awaiter = PLSR::DoIn(seconds, whileAlive(&SystemNotificationsUI::endCurrent)).ownedBy(*this);
}

void SystemNotificationsUI::endCurrent() {
    if (notificationDisplay) {
        notificationDisplay->Hide();
    }
    // Must be cleared before PlayQueue, which would otherwise return at once.
    inQueue = false;
    PlayQueue();
}

// Ends only the current toast; waiting ones stay queued and the next starts immediately.
void SystemNotificationsUI::ResetMessage() {
    awaiter.kill();
    if (notificationDisplay) {
        notificationDisplay->Hide();
    }
    inQueue = false;
    PlayQueue();
}
