#pragma once

#include "platform/notifications/LocalNotifications.h"

namespace platform {

class Clock;

/// A desktop's notifications, which live only as long as the game runs: those that fall due meanwhile pop up
/// through the `DesktopNotifier`, above all while the game is minimised. None is left behind for a game that
/// has ended.
class DesktopNotifications : public LocalNotifications {
public:
    /// Icons are read from "<iconFolder>/<name>.svg". Both must outlive this.
    DesktopNotifications(const Clock& clock, DesktopNotifier& notifier, std::string iconFolder);

    void registerChannel(const NotificationChannel& channel) override;
    int schedule(const LocalNotification& notification) override;
    void cancelAll() override;
    Pending pending() const override { return waiting; }

    /// A desktop game is started from its menu, never from one of its notifications.
    std::optional<int> openedFrom() const override { return std::nullopt; }
    void addReceivedListener(Received received) override { listeners.push_back(std::move(received)); }

    /// Shows every notification whose time has come, in the order of their times. Call it often, whether or
    /// not the game is in the foreground.
    void deliverDue();

private:
    const Clock& clock;
    DesktopNotifier& notifier;
    std::string iconFolder;
    std::vector<std::string> channels;
    Pending waiting;
    std::vector<Received> listeners;
    int lastId = 0;
};

} // namespace platform
