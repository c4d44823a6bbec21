#pragma once

#include <functional>
#include <string>

namespace platform {

/// The device's push messages. A desktop receives none, so this base never hands out a token.
class PushMessaging {
public:
    /// Runs on the main thread, with a token never to be logged.
    using TokenCallback = std::function<void(const std::string& token)>;

    virtual ~PushMessaging() = default;

    virtual bool isAvailable() const { return false; }
    /// `received` runs each time the device is given a registration token.
    virtual void subscribe(TokenCallback /*received*/) {}
};

} // namespace platform
