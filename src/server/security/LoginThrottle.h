#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

/// How far password logins that do not succeed are slowed.
struct LoginLimits {
    /// Attempts on one account, or from one address, that are checked at once. A successful login on the
    /// account clears its count; from the address it takes its own attempt back.
    int freeAttemptsPerAccount = 5;
    /// Players at home share one address, so it is allowed more.
    int freeAttemptsPerAddress = 20;
    /// The wait after the first attempt past the free ones; each further attempt doubles it.
    std::chrono::milliseconds firstDelay{1'000};
    std::chrono::milliseconds longestDelay{30'000};
    /// An attempt whose turn lies further ahead is refused at once. The game gives up on an answer after
    /// 20 seconds, so this stays well below that.
    std::chrono::milliseconds longestWait{10'000};
    /// An account or an address without attempts for this long starts afresh.
    std::chrono::milliseconds forgetAfter{15 * 60'000};
};

/// Spaces out password logins on one account and from one address, so that guessing a password takes years.
/// Each attempt gets a turn when it comes in: an attempt is counted as a failure until it succeeds, so that
/// many attempts at once wait behind each other. Any thread may call it.
class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    explicit LoginThrottle(LoginLimits limits = {}) : limits(limits) {}

    /// How long to wait before answering this attempt, or nothing when it must be refused. `address` may be
    /// empty, for a caller in the same process.
    std::optional<Clock::duration> reserve(const std::string& account, const std::string& address,
                                           Clock::time_point now = Clock::now());
    /// A reserved attempt whose password was right.
    void succeeded(const std::string& account, const std::string& address);
    /// Forgets every attempt.
    void clear();

private:
    struct Record {
        int attempts = 0;
        Clock::time_point nextTurn;
        Clock::time_point lastAttempt;
    };

    Clock::duration spacing(int attempts, int freeAttempts) const;
    Record& recordOf(std::unordered_map<std::string, Record>& records, const std::string& key,
                     Clock::time_point now);
    void forgetOld(std::unordered_map<std::string, Record>& records, Clock::time_point now);

    LoginLimits limits;
    std::mutex mutex;
    std::unordered_map<std::string, Record> accounts;
    std::unordered_map<std::string, Record> addresses;
    std::size_t sweepAt = 1024;
};

} // namespace server
