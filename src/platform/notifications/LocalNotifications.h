#pragma once

#include "platform/time/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A kind of notification that the player can silence as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 3 is the device's default: the notification is shown and heard, but does not pop up over other work.
    int importance = 3;
};

/// A notification that the device is to show at a certain time.
struct LocalNotification {
    /// Empty for none.
    std::string title;
    std::string text;
    /// The name of one of the game's own icons.
    std::string smallIcon;
    /// As the device's clock shows it, in its own time zone.
    DateTime fireTime;
    std::string channel;

    bool operator==(const LocalNotification&) const = default;
};

/// Notifications that the game leaves on the device for itself, to be shown at a given time.
class LocalNotifications {
public:
    /// Hears a notification's id on the main thread.
    using Received = std::function<void(int id)>;
    using Pending = std::vector<std::pair<int, LocalNotification>>;

    virtual ~LocalNotifications() = default;

    /// Registering a channel again changes nothing.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Answers the notification's id, which no other notification of this process has. One on a channel that
    /// was never registered is dropped, as a phone drops it.
    virtual int schedule(const LocalNotification& notification) = 0;
    /// Takes back every notification of the game, whether it has been shown or is still to come.
    virtual void cancelAll() = 0;
    /// Those still to come, by id.
    virtual Pending pending() const = 0;

    /// The notification that the player opened the game from, if one did.
    virtual std::optional<int> openedFrom() const = 0;
    /// `received` hears each notification that is shown while the game runs.
    virtual void addReceivedListener(Received received) = 0;
};

/// Pops up a short message on the desktop, outside the game's window.
class DesktopNotifier {
public:
    struct Popup {
        std::string summary;
        std::string body;
        /// An absolute path; empty for none.
        std::string iconPath;

        bool operator==(const Popup&) const = default;
    };

    virtual ~DesktopNotifier() = default;

    /// False when the desktop shows nothing.
    virtual bool show(const Popup& popup) = 0;
};

} // namespace platform
