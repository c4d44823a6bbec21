#pragma once

#include "platform/network/NtpQuery.h"

#include <functional>
#include <vector>

namespace platform {

class Clock;
class Reachability;

/// Asks time servers off the main thread and hands their answers back on it. Call it from the main thread.
class NtpClient {
public:
    using Callback = std::function<void(const NtpAnswer&)>;

    NtpClient(const Clock& clock, const Reachability& reachability);

    /// Abandons what is under way without waiting for it; its callbacks never run.
    ~NtpClient();

    /// `callback` runs once, from a later `poll`, with the time as of that moment. An empty name, or any name
    /// while the game is offline, fails without a thread or a look-up.
    void query(std::string host, Callback callback);

    void poll();

    /// Blocks until every query has finished. Their callbacks still wait for the next `poll`.
    void waitUntilIdle();

    std::uint16_t port = 123;
    TimeSpan timeout = TimeSpan::fromSeconds(6);

private:
    struct Mailbox;
    struct Pending;

    const Clock& clock;
    const Reachability& reachability;
    std::vector<Pending> pending;
};

} // namespace platform
