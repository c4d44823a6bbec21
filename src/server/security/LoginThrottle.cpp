/*
 * Hands out waiting times for logins from two tables of records, one by account and one by
 * address, both guarded by one mutex. reserve sweeps old records, finds the later of the two next
 * turns, and either refuses or books the attempt in both tables. succeeded then undoes part of
 * that booking, so it belongs after a reserve that returned a wait.
 */
#include "server/security/LoginThrottle.h"

#include <algorithm>
#include <vector>

namespace server {

LoginThrottle::Clock::duration LoginThrottle::spacing(int attempts, int freeAttempts) const {
    if (attempts < freeAttempts) {
        return Clock::duration::zero();
    }
    Clock::duration delay = limits.firstDelay;
    // With the default limits and 5 free attempts, a count of 5 gives 1 s, 7 gives 4 s, and 10
    // reaches 32 s, which is cut to 30 s. Stopping at longestDelay also keeps a huge count from
    // overflowing the duration.
    for (int past = freeAttempts; past < attempts && delay < limits.longestDelay; ++past) {
        delay *= 2;
    }
    return std::min<Clock::duration>(delay, limits.longestDelay);
}

LoginThrottle::Record& LoginThrottle::recordOf(std::unordered_map<std::string, Record>& records,
                                               const std::string& key, Clock::time_point now) {
    Record& record = records[key];
    if (record.attempts > 0 && now - record.lastAttempt > limits.forgetAfter) {
        record = {};
    }
    return record;
}

void LoginThrottle::forgetOld(std::unordered_map<std::string, Record>& records, Clock::time_point now) {
    if (records.size() < sweepAt) {
        return;
    }
    std::erase_if(records, [&](const auto& entry) {
        // Records with no attempts come from refused attempts or from successes that took their
        // count back.
        return entry.second.attempts <= 0 || now - entry.second.lastAttempt > limits.forgetAfter;
    });
    // The next sweep waits until a table is twice what survived, so the full scan stays rare: 1000
    // records left means 2000.
    sweepAt = std::max<std::size_t>(1024, records.size() * 2);
}

std::optional<LoginThrottle::Clock::duration>
LoginThrottle::reserve(const std::string& account, const std::string& address, Clock::time_point now) {
    const std::scoped_lock lock(mutex);
    // Sweep before taking references: a fresh record still has zero attempts, and a later sweep
    // would erase it while it is in use.
    forgetOld(accounts, now);
    forgetOld(addresses, now);
    Record& byAccount = recordOf(accounts, account, now);
    Record* byAddress = address.empty() ? nullptr : &recordOf(addresses, address, now);

    Clock::time_point turn = std::max(now, byAccount.nextTurn);
    if (byAddress) {
        turn = std::max(turn, byAddress->nextTurn);
    }
    // A refused attempt returns before it is booked, so it neither raises the counts nor pushes
    // the next turn further away.
    if (turn - now > limits.longestWait) {
        return std::nullopt;
    }
    const auto take = [&](Record& record, int freeAttempts) {
        ++record.attempts;
        record.lastAttempt = now;
        // Delays add up from the booked turn, not from now. With the defaults, attempts on one
        // account at the same instant wait 0 s five times, then 1, 3 and 7 s; the ninth would wait
        // 15 s and is refused.
        record.nextTurn = std::max(record.nextTurn, turn + spacing(record.attempts, freeAttempts));
    };
    take(byAccount, limits.freeAttemptsPerAccount);
    if (byAddress) {
        take(*byAddress, limits.freeAttemptsPerAddress);
    }
    return turn - now;
}

void LoginThrottle::succeeded(const std::string& account, const std::string& address) {
    const std::scoped_lock lock(mutex);
    accounts.erase(account);
    if (const auto found = addresses.find(address); found != addresses.end()) {
        // The address keeps its nextTurn, so a success does not cancel waits already booked there.
        found->second.attempts = std::max(0, found->second.attempts - 1);
    }
}

void LoginThrottle::clear() {
    const std::scoped_lock lock(mutex);
    accounts.clear();
    addresses.clear();
}

} // namespace server
