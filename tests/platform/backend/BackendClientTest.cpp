/*
 * Checks the backend client against a service that is a function within the process. What a test
 * sends goes from `client` through `http` to `handler`, and the reply comes back to the test's
 * callback during a `frame`. The client puts one request at a time on the wire, so a test that
 * queues several needs a frame for each. Failures are made in two places: `handler` answers badly
 * as a service would, while `interfere` steps in before or after the wire.
 */
#include "platform/backend/BackendClient.h"
#include "platform/network/HttpClient.h"
#include "platform/network/Reachability.h"
#include "platform/time/ManualClock.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using platform::BackendCall;
using platform::BackendErrorCode;
using platform::BackendReply;
using platform::BackendRequest;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::Interference;
using platform::Json;
using testing::ElementsAre;

namespace {

constexpr std::string_view address = "http://service.test/";

HttpResponse answer(int status, std::string body) {
    return {.status = status, .body = std::move(body)};
}

// The envelope of a success: an empty object becomes {"result":{}}.
HttpResponse result(const Json& value) {
    return answer(200, Json::object({{"result", value}}).toText());
}

// The envelope of a refusal, with the code as its text on the wire: error(401, "NotAuthenticated")
// has the body {"error":{"code":"NotAuthenticated","message":"no"}}.
HttpResponse error(int status, std::string_view code) {
    return answer(status,
                  Json::object({{"error", Json::object({{"code", code}, {"message", "no"}})}}).toText());
}

/// A client whose service is a function of the test's.
class BackendClient : public testing::Test {
protected:
    BackendClient() {
        http.serveInProcess(std::string(address), [this](const HttpRequest& request) {
            // Recorded before the handler decides, so that refused requests count too. Nothing
            // guards the list, so look at it only once `http` is idle.
            requests.push_back(request);
            return handler(request);
        });
        client.connect(std::string(address));
    }

    /// A request may still be on its way, and its handler uses what the test is made of.
    ~BackendClient() override { http.stopServing(address); }

    void frame() {
        // The order matters: first the service finishes, then `http` hands over its response, then
        // the client runs callbacks. Whatever the client sends in its own poll is therefore
        // answered in the next frame at the earliest.
        http.waitUntilIdle();
        http.poll();
        client.poll();
    }

    // For a request with nothing queued before it, since it gets a single frame. The callback
    // writes to a local of this function, so it must have run by the return; the result is empty
    // if it has not.
    std::optional<BackendReply> sendAndWait(BackendRequest request) {
        std::optional<BackendReply> answered;
        client.send(std::move(request), [&](const BackendReply& reply) { answered = reply; });
        frame();
        return answered;
    }

    // The first header of exactly this name, case included, or an empty text if there is none.
    std::string header(const HttpRequest& request, std::string_view name) {
        for (const auto& [key, value] : request.headers) {
            if (key == name) {
                return value;
            }
        }
        return {};
    }

    LogCapture log;
    platform::Reachability reachability;
    platform::ManualClock clock;
    platform::HttpClient http{reachability};
    // Until a test sets its own handler, every call succeeds with an empty result.
    std::function<HttpResponse(const HttpRequest&)> handler = [](const HttpRequest&) {
        return result(Json::object());
    };
    std::vector<HttpRequest> requests;
    // Last, so that it is destroyed before the three members it is built on. The name needs its
    // namespace here, because the fixture has the same one.
    platform::BackendClient client{http, reachability, clock};
};

TEST_F(BackendClient, CallbacksRunInTheOrderOfSendingAndInALaterFrame) {
    std::vector<std::string> heard;
    // One call is answered by the test, one is lost, and the empty Interference lets the others
    // through to the service.
    client.interfere = [](const BackendRequest& request) {
        if (request.call == BackendCall::GetTitleData) {
            return Interference::answer(BackendReply{.result = Json::object({{"data", "given"}})});
        }
        return request.call == BackendCall::GetUserData ? Interference::loseRequest() : Interference();
    };
    // Sending from within a callback must work while the client is still handing out replies, and
    // the new request queues behind those already sent.
    client.send({BackendCall::GetInventory}, [&](const BackendReply& reply) {
        heard.push_back("inventory " + std::string(reply.error ? "failed" : "answered"));
        client.send({BackendCall::GetCatalog}, [&](const BackendReply&) { heard.emplace_back("catalog"); });
    });
    client.send({BackendCall::GetTitleData},
                [&](const BackendReply& reply) { heard.push_back(reply.result["data"].stringOr()); });
    client.send({BackendCall::GetUserData},
                [&](const BackendReply& reply) { heard.push_back(std::string(nameOf(reply.error->code))); });
    // Even a reply that the test gives at once must not run its callback inside `send`.
    EXPECT_TRUE(heard.empty());

    frame();
    // The second and third outcomes need no wire, yet they wait for the inventory's reply and then
    // follow it in the same frame.
    EXPECT_THAT(heard, ElementsAre("inventory answered", "given", "ConnectionFailed"));
    // The catalog's request, sent from a callback, may be on its way already.
    http.waitUntilIdle();
    ASSERT_EQ(requests.size(), 2u) << "neither interfered request reached the service";
    EXPECT_EQ(requests[0].url, std::string(address) + "call/GetInventory");
    EXPECT_EQ(requests[1].url, std::string(address) + "call/GetCatalog");
    frame();
    EXPECT_THAT(heard, ElementsAre("inventory answered", "given", "ConnectionFailed", "catalog"));
}

TEST_F(BackendClient, SendsEachRequestOnlyOnceTheOneBeforeItIsAnswered) {
    // Requests in flight side by side could reach the service in either order, and a balance read after
    // another could then be the older one.
    std::vector<std::string> heard;
    for (const BackendCall call :
         {BackendCall::AddCurrency, BackendCall::GetInventory, BackendCall::GetCatalog}) {
        // `call` is captured by value, because the loop's variable is gone by the time the
        // callback runs.
        client.send({call}, [&heard, call](const BackendReply&) { heard.emplace_back(nameOf(call)); });
    }
    // One more reply each frame: AddCurrency in the first, GetInventory in the second, GetCatalog
    // in the third.
    for (std::size_t answered = 1; answered <= 3; ++answered) {
        frame();
        EXPECT_EQ(heard.size(), answered);
    }
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests.back().url, std::string(address) + "call/GetCatalog");
    EXPECT_THAT(heard, ElementsAre("AddCurrency", "GetInventory", "GetCatalog"));
}

TEST_F(BackendClient, SendsJsonWithAnIdThatARetryKeeps) {
    // The third field is the request's id, which a retry passes again; the request after this one
    // leaves it out and has one made. Neither wants its reply, so a null callback must do.
    client.send({BackendCall::AddCurrency, Json::object({{"currency", "CR"}, {"amount", 5}}), "fixed"},
                nullptr);
    client.send({BackendCall::AddCurrency, Json::object({{"amount", 5}})}, nullptr);
    frame();
    frame();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, std::string(address) + "call/AddCurrency");
    // Compared as text, so the order of the keys counts as well.
    EXPECT_EQ(requests[0].body, R"({"id":"fixed","arguments":{"currency":"CR","amount":5}})");
    const std::string madeId = (*Json::parse(requests[1].body))["id"].stringOr();
    EXPECT_EQ(madeId.size(), 32u);
    EXPECT_NE(madeId, platform::BackendClient::newRequestId());
}

TEST_F(BackendClient, KeepsTheLoginTicketUntilTheServiceForgetsIt) {
    // The ticket is given out only at login, and every other call is refused without it, so an
    // inventory that succeeds proves that the client sent it along.
    handler = [this](const HttpRequest& request) {
        if (request.url.ends_with("LoginWithDevice")) {
            return result(Json::object({{"playerId", "P1"}, {"newlyCreated", true}, {"ticket", "T1"}}));
        }
        return header(request, "Authorization") == "Bearer T1" ? result(Json::object())
                                                               : error(401, "NotAuthenticated");
    };
    int expiries = 0;
    client.onLoginExpired = [&] { ++expiries; };
    const auto login = sendAndWait({BackendCall::LoginWithDevice, Json::object({{"deviceId", "d"}})});
    // The client keeps the ticket to itself: the caller's reply comes without it.
    EXPECT_FALSE(login->result.find("ticket"));
    EXPECT_TRUE(client.isLoggedIn());
    EXPECT_EQ(client.playerId(), "P1");
    EXPECT_FALSE(sendAndWait({BackendCall::GetInventory})->error);

    // From here the service no longer knows the ticket. The refusal must clear the login and the
    // player id, and be announced once although two calls were waiting.
    handler = [](const HttpRequest&) { return error(401, "NotAuthenticated"); };
    client.send({BackendCall::GetInventory}, nullptr);
    client.send({BackendCall::GetInventory}, nullptr);
    frame();
    EXPECT_FALSE(client.isLoggedIn());
    EXPECT_EQ(client.playerId(), "");
    EXPECT_EQ(expiries, 1);
}

TEST_F(BackendClient, IsReachableWhileTheBackendAnswers) {
    EXPECT_TRUE(client.isReachable());
    client.interfere = [](const BackendRequest&) { return Interference::loseReply(); };
    EXPECT_EQ(sendAndWait({BackendCall::GetInventory})->error->code, BackendErrorCode::ConnectionFailed);
    EXPECT_TRUE(client.isReachable()) << "a test's loss says nothing of the backend";
    client.interfere = nullptr;

    // Atomic, because the handler may be reading it while the test changes it.
    std::atomic<bool> down = true;
    handler = [&](const HttpRequest& request) {
        if (down) {
            return HttpResponse::failure(platform::HttpError::Unreachable, "refused");
        }
        // The client's own question goes to /time, which answers with a bare number instead of the
        // JSON envelope.
        return request.url.ends_with("/time") ? answer(200, "1799056800") : result(Json::object());
    };
    // Starts as true, so the check passes only if the callback ran and the client had noted the
    // failure before calling it.
    bool reachableInCallback = true;
    client.send({BackendCall::GetInventory},
                [&](const BackendReply&) { reachableInCallback = client.isReachable(); });
    frame();
    EXPECT_FALSE(reachableInCallback);

    down = false;
    // A service that is back goes unnoticed until the client asks again, which it does only after
    // some time on the clock. Of the two frames after the advance, one lets it ask and the other
    // brings the answer.
    frame();
    EXPECT_FALSE(client.isReachable());
    clock.advanceSeconds(5);
    frame();
    frame();
    EXPECT_TRUE(client.isReachable()) << "it asked by itself";

    // A device without a network overrules what the backend last answered.
    reachability.setReachable(false);
    EXPECT_FALSE(client.isReachable());
}

TEST_F(BackendClient, AnAnswerThatCannotBeReadIsAMalformedReply) {
    // In turn: no JSON, a result that is not an object, an array at the top, an empty body, a code
    // that the client does not know, a good result under a status that is no success, and an error
    // that is not an object.
    const HttpResponse answers[] = {
        answer(200, "not json"),
        answer(200, R"({"result": 5})"),
        answer(200, "[]"),
        answer(500, ""),
        error(400, "NoSuchCode"),
        answer(302, R"({"result": {}})"),
        answer(400, R"({"error": 5})"),
    };
    for (const HttpResponse& given : answers) {
        handler = [&](const HttpRequest&) { return given; };
        const auto reply = sendAndWait({BackendCall::GetInventory});
        ASSERT_TRUE(reply && reply->error) << given.body;
        EXPECT_EQ(reply->error->code, BackendErrorCode::MalformedReply) << given.status << " " << given.body;
        EXPECT_TRUE(reply->result.isNull());
    }
    // An unreadable answer is still an answer, so the backend counts as reachable.
    EXPECT_TRUE(client.isReachable());
}

TEST_F(BackendClient, AnOversizedRequestIsRefusedWithoutBeingSent) {
    // The 70,000 characters alone are over the client's limit. The refusal still arrives through
    // the callback, like any other reply.
    const auto reply =
        sendAndWait({BackendCall::UpdateUserData, Json::object({{"data", std::string(70'000, 'x')}})});
    EXPECT_EQ(reply->error->code, BackendErrorCode::RequestTooLarge);
    EXPECT_TRUE(requests.empty());
}

} // namespace
