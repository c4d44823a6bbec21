/*
 * Checks the D-Bus notifier against a message bus started for the test. PrivateBus runs the
 * daemon, NotificationService plays the desktop's side on its own thread, and the notifier under
 * test connects to the same address. The service records a call before replying, and the test then
 * compares the records. The second test leaves out the service, then the bus.
 */
#include "platform/notifications/FreedesktopNotifier.h"

#include "platform/device/OperatingSystem.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <dbus/dbus.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A message bus of the test's own, on a socket in a temporary folder.
class PrivateBus {
public:
    PrivateBus() {
        platform::OperatingSystem system;
        // It forks once it listens, and prints the id of the process that stays.
        const platform::ProgramResult started =
            system.run({"dbus-daemon", "--session", "--fork", "--print-pid", "--address=" + address()});
        // On failure the pid stays 0, which isRunning() reports and the destructor takes as
        // nothing to stop.
        if (started.exitCode == 0) {
            daemon = std::stoi(started.output);
        }
    }
    // The daemon has detached itself through its fork, so it would outlive the test without this
    // signal. The temporary folder with the socket goes afterwards.
    ~PrivateBus() {
        if (daemon > 0) {
            kill(daemon, SIGTERM);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    std::string address() const { return "unix:path=" + (folder.path() / "bus").string(); }
    bool isRunning() const { return daemon > 0; }

private:
    TemporaryFolder folder;
    pid_t daemon = 0;
};

/// The desktop's notification service as far as the notifier sees it: it takes the service's name on the bus
/// and writes down each notification.
class NotificationService {
public:
    struct Shown {
        std::string appName;
        std::string icon;
        std::string summary;
        std::string body;

        bool operator==(const Shown&) const = default;
    };

    // Registers with the bus and takes the service name before the constructor returns, so a
    // notifier used afterwards finds the service. The connection is private because libdbus would
    // otherwise share one per address within the process. The thread starts last, when everything
    // it uses is set up.
    explicit NotificationService(const std::string& address) {
        DBusError error;
        dbus_error_init(&error);
        bus = dbus_connection_open_private(address.c_str(), &error);
        if (bus && dbus_bus_register(bus, &error)) {
            dbus_bus_request_name(bus, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
        }
        dbus_error_free(&error);
        worker = std::thread([this] { serve(); });
    }
    // The worker uses the connection, so it is joined before the connection is closed. It looks at
    // the flag at least about every 20 ms. A private connection has to be closed before its last
    // reference is given up.
    ~NotificationService() {
        stopping = true;
        worker.join();
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
    }
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    // Returns a copy made under the lock, since the worker may be adding entries meanwhile.
    std::vector<Shown> shown() {
        const std::scoped_lock lock(guard);
        return notifications;
    }

private:
    void serve() {
        // Waits up to 20 ms for traffic and gives false once the connection is lost, which ends
        // the loop. Messages already read are then taken one by one, and each is released after
        // use.
        while (bus && !stopping && dbus_connection_read_write(bus, 20)) {
            while (DBusMessage* message = dbus_connection_pop_message(bus)) {
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify")) {
                    answer(message);
                }
                dbus_message_unref(message);
            }
        }
    }

    // Reads the first five arguments of the call and leaves the rest unread. The strings point
    // into the message, so they are copied into the list before serve() releases it. The empty
    // defaults keep the pointers valid if the arguments do not match.
    void answer(DBusMessage* call) {
        const char* appName = "";
        dbus_uint32_t replaces = 0;
        const char* icon = "";
        const char* summary = "";
        const char* body = "";
        dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &appName, DBUS_TYPE_UINT32, &replaces,
                              DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body,
                              DBUS_TYPE_INVALID);
        {
            // Recorded before the reply goes out, so a notifier that has waited for its reply
            // finds the entry in shown().
            const std::scoped_lock lock(guard);
            notifications.push_back({appName, icon, summary, body});
        }
        DBusMessage* reply = dbus_message_new_method_return(call);
        // The count after adding serves as the id, so the first notification gets 1; zero is not a
        // valid id in the notification protocol.
        const dbus_uint32_t id = static_cast<dbus_uint32_t>(notifications.size());
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        // Sending puts the reply in a queue; the flush writes it out now.
        dbus_connection_flush(bus);
        dbus_message_unref(reply);
    }

    DBusConnection* bus = nullptr;
    std::atomic<bool> stopping = false;
    std::mutex guard;
    std::vector<Shown> notifications;
    std::thread worker;
};

TEST(FreedesktopNotifier, PopsUpThroughTheDesktopsNotificationService) {
    const LogCapture logs;
    const PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    NotificationService service(bus.address());
    platform::FreedesktopNotifier notifier("Orvel", bus.address());

    EXPECT_TRUE(
        notifier.show({.summary = "The storm is rolling in", .iconPath = "/games/my art/reminder.svg"}));
    EXPECT_TRUE(notifier.show({.summary = "Title", .body = "Text"}));

    EXPECT_THAT(service.shown(),
                ElementsAre(NotificationService::Shown{"Orvel", "file:///games/my%20art/reminder.svg",
                                                       "The storm is rolling in", ""},
                            NotificationService::Shown{"Orvel", "", "Title", "Text"}));
}

TEST(FreedesktopNotifier, WithoutTheServiceOrABusItShowsNothingAndSaysSoOnce) {
    LogCapture logs;
    const PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    // The bus is there, but nobody owns the notification name on it.
    platform::FreedesktopNotifier withoutService("Orvel", bus.address());
    EXPECT_FALSE(withoutService.show({.summary = "One"}));
    EXPECT_FALSE(withoutService.show({.summary = "Two"}));
    // Both calls fail, but the second adds no warning.
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("the desktop has no notification service")));

    // A new notifier warns again for itself, this time because the socket does not exist and no
    // connection can be made.
    platform::FreedesktopNotifier withoutBus("Orvel", "unix:path=/nonexistent/bus");
    EXPECT_FALSE(withoutBus.show({.summary = "One"}));
    EXPECT_FALSE(withoutBus.show({.summary = "Two"}));
    EXPECT_THAT(logs.takeWarnings(), ElementsAre(HasSubstr("cannot reach the session's message bus")));
}

} // namespace
