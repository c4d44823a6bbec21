/*
 * Checks the time client against a local responder that receives each query and sends back a reply
 * chosen by the test. The outcome reaches the callback in a poll, either as a UTC time or as an
 * error text. A manual clock makes the time between arrival and poll exact.
 */
#include "support/NtpResponder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;

class NtpClientTest : public testing::Test {
protected:
    NtpClientTest() { platform::ntp().port = server.port(); }

    void ask(std::string host) {
        // Clears the previous result, so a loop cannot pass on an old answer.
        answer.reset();
        platform::ntp().query(std::move(host), [this](const platform::NtpAnswer& given) { answer = given; });
    }

    TestPlatform device;
    NtpResponder server;
    std::optional<platform::NtpAnswer> answer;
};

TEST_F(NtpClientTest, ReadsTheTransmitTimeAndAddsHowLongTheAnswerWaited) {
    ask("127.0.0.1");
    // The query is 48 bytes: a first byte marking a version 3 client request, then zeros.
    EXPECT_EQ(server.answer(NtpResponder::reply(3'900'000'000, 2'147'483'648)),
              "\x1B" + std::string(47, '\0'));
    platform::ntp().waitUntilIdle();
    EXPECT_FALSE(answer);
    device.clock.advanceSeconds(30);
    device.poll();
    // NTP counts seconds from 1900, so 3,900,000,000 is 21:20:00 on 2 August 2023. The fraction
    // 2^31 out of 2^32 adds 500 ms, and the 30 seconds spent waiting for the poll are added on
    // top.
    EXPECT_EQ(answer.value().utc, DateTime(2023, 8, 2, 21, 20, 30, 500));
}

TEST_F(NtpClientTest, RejectsRepliesThatDoNotTellTheTime) {
    const std::string good = NtpResponder::reply(3'900'000'000);
    const std::string clientMode = "\x1B" + good.substr(1);
    const std::string refusal = good.substr(0, 1) + '\0' + good.substr(2);
    // In order: an empty reply, one a byte short, one in client mode, one with stratum 0, and one
    // whose transmit time is zero.
    for (const std::string& reply :
         {std::string(), good.substr(0, 47), clientMode, refusal, NtpResponder::reply(0)}) {
        ask("127.0.0.1");
        server.answer(reply);
        device.finishRequests();
        EXPECT_FALSE(answer.value().utc) << testing::PrintToString(reply);
    }
}

TEST_F(NtpClientTest, GivesUpOnASilentServer) {
    platform::ntp().timeout = platform::TimeSpan::fromMilliseconds(20);
    ask("127.0.0.1");
    device.finishRequests();
    EXPECT_EQ(answer.value().errorText, "the server did not answer in time");
}

TEST_F(NtpClientTest, FailsByTheNextPollWithoutANameOrANetwork) {
    ask("");
    // One poll is enough, with no wait, because these failures are known before anything is sent.
    device.poll();
    EXPECT_EQ(answer.value().errorText, "no server is named");

    platform::reachability().setReachable(false);
    ask("127.0.0.1");
    device.poll();
    EXPECT_EQ(answer.value().errorText, "the network is not reachable");
}

TEST_F(NtpClientTest, EndsWithoutWaitingForAQuery) {
    ask("127.0.0.1");
    // The restart happens while the query is open, and the late reply must not reach the old
    // callback.
    device.restart();
    server.answer(NtpResponder::reply(3'900'000'000));
    device.finishRequests();
    EXPECT_FALSE(answer);
}

} // namespace
