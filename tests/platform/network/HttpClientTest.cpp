/*
 * Runs platform::HttpClient against a real server on the loopback address and against handlers
 * inside the process. A request is sent, finishes in the background or within send(), and its
 * callback then waits for poll(). The fixture owns the server, the reachability switch and the
 * client, and fetch() walks one request through that whole path. Further tests cover failure
 * reasons, prefix matching, callback order and quitting with a request still open.
 */
#include "platform/network/HttpClient.h"
#include "platform/network/HttpTransfer.h"
#include "platform/network/Reachability.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

using platform::HttpError;
using platform::HttpMethod;
using platform::HttpRequest;
using platform::HttpResponse;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Runs a server on a free loopback port while it lives.
class Listening {
public:
    // The members are initialised in the order of their declaration, so the port is bound before
    // the thread starts to listen on it. The constructor then waits until the server runs, so that
    // the destructor's stop() has a running server to end. A failed bind gives no positive port,
    // and that check keeps the loop from spinning forever.
    explicit Listening(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (port > 0 && !server.is_running()) {
            std::this_thread::yield();
        }
    }
    // stop() makes listen_after_bind() return. The jthread joins when it is destroyed afterwards,
    // so without the stop that join would not end.
    ~Listening() { server.stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

// Builds an HTTPS server with a fresh certificate, valid for an hour, that names itself as issuer
// and is signed with its own key. No authority known to the client vouches for it, which is what
// the Insecure case relies on.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::shared_ptr<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

platform::HttpClient::Handler answering(const std::string& body) {
    return [body](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; };
}

class HttpClient : public testing::Test {
protected:
    // The echo route returns the request body and reports the method and ticket in a header,
    // because an answer to HEAD carries no body. The stall route signals that a request has
    // arrived and then blocks until the test ends.
    HttpClient() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.method + " " + request.get_header_value("X-Ticket"));
            response.set_content(request.body, "application/octet-stream");
        };
        server.Get("/echo", echo)
            .Post("/echo", echo)
            .Put("/echo", echo)
            .Patch("/echo", echo)
            .Delete("/echo", echo);
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) {
            stalled = true;
            stalled.notify_all();
            testEnded.wait(false);
        });
        listening.emplace(server);
    }

    // Runs before the members are destroyed. A handler still blocked in the stall route has to be
    // let go first, or shutting the server down would wait for it without end.
    ~HttpClient() override {
        testEnded = true;
        testEnded.notify_all();
    }

    std::string url(const std::string& path) const { return listening->url(path); }

    // Also checks for each request that a finished transfer does not call back before poll(). If
    // no callback ran, value() throws and the test fails.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        client->send(request, [&](const HttpResponse& response) { answer = response; });
        client->waitUntilIdle();
        EXPECT_FALSE(answer) << "answered before poll";
        client->poll();
        return answer.value();
    }

    LogCapture log;
    std::atomic<bool> stalled = false;
    std::atomic<bool> testEnded = false;
    httplib::Server server;
    // Declared after the server it refers to, so it stops listening before that server is
    // destroyed.
    std::optional<Listening> listening;
    platform::Reachability reachability;
    // Optional so that a test can destroy the client early and see that this returns.
    std::optional<platform::HttpClient> client{reachability};
};

} // namespace

TEST_F(HttpClient, CarriesMethodHeadersAndBodyBothWays) {
    // The explicit length keeps the zero byte inside the body, which shows that bodies are not
    // treated as C strings.
    const std::string body("a\0b", 3);
    const std::tuple<HttpMethod, std::string, std::string> cases[] = {
        {HttpMethod::Get, "GET 42", ""},       {HttpMethod::Head, "HEAD 42", ""},
        {HttpMethod::Post, "POST 42", body},   {HttpMethod::Put, "PUT 42", body},
        {HttpMethod::Patch, "PATCH 42", body}, {HttpMethod::Delete, "DELETE 42", body},
    };
    for (const auto& [method, seen, echoed] : cases) {
        // The body is handed over for every method, yet GET and HEAD expect an empty echo. The
        // header is later looked up in lower case to show that case does not matter.
        const HttpResponse response = fetch({url("/echo"), method, {{"X-Ticket", "42"}}, body});
        EXPECT_TRUE(response.succeeded()) << response.errorText;
        EXPECT_EQ(response.header("x-seen"), seen);
        EXPECT_EQ(response.body, echoed);
    }

    const HttpResponse refusal = fetch({url("/nothing")});
    EXPECT_FALSE(refusal.succeeded());
    EXPECT_EQ(refusal.status, 404);
    // A 404 is an answer from the server, so the error stays None while succeeded() is false.
    EXPECT_EQ(refusal.error, HttpError::None);
}

TEST_F(HttpClient, SaysWhyThereIsNoAnswer) {
    const auto impostor = selfSignedServer();
    const Listening untrusted(*impostor);
    // The size case echoes five bytes against a limit of four. In the last case the line break
    // would begin a second header, so the request counts as invalid instead of being sent.
    const std::pair<HttpRequest, HttpError> cases[] = {
        {{.url = "http://127.0.0.1:1/"}, HttpError::Unreachable},
        {{.url = url("/stall"), .timeout = platform::TimeSpan::fromMilliseconds(20)}, HttpError::TimedOut},
        {{.url = url("/echo"), .method = HttpMethod::Post, .body = "12345", .maxResponseBytes = 4},
         HttpError::TooLarge},
        {{.url = untrusted.url("/", "https")}, HttpError::Insecure},
        {{.url = "file:///dev/null"}, HttpError::InvalidRequest},
        {{.url = ""}, HttpError::InvalidRequest},
        {{.url = url("/echo"), .headers = {{"X-Ticket", "1\r\nX-Admin: 1"}}}, HttpError::InvalidRequest},
    };
    for (const auto& [request, error] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.error, error) << request.url << ": " << response.errorText;
        EXPECT_FALSE(response.succeeded());
    }
}

TEST_F(HttpClient, WithoutItsLibraryATransferFailsAsUnreachableAndIsLoggedOnce) {
    // The first file does not exist. The second is the maths library, which loads but lacks the
    // curl function, so the reason names the missing symbol instead of the file.
    const std::pair<std::string, std::string> cases[] = {
        {"libno-such-http.so.0", "libno-such-http.so.0"},
        {"libm.so.6", "curl_global_init"},
    };
    for (const auto& [file, reason] : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const HttpResponse response =
                platform::transferOverNetwork({url("/echo")}, std::stop_token(), file);
            EXPECT_EQ(response.error, HttpError::Unreachable) << file;
            EXPECT_THAT(response.errorText, HasSubstr(reason)) << file;
        }
        // Two attempts give two failed responses but one warning. The second file gets a warning
        // of its own, so the once applies to each file.
        EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr(reason))) << file;
    }
    // The earlier failures must not affect transfers that use the regular library.
    EXPECT_TRUE(fetch({url("/echo")}).succeeded());
}

TEST_F(HttpClient, NothingIsReachableWhileOffline) {
    client->serveInProcess("local:", answering("here"));
    reachability.setReachable(false);
    EXPECT_EQ(fetch({url("/echo")}).error, HttpError::Unreachable);
    // Handlers inside the process obey the switch too, although they need no network.
    EXPECT_EQ(fetch({"local:time"}).error, HttpError::Unreachable);

    reachability.setReachable(true);
    EXPECT_EQ(fetch({"local:time"}).body, "here");
}

TEST_F(HttpClient, TheLongestPrefixAnswersInProcessOffTheMainThread) {
    // The thread id is captured while registering, on the test's thread, and compared when the
    // handler runs.
    client->serveInProcess("local://api/", [main = std::this_thread::get_id()](const HttpRequest& request) {
        EXPECT_NE(std::this_thread::get_id(), main);
        return HttpResponse{.status = 200, .body = "api " + request.body};
    });
    client->serveInProcess("local://", answering("other"));
    client->serveInProcess(
        "broken:", [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("oops"); });

    EXPECT_EQ(fetch({.url = "local://api/login", .method = HttpMethod::Post, .body = "ada"}).body, "api ada");
    client->stopServing("local://api/");
    EXPECT_EQ(fetch({"local://api/login"}).body, "other");
    // An exception in a handler becomes a response with status 500 and one logged error.
    EXPECT_EQ(fetch({"broken:"}).status, 500);
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(HttpClient, AHandlerServingInsideSendAnswersAtOnceButItsCallbackWaitsForThePoll) {
    std::vector<std::string> served;
    client->serveInProcess(
        "local:",
        [&served, main = std::this_thread::get_id()](const HttpRequest& request) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            served.push_back(request.body);
            return HttpResponse{.status = 200, .body = "got " + request.body};
        },
        platform::HttpClient::Serving::InsideSend);
    std::vector<std::string> heard;
    for (const std::string body : {"one", "two"}) {
        client->send({.url = "local:echo", .method = HttpMethod::Post, .body = body},
                     [&heard](const HttpResponse& response) { heard.push_back(response.body); });
    }
    // Both handlers have run without waitUntilIdle() or poll(), while their callbacks are still
    // held back.
    EXPECT_EQ(served, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(heard.empty());
    client->poll();
    EXPECT_EQ(heard, (std::vector<std::string>{"got one", "got two"}));
}

TEST_F(HttpClient, CallbacksRunInSendingOrderAndTheirOwnRequestsWaitForTheNextPoll) {
    std::vector<std::string> heard;
    client->send({url("/echo")}, [&](const HttpResponse&) {
        heard.emplace_back("slow");
        // Sent from within a callback while offline, so its failure is ready at once. It still
        // waits for the second poll, which keeps one poll from running on without end.
        client->send({url("/echo")}, [&](const HttpResponse&) { heard.emplace_back("follow-up"); });
        // The exception is logged and must not keep the next callback from running.
        throw std::runtime_error("oops");
    });
    // The second request fails immediately, yet it is reported after the first one, which had to
    // go over the network.
    reachability.setReachable(false);
    client->send({url("/echo")}, [&](const HttpResponse&) { heard.emplace_back("instant"); });

    client->waitUntilIdle();
    client->poll();
    EXPECT_THAT(heard, ElementsAre("slow", "instant"));
    client->poll();
    EXPECT_THAT(heard, ElementsAre("slow", "instant", "follow-up"));
    EXPECT_EQ(log.takeErrors().size(), 1u);
}

TEST_F(HttpClient, AStalledServerHoldsUpNeitherOtherRequestsNorQuitting) {
    client->send({.url = url("/stall"), .timeout = platform::TimeSpan::max()},
                 [](const HttpResponse&) { FAIL(); });
    // Waits until the server holds the request, so that the stall is real before anything else is
    // sent.
    stalled.wait(false);

    bool answered = false;
    client->send({url("/echo")}, [&](const HttpResponse& response) { answered = response.succeeded(); });
    // waitUntilIdle() is no use here, since the stalled request does not finish. The loop polls
    // until the other answer is in.
    while (!answered) {
        std::this_thread::yield();
        client->poll();
    }
    // The stall route is released later, in the fixture's destructor, so this has to abandon the
    // open request. Its callback must not run either.
    client.reset();
}
