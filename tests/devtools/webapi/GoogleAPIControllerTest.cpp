/*
 * Tests the controller that gets an access token with a signed request and then sends API requests
 * with it. The fake services play both the token endpoint and the API, and count the token
 * requests apart from the others. Most tests go through fetch, which returns what the callback
 * heard, and then check the captured log as well. The clock stands still unless a test moves it,
 * so expiry times can be compared exactly. Tests that alter the settings start each case from the
 * working ones.
 */
#include "devtools/webapi/WebApiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class GoogleAPIControllerTest : public WebApiTest {
protected:
    /// Sends a GET to the path and runs frames until it has answered.
    std::vector<Heard> fetch(const std::string& path) {
        std::vector<Heard> heard;
        GoogleAPIController::Instance()->makeRequest(
            GoogleAPIRequest(services.url(path), [&heard](const std::string& text, bool success,
                                                          const std::shared_ptr<GoogleAPIRequest>&) {
                heard.push_back({text, success});
            }));
        runUntil([&] { return !heard.empty(); });
        // The wait ends with the first answer. Settling before the return gives a second one the
        // chance to land in heard, where the tests that expect exactly one answer would notice it.
        settle();
        return heard;
    }
};

} // namespace

TEST_F(GoogleAPIControllerTest, SignsATokenRequestAndSendsTheRequestWithTheTokenItGets) {
    services.answer("/api/games/thing", {.body = R"({"id":"thing"})"});

    const std::vector<Heard> heard = fetch("/api/games/thing");

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success) << heard[0].text;
    EXPECT_EQ(heard[0].text, R"({"id":"thing"})");
    // The test's clock stands at 2027-01-04 10:00 UTC.
    EXPECT_EQ(services.lastClaims(), R"({"iss":"tools@orvel.test","scope":"sheets publishing","aud":")" +
                                         services.url("/token") + R"(","exp":1799060400,"iat":1799056800})");
    EXPECT_EQ(services.tokenRequests(), 1);
    const std::string log = wholeLog();
    EXPECT_THAT(log, HasSubstr("[GoogleAPIController] Sending auth req"));
    EXPECT_THAT(log, HasSubstr("[GoogleAPIController] Data: {\"id\":\"thing\"}"));
    // The log shows the data of the answer, but neither the token nor the key store's password may
    // appear in it.
    EXPECT_THAT(log, Not(HasSubstr(FakeWebServices::accessToken)));
    EXPECT_THAT(log, Not(HasSubstr(FakeWebServices::password)));
}

TEST_F(GoogleAPIControllerTest, KeepsTheTokenUntilFiveMinutesBeforeItExpires) {
    services.answer("/api/games/thing", {.body = "{}"});
    fetch("/api/games/thing");
    const engine::Ref<GoogleAPIController> api = GoogleAPIController::Instance();
    // The stored time is already shortened: an hour of 3600 seconds less the 300 in reserve leaves
    // 3300.
    EXPECT_EQ(api->tokenExpiryTime, 1799056800 + 3300);

    // One second before the stored time the token is still used, so the count stays at 1. The two
    // seconds added below lead one second past it, and the next fetch asks for a new token.
    testPlatform.clock.advanceSeconds(3299);
    EXPECT_TRUE(api->ready());
    fetch("/api/games/thing");
    EXPECT_EQ(services.tokenRequests(), 1);

    testPlatform.clock.advanceSeconds(2);
    EXPECT_FALSE(api->ready());
    EXPECT_TRUE(fetch("/api/games/thing").at(0).success);
    EXPECT_EQ(services.tokenRequests(), 2);
}

TEST_F(GoogleAPIControllerTest, AnUnusableTokenAnswerFailsTheWaitingRequestOnce) {
    // A life of exactly 300 seconds is refused as well, since nothing would remain after the
    // reserve. In the last case the answer has both an error and a token: the error wins, and the
    // token must not reach the log.
    const std::pair<FakeWebServices::Answer, std::string> cases[] = {
        {{.body = R"({"access_token":"","token_type":"Bearer","expires_in":3600})"},
         "the token answer holds no access token"},
        {{.body = R"({"access_token":"short","token_type":"Bearer","expires_in":300})"},
         "the token lasts 300 seconds, no more than the 300 kept in reserve"},
        {{.body = "<html>Sign in</html>", .contentType = "text/html"}, "the token answer is not a token"},
        {{.body = R"({"access_token":7})"}, "the token answer is not a token"},
        {{.status = 400, .body = R"({"error":"invalid_grant","error_description":"Bad key"})"},
         "HTTP 400: invalid_grant: Bad key"},
        {{.body = R"({"error":"invalid_grant","access_token":"hidden"})"}, "invalid_grant"},
    };
    int tokenRequests = 0;
    for (const auto& [answer, reason] : cases) {
        services.answerTokenWith(answer);

        const std::vector<Heard> heard = fetch("/api/games/thing");

        // Goes up by exactly one per case: a bad answer is neither kept for the next request nor
        // asked for again within the same one.
        EXPECT_EQ(services.tokenRequests(), ++tokenRequests) << reason;
        ASSERT_EQ(heard.size(), 1u) << reason;
        EXPECT_FALSE(heard[0].success);
        EXPECT_EQ(heard[0].text, reason);
        EXPECT_THAT(logs.takeErrors(),
                    testing::Contains("[GoogleAPIController] Error authenticating: " + reason));
        EXPECT_THAT(wholeLog(), Not(HasSubstr("hidden")));
    }
    // The waiting requests were answered with the failure and never sent, so the API saw nothing
    // in any of the cases.
    EXPECT_THAT(services.seen(), IsEmpty());
}

TEST_F(GoogleAPIControllerTest, AWrongPasswordOrAMissingSettingSendsNothing) {
    const std::pair<std::function<void(WebApiSettings&)>, std::string> cases[] = {
        {[](WebApiSettings& settings) { settings.keyStorePassword = "wrong horse"; },
         "[GoogleAPIController] Error: the key store cannot be opened: the password is wrong or the file is "
         "damaged"},
        {[](WebApiSettings& settings) { settings.keyStoreFile = "/nonexistent/account.p12"; },
         "[GoogleAPIController] Error: the key store /nonexistent/account.p12 cannot be read"},
        {[](WebApiSettings& settings) { settings = {}; },
         "[GoogleAPIController] Error authenticating: the setting \"tokenEndpoint\" is empty; fill it in " +
             WebApiSettings::defaultPath()},
    };
    for (const auto& [change, message] : cases) {
        // Restores the full settings before each change, so that a case differs from the working
        // ones only by its own change.
        useWebApiSettings(services.settings());
        changeSettings(change);

        const std::vector<Heard> heard = fetch("/api/games/thing");

        ASSERT_EQ(heard.size(), 1u) << message;
        EXPECT_FALSE(heard[0].success);
        const std::vector<std::string> errors = logs.takeErrors();
        // Only the first error is compared, because more may follow it.
        EXPECT_EQ(errors.at(0), message);
        EXPECT_THAT(wholeLog(), Not(HasSubstr("wrong horse")));
    }
    // All three cases stop before anything goes out, so not even the token address is asked.
    EXPECT_EQ(services.tokenRequests(), 0);
}

TEST_F(GoogleAPIControllerTest, FailedAnswersReachTheCallbackAsFailures) {
    services.answer("/api/games/broken",
                    {.status = 500, .body = "down for repairs", .contentType = "text/plain"});
    // No error status is set here; the error object in the body alone makes it a failure. Its
    // message shows the JSON on a new line instead of a status.
    services.answer("/api/games/refused", {.body = R"({"error":{"code":403,"message":"not shared"}})"});
    const std::pair<std::string, std::string> cases[] = {
        {"/api/games/broken", "[GoogleAPIController] Error: HTTP 500, Text: down for repairs"},
        {"/api/games/refused",
         "[GoogleAPIController] Error: \n{\"error\":{\"code\":403,\"message\":\"not shared\"}}"},
        {"/api/games/missing", "[GoogleAPIController] Error: HTTP 404, Text: {}"},
    };
    for (const auto& [path, message] : cases) {
        const std::vector<Heard> heard = fetch(path);

        ASSERT_EQ(heard.size(), 1u) << path;
        EXPECT_FALSE(heard[0].success) << path;
        EXPECT_THAT(logs.takeErrors(), ElementsAre(message));
    }
}

TEST_F(GoogleAPIControllerTest, ATimeOutOrAnUntrustedServerIsAFailure) {
    // Gets the token while the settings still work, so that the cases below fail on the API
    // request itself and not while signing in. The path has no answer, and the error this logs is
    // taken away before the cases start.
    fetch("/api/games/warm-up");
    logs.takeErrors();
    const std::pair<std::function<void(WebApiSettings&)>, std::string> cases[] = {
        {[](WebApiSettings& settings) { settings.timeoutSeconds = 0.2; }, "Timeout was reached"},
        {[](WebApiSettings& settings) { settings.trustedAuthoritiesFile.clear(); }, "SSL"},
    };
    for (const auto& [change, error] : cases) {
        useWebApiSettings(services.settings());
        changeSettings(change);

        const std::vector<Heard> heard = fetch("/stall");

        ASSERT_EQ(heard.size(), 1u) << error;
        EXPECT_FALSE(heard[0].success);
        EXPECT_THAT(heard[0].text, HasSubstr(error));
        EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("[GoogleAPIController] Error: ")));
    }
}

TEST_F(GoogleAPIControllerTest, APostSendsItsFormFieldsOrElseItsBody) {
    services.answer("/api/games/post", {.body = "{}"});
    const auto post = [&](std::map<std::string, std::string> fields) {
        GoogleAPIRequest request(services.url("/api/games/post"), nullptr);
        request.method = platform::HttpMethod::Post;
        request.postFields = std::move(fields);
        // Set in both calls: the form fields win when there are any, and the body goes out only
        // when the map is empty.
        request.bodyData = "raw bytes";
        GoogleAPIController::Instance()->makeRequest(std::move(request));
        // There is no callback to wait for, so the request is given time to finish before the next
        // one starts.
        settle();
    };
    post({{"name", "a b&c"}});
    post({});

    const std::vector<FakeWebServices::Seen> seen = services.seen();
    ASSERT_EQ(seen.size(), 2u);
    // The blank and the ampersand are percent-encoded. A plain ampersand would split the value
    // into two fields at the receiver.
    EXPECT_EQ(seen[0].body, "name=a%20b%26c");
    EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[1].body, "raw bytes");
}

TEST_F(GoogleAPIControllerTest, ABlockingControllerAnswersBeforeTheCallReturns) {
    services.answer("/api/games/thing", {.body = R"({"id":"thing"})"});
    const engine::Ref<GoogleAPIController> api = GoogleAPIController::Instance();
    api->blocking = true;

    std::vector<Heard> heard;
    api->makeRequest(
        GoogleAPIRequest(services.url("/api/games/thing"), [&](const std::string& text, bool success,
                                                               const std::shared_ptr<GoogleAPIRequest>&) {
            heard.push_back({text, success});
        }));

    // No frames are run between the call and this check, so the answer, including the token
    // request before it, must have arrived inside makeRequest.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].success);
    EXPECT_EQ(heard[0].text, R"({"id":"thing"})");
}

TEST_F(GoogleAPIControllerTest, TheSharedInstanceLivesOnTheObjectNamedForIt) {
    // The test adds no controller to this object itself. It only creates the object under the
    // expected name, and Instance has to place the shared controller on it.
    engine::Object& named = engine::Object::create("ConfigurationController");
    EXPECT_EQ(GoogleAPIController::Instance().get(), named.get<GoogleAPIController>());
}
