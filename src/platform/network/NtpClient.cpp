/*
 * Runs each time query on a detached thread and passes its answer back through a mailbox that the
 * thread and the client own together. `query` puts a mailbox and its callback on the pending list,
 * and `poll` collects what has arrived and runs the callbacks on the caller's thread. Queries that
 * fail at once take the same path, so their callbacks also wait for `poll`.
 */
#include "platform/network/NtpClient.h"

#include "engine/base/Log.h"
#include "platform/network/Reachability.h"
#include "platform/time/Clock.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

/// All that a query's thread shares with the client, which it may outlive.
struct NtpClient::Mailbox {
    explicit Mailbox(const Clock& clock) : clock(&clock) {}

    // The clock is read under the lock that `abandon` takes, so once the client's destructor is
    // through, no query thread touches the clock. An answer that comes after that is dropped.
    void deliver(NtpAnswer newAnswer) {
        const std::scoped_lock lock(mutex);
        if (clock) {
            answer = std::move(newAnswer);
            deliveredAt = clock->monotonic();
        }
        delivered.notify_all();
    }

    /// The answer, moved on by the time it has lain here.
    std::optional<NtpAnswer> collect() {
        const std::scoped_lock lock(mutex);
        // An answer delivered at 50 s on the monotonic clock and collected at 52 s is moved on by
        // 2 s.
        if (answer && answer->utc) {
            *answer->utc += clock->monotonic() - deliveredAt;
        }
        return std::exchange(answer, std::nullopt);
    }

    // Leaves the answer in place for `collect`.
    void wait() {
        std::unique_lock lock(mutex);
        delivered.wait(lock, [this] { return answer.has_value(); });
    }

    void abandon() {
        const std::scoped_lock lock(mutex);
        clock = nullptr;
    }

    std::mutex mutex;
    std::condition_variable delivered;
    const Clock* clock;
    std::optional<NtpAnswer> answer;
    TimeSpan deliveredAt;
};

struct NtpClient::Pending {
    std::shared_ptr<Mailbox> mailbox;
    Callback callback;
};

NtpClient::NtpClient(const Clock& clock, const Reachability& reachability)
    : clock(clock), reachability(reachability) {}

NtpClient::~NtpClient() {
    for (const Pending& query : pending) {
        query.mailbox->abandon();
    }
}

void NtpClient::query(std::string host, Callback callback) {
    const auto mailbox = std::make_shared<Mailbox>(clock);
    if (host.empty()) {
        mailbox->deliver({.errorText = "no server is named"});
    } else if (!reachability.isReachable()) {
        mailbox->deliver({.errorText = "the network is not reachable"});
    } else {
        // A look-up cannot be interrupted, and quitting must not wait for one.
        std::thread([mailbox, host = std::move(host), port = port, timeout = timeout] {
            mailbox->deliver(queryNtpServer(host, port, timeout));
        }).detach();
    }
    pending.push_back({mailbox, std::move(callback)});
}

void NtpClient::poll() {
    // The list is emptied first, so a callback may start a new query without disturbing this loop.
    // Unanswered queries go back on it.
    for (Pending& query : std::exchange(pending, {})) {
        if (const auto answer = query.mailbox->collect()) {
            engine::log::exceptionsOf("an NTP callback", [&] { query.callback(*answer); });
        } else {
            pending.push_back(std::move(query));
        }
    }
}

void NtpClient::waitUntilIdle() {
    for (const Pending& query : pending) {
        query.mailbox->wait();
    }
}

} // namespace platform
