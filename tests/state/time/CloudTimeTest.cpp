/*
 * Tests how the game finds the real time when the device clock may be wrong. A boot asks three NTP
 * servers, then an HTTP endpoint, and keeps the difference from the device clock as an offset that
 * UtcTime adds. The fixture plays the endpoint, notes when it is asked and collects the online,
 * offline and manipulated events in order. Time moves only through pass() or the test clock, so
 * the expected seconds are exact.
 */
#include "state/time/CloudTime.h"

#include "core/config/EnvironmentController.h"
#include "support/ComponentTest.h"
#include "support/NtpResponder.h"

namespace {

using platform::DateTime;
using platform::HttpResponse;
using testing::ElementsAre;

class CloudTimeTest : public ComponentTest {
protected:
    CloudTimeTest() {
        EnvironmentController::addEnvironmentValueForKey("http://time.invalid/",
                                                         "CloudTimeHTTPFallbackEndpoint");
        platform::http().serveInProcess("http://time.invalid/", [this](const platform::HttpRequest&) {
            endpointAskedAt.push_back(static_cast<int>(testPlatform.clock.monotonic().totalSeconds()));
            return endpointReply;
        });
        CloudTime::CloudTimeWentOnlineDelegate().listen([this] { events.emplace_back("online"); });
        CloudTime::CloudTimeWentOfflineDelegate().listen([this] { events.emplace_back("offline"); });
        CloudTime::CloudTimeManipulatedDelegate().listen([this] { events.emplace_back("manipulated"); });
    }

    static void boot() {
        CloudTime::instance()->bootstrap([] {});
    }

    // Moves the clock and the frames on together in half seconds, since stepSeconds alone leaves
    // the test clock where it is. Requests are finished around each step so that a reply costs no
    // test time.
    void pass(int seconds) {
        for (int half = 0; half < seconds * 2; ++half) {
            testPlatform.finishRequests();
            testPlatform.clock.advanceSeconds(0.5);
            stepSeconds(0.5);
        }
        testPlatform.finishRequests();
    }

    void setDeviceClockAhead(double minutes) {
        testPlatform.clock.setUtc(testPlatform.clock.utcNow().addMinutes(minutes));
    }

    HttpResponse endpointReply = HttpResponse::failure(platform::HttpError::Unreachable, "");
    std::vector<int> endpointAskedAt;
    std::vector<std::string> events;
};

TEST_F(CloudTimeTest, TakesItsTimeFromTheThirdServerFirstAndKeepsTheOffsetForTheNextLaunch) {
    NtpResponder server;
    platform::ntp().port = server.port();
    EnvironmentController::addEnvironmentValueForKey("127.0.0.1", "CloudTimeNTPServer3");
    EXPECT_FALSE(CloudTime::IsReady());
    boot();
    // 2027-01-04 11:00:00.5, an hour and half a second ahead of the device.
    server.answer(NtpResponder::reply(4'008'049'200, 2'147'483'648));
    pass(1);
    EXPECT_TRUE(CloudTime::IsReady());
    // The device started at 10:00:00; the offset of 3600.5 seconds and the one second passed give
    // 11:00:01.500.
    EXPECT_EQ(CloudTime::UtcTime(), DateTime(2027, 1, 4, 11, 0, 1, 500));
    EXPECT_EQ(platform::preferences().getString("ntpTimeOffset"), "3600.5");

    // Destroying the instance and booting again stands for the next launch. Without a network it
    // is not ready, yet UtcTime already applies the offset kept in the preferences.
    CloudTime::instance()->object().destroyNow();
    platform::reachability().setReachable(false);
    boot();
    EXPECT_FALSE(CloudTime::IsReady());
    EXPECT_EQ(CloudTime::UtcTime(), DateTime(2027, 1, 4, 11, 0, 1, 500));
}

// Each round adds its wait and another six seconds: 6 + 2 + 6 = 14, 14 + 3 + 6 = 23, 23 + 5 + 6 =
// 34 and 34 + 8 + 6 = 48.
TEST_F(CloudTimeTest, WaitsLongerAfterEveryFailedRound) {
    boot();
    pass(50);
    // Six seconds for the three servers, after waits of 2, 3, 5 and 8.
    EXPECT_THAT(endpointAskedAt, ElementsAre(6, 14, 23, 34, 48));
    // With nothing measured, UtcTime is the device clock, here 50 seconds after 10:00.
    EXPECT_EQ(CloudTime::UtcTime(), DateTime(2027, 1, 4, 10, 0, 50));
}

TEST_F(CloudTimeTest, BelievesTheEndpointOnlyWhenItGivesATime) {
    for (const auto& [status, body] : {std::pair{200, "<html>"},
                                       {200, ""},
                                       {200, "0"},
                                       {200, "NaN"},
                                       {200, "1e300"},
                                       {500, "60"},
                                       {200, "60\n"}}) {
        // Checked before each row, this shows that none of the earlier replies was believed. Only
        // the last row may bring the time online, so it must stay last.
        EXPECT_THAT(events, ElementsAre());
        endpointReply = {.status = status, .body = body};
        CloudTime::instance()->object().destroyNow();
        boot();
        pass(7);
    }
    EXPECT_THAT(events, ElementsAre("online"));
    // The endpoint is asked at second 6 and answers 60; one second later the time is 61 seconds
    // after the epoch.
    EXPECT_EQ(CloudTime::UtcTime(), DateTime(1970, 1, 1, 0, 1, 1));
}

TEST_F(CloudTimeTest, MeasuresAgainWhenTheDeviceClockIsSetButNotAfterASleep) {
    endpointReply = {.status = 200, .body = "1799056800"};
    boot();
    pass(7);
    // A sleep moves the whole clock on without frames, which is not taken for tampering. Nor are
    // the four minutes set after it.
    testPlatform.clock.advanceSeconds(86'400);
    setDeviceClockAhead(4);
    pass(2);
    EXPECT_THAT(events, ElementsAre("online"));

    // Now six minutes ahead in all, the time goes offline within ReturnFromBackground itself. The
    // 600 minutes back that follow add no second manipulated event.
    setDeviceClockAhead(2);
    CloudTime::ReturnFromBackground();
    EXPECT_FALSE(CloudTime::IsReady());
    setDeviceClockAhead(-600);
    pass(8);
    EXPECT_THAT(events, ElementsAre("online", "offline", "manipulated", "online"));
}

TEST_F(CloudTimeTest, DiscardsAnOffsetMeasuredBeforeTheDeviceClockWasSet) {
    endpointReply = {.status = 200, .body = "1799056800"};
    boot();
    pass(6);
    setDeviceClockAhead(60);
    pass(7);
    EXPECT_THAT(events, ElementsAre("manipulated"));
    pass(1);
    // This is second 14 since the boot, so the endpoint's 10:00:00 was taken at second 13, after
    // the clock was set. The offset from the first round would have carried the 60 minutes into
    // the time.
    EXPECT_EQ(CloudTime::UtcTime(), DateTime(2027, 1, 4, 10, 0, 1));
}

} // namespace
