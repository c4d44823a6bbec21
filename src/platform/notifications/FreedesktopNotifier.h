#pragma once

#include "platform/notifications/LocalNotifications.h"

#include <memory>

namespace platform {

/// Pops up notifications through the desktop's notification service, over the session's message bus. Where
/// there is none it shows nothing, and says so once.
class FreedesktopNotifier : public DesktopNotifier {
public:
    /// An empty `busAddress` means the session's bus.
    explicit FreedesktopNotifier(std::string appName, std::string busAddress = {});
    ~FreedesktopNotifier() override;
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;

    /// Waits up to a second for the service's answer.
    bool show(const Popup& popup) override;

private:
    struct Connection;

    bool connect();
    void warnOnce(std::string_view reason);

    std::string appName;
    std::string busAddress;
    std::unique_ptr<Connection> connection;
    bool warned = false;
};

} // namespace platform
