/*
 * Keeps scheduled notifications in memory and shows them once their time has come. A channel must
 * be registered before something is scheduled on it. `deliverDue` compares the waiting list with
 * the local clock, hands what is due to the notifier, and then tells the listeners its id.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "engine/base/Log.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

DesktopNotifications::DesktopNotifications(const Clock& clock, DesktopNotifier& notifier,
                                           std::string iconFolder)
    : clock(clock), notifier(notifier), iconFolder(std::move(iconFolder)) {}

void DesktopNotifications::registerChannel(const NotificationChannel& channel) {
    if (std::ranges::find(channels, channel.id) == channels.end()) {
        channels.push_back(channel.id);
    }
}

int DesktopNotifications::schedule(const LocalNotification& notification) {
    // A dropped notification uses up a number as well, so the caller gets a fresh id either way.
    const int id = ++lastId;
    if (std::ranges::find(channels, notification.channel) == channels.end()) {
        engine::log::warning("A notification on the unknown channel '{}' is dropped", notification.channel);
        return id;
    }
    waiting.emplace_back(id, notification);
    return id;
}

void DesktopNotifications::cancelAll() {
    waiting.clear();
}

void DesktopNotifications::deliverDue() {
    const DateTime now = clock.localNow();
    Pending due;
    std::erase_if(waiting, [&](const auto& entry) {
        // A time equal to `now` is already due.
        if (entry.second.fireTime > now) {
            return false;
        }
        // Copied out before anything is shown, so a listener may schedule or cancel while the loop
        // below runs. What it schedules waits for the next call, and what is already due is still
        // shown.
        due.push_back(entry);
        return true;
    });
    // Equal times are shown in the order they were scheduled, since ids only grow.
    std::ranges::sort(due, {},
                      [](const auto& entry) { return std::pair(entry.second.fireTime, entry.first); });
    for (const auto& [id, notification] : due) {
        // The desktop's own title line names the game, so a notification without a title is one line.
        const bool titled = !notification.title.empty();
        notifier.show({.summary = titled ? notification.title : notification.text,
                       .body = titled ? notification.text : "",
                       .iconPath = iconFolder.empty() || notification.smallIcon.empty()
                                       ? ""
                                       : iconFolder + '/' + notification.smallIcon + ".svg"});
        for (const Received& listener : listeners) {
            engine::log::exceptionsOf("a notification's listener", [&] { listener(id); });
        }
    }
}

} // namespace platform
