/*
 * Checks how LoginThrottle spaces out login attempts, refuses those it would have to delay too
 * long, and forgives after a success. Each test builds its own throttle from the same small limits
 * and passes in the time itself, so no test has to sleep. The helper waits() makes several
 * reservations at one moment and gathers the delays, where an empty entry is a refusal.
 * Reservations build on earlier ones, so the order of calls within a test matters.
 */
#include "server/security/LoginThrottle.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using server::LoginThrottle;

namespace {

constexpr server::LoginLimits limits{.freeAttemptsPerAccount = 3,
                                     .freeAttemptsPerAddress = 5,
                                     .firstDelay = 1000ms,
                                     .longestDelay = 8000ms,
                                     .longestWait = 10'000ms,
                                     .forgetAfter = 60'000ms};

// Value-initialised, so it is the clock's epoch; later moments are written as offsets from it.
const LoginThrottle::Clock::time_point start{};

std::vector<std::optional<std::chrono::milliseconds>> waits(LoginThrottle& throttle,
                                                            const std::string& account,
                                                            const std::string& address, int attempts,
                                                            LoginThrottle::Clock::time_point at) {
    std::vector<std::optional<std::chrono::milliseconds>> result;
    // Each attempt is made at the same moment, so the waits add up instead of running out between
    // calls.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto wait = throttle.reserve(account, address, at);
        result.push_back(wait ? std::optional(std::chrono::duration_cast<std::chrono::milliseconds>(*wait))
                              : std::nullopt);
    }
    return result;
}

TEST(LoginThrottle, SpacesOutAttemptsThatComeTogetherAndRefusesThoseTooFarAhead) {
    LoginThrottle throttle(limits);
    // Three free, then waits of 1, 2 and 4 seconds one after another; the next would wait 15.
    EXPECT_THAT(waits(throttle, "a@example.com", "10.0.0.1", 7, start),
                testing::ElementsAre(0ms, 0ms, 0ms, 1000ms, 3000ms, 7000ms, std::nullopt));
    // Later the waits go on doubling, up to the longest.
    EXPECT_THAT(waits(throttle, "a@example.com", "10.0.0.2", 2, start + 30s),
                testing::ElementsAre(0ms, 8000ms));
}

TEST(LoginThrottle, SlowsAnAddressThatTriesManyAccounts) {
    LoginThrottle throttle(limits);
    std::vector<std::optional<std::chrono::milliseconds>> seen;
    // Each account is tried once and stays within its own three free attempts, so the delays after
    // the fifth come from the address alone: 1 second, then 1 + 2 = 3.
    for (int account = 0; account < 7; ++account) {
        seen.push_back(
            waits(throttle, std::to_string(account) + "@example.com", "10.0.0.1", 1, start).front());
    }
    EXPECT_THAT(seen, testing::ElementsAre(0ms, 0ms, 0ms, 0ms, 0ms, 1000ms, 3000ms));
    // Another address is not slowed by it.
    EXPECT_THAT(waits(throttle, "x@example.com", "10.0.0.9", 1, start), testing::ElementsAre(0ms));
}

TEST(LoginThrottle, ASuccessClearsTheAccountAndForgivesItsAddress) {
    LoginThrottle throttle(limits);
    // Twenty attempts are four times what an address gets free, so the waits stay at zero only if
    // a success gives the address its attempt back.
    for (int player = 0; player < 20; ++player) {
        const std::string account = std::to_string(player) + "@example.com";
        ASSERT_EQ(throttle.reserve(account, "10.0.0.1", start), LoginThrottle::Clock::duration::zero())
            << "players at one address who log in rightly are slowed";
        throttle.succeeded(account, "10.0.0.1");
    }
    EXPECT_THAT(waits(throttle, "0@example.com", "", 4, start), testing::ElementsAre(0ms, 0ms, 0ms, 1000ms));
    // After four attempts the next would wait 1 + 2 = 3 seconds; the success brings it back to
    // zero.
    throttle.succeeded("0@example.com", "");
    EXPECT_THAT(waits(throttle, "0@example.com", "", 1, start), testing::ElementsAre(0ms));
}

TEST(LoginThrottle, ForgetsAnAccountLeftAlone) {
    LoginThrottle throttle(limits);
    waits(throttle, "a@example.com", "", 6, start);
    EXPECT_THAT(waits(throttle, "a@example.com", "", 1, start + 61s), testing::ElementsAre(0ms));
}

} // namespace
