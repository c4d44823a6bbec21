/*
 * Shows pop-ups by calling the desktop's notification service over the session's D-Bus. `show`
 * opens a private connection when it has none or has lost it, builds the Notify message, and
 * blocks for the reply. Each step that fails makes `show` return false, and the next call tries
 * again. The first failure is logged and later ones are silent. Small owners release the errors,
 * messages and connection on every way out.
 */
#include "platform/notifications/FreedesktopNotifier.h"

#include "engine/base/Log.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr const char* serviceName = "org.freedesktop.Notifications";
constexpr const char* servicePath = "/org/freedesktop/Notifications";
// The longest that `show` waits for the service's reply, and so how long a silent service can hold
// up its caller.
constexpr int answerTimeoutMilliseconds = 1000;

struct BusError {
    BusError() { dbus_error_init(&error); }
    ~BusError() { dbus_error_free(&error); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;

    // The message belongs to the error and is freed with it, so a copy is returned.
    std::string text() const { return dbus_error_is_set(&error) ? error.message : "no reason given"; }

    DBusError error;
};

struct MessageRelease {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageRelease>;

// An unset variable reads as an empty one.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Where the session's bus listens, without starting one: none when the session has no bus.
std::string sessionBusAddress() {
    if (std::string address = environment("DBUS_SESSION_BUS_ADDRESS"); !address.empty()) {
        return address;
    }
    if (const std::string runtime = environment("XDG_RUNTIME_DIR"); !runtime.empty()) {
        const std::string socket = runtime + "/bus";
        // The variable alone does not prove that a bus exists, so the socket must be there too.
        if (access(socket.c_str(), F_OK) == 0) {
            return "unix:path=" + socket;
        }
    }
    return {};
}

/// A path as the "file" address that the service takes for an icon.
std::string fileAddress(std::string_view path) {
    std::string address = "file://";
    for (const char character : path) {
        // Without the cast, a byte above 127 could be a negative char, for which `isalnum` is
        // undefined.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("/-._~").find(character) != std::string_view::npos) {
            address += character;
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address;
}

bool appendString(DBusMessageIter& arguments, const std::string& value) {
    const char* text = value.c_str();
    // For a string, libdbus expects the address of the pointer to the text, not the pointer
    // itself.
    return dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&text));
}

// Even an empty array must state the type of its elements, or the message would not match the
// signature of Notify.
bool appendEmpty(DBusMessageIter& arguments, int type, const char* signature) {
    DBusMessageIter container;
    return dbus_message_iter_open_container(&arguments, type, signature, &container) &&
           dbus_message_iter_close_container(&arguments, &container);
}

/// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout).
Message notifyCall(const std::string& appName, const DesktopNotifier::Popup& popup) {
    Message call(dbus_message_new_method_call(serviceName, servicePath, serviceName, "Notify"));
    if (!call) {
        return nullptr;
    }
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t serviceDefaultTimeout = -1;
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call.get(), &arguments);
    // The order and types are those of the call's signature, susssasa{sv}i. The chain stops at the
    // first append that runs out of memory, and the half-built message is then released.
    const bool built = appendString(arguments, appName) &&
                       dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNone) &&
                       appendString(arguments, popup.iconPath.empty() ? "" : fileAddress(popup.iconPath)) &&
                       appendString(arguments, popup.summary) && appendString(arguments, popup.body) &&
                       appendEmpty(arguments, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING) &&
                       appendEmpty(arguments, DBUS_TYPE_ARRAY, "{sv}") &&
                       dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &serviceDefaultTimeout);
    return built ? std::move(call) : nullptr;
}

} // namespace

/// A connection of our own, so that closing it leaves any other user of the bus in this process alone.
struct FreedesktopNotifier::Connection {
    explicit Connection(DBusConnection* bus) : bus(bus) {}
    // A private connection must be closed by its owner before the last reference is given up.
    ~Connection() {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    DBusConnection* bus;
};

FreedesktopNotifier::FreedesktopNotifier(std::string appName, std::string busAddress)
    : appName(std::move(appName)), busAddress(std::move(busAddress)) {
    // The window library may use the bus from threads of its own.
    dbus_threads_init_default();
}

// Defined here, where `Connection` is a complete type that can be deleted.
FreedesktopNotifier::~FreedesktopNotifier() = default;

// Opens and registers a connection, and sets the member only when both have worked, so a
// connection that is present has been registered.
bool FreedesktopNotifier::connect() {
    const std::string address = busAddress.empty() ? sessionBusAddress() : busAddress;
    if (address.empty()) {
        warnOnce("this session has no message bus");
        return false;
    }
    BusError error;
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error.error);
    if (!bus) {
        warnOnce("cannot reach the session's message bus: " + error.text());
        return false;
    }
    // Takes ownership before the registration, so that a refusal closes the connection again.
    auto opened = std::make_unique<Connection>(bus);
    // Keeps libdbus from ending the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, false);
    // The bus accepts no other call from a connection until it has registered.
    if (!dbus_bus_register(bus, &error.error)) {
        warnOnce("the session's message bus does not take us in: " + error.text());
        return false;
    }
    connection = std::move(opened);
    return true;
}

bool FreedesktopNotifier::show(const Popup& popup) {
    // The bus may have gone away since the last pop-up. Dropping the dead connection lets the next
    // step open a new one in the same call.
    if (connection && !dbus_connection_get_is_connected(connection->bus)) {
        connection.reset();
    }
    if (!connection && !connect()) {
        return false;
    }
    const Message call = notifyCall(appName, popup);
    if (!call) {
        warnOnce("there is not enough memory for the message");
        return false;
    }
    BusError error;
    const Message answer(dbus_connection_send_with_reply_and_block(connection->bus, call.get(),
                                                                   answerTimeoutMilliseconds, &error.error));
    // Null covers an error reply as well as no reply in time, and `error` then holds the reason.
    if (!answer) {
        warnOnce("the desktop has no notification service: " + error.text());
        return false;
    }
    return true;
}

void FreedesktopNotifier::warnOnce(std::string_view reason) {
    // The flag is never reset here, so one warning is logged for the life of the object, even if a
    // later failure has another reason.
    if (!std::exchange(warned, true)) {
        engine::log::warning("Reminders will not pop up, because {}", reason);
    }
}

} // namespace platform
