// The service over loopback HTTP, against clients that are slow, many or crafty.
#include "server/http/HttpServer.h"
#include "platform/backend/Json.h"
#include "platform/time/ManualClock.h"
#include "server/Service.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using platform::Json;
using Clock = std::chrono::steady_clock;

namespace {

/// A client socket on loopback that sends and reads raw bytes.
class RawClient {
public:
    // A failure here does not throw; it shows in `connected`, which the tests check where it
    // matters. The member hides the system function of the same name, hence the `::` in front of
    // the call.
    explicit RawClient(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes a loopback connection as soon as it is in the listening queue,
        // before the server accepts it. So `connected` does not say that the server is willing to
        // serve this client.
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawClient() { close(socket); }
    // The object owns its descriptor and a copy would close it twice. Tests that need many clients
    // therefore hold them by `unique_ptr`.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test process. Here it gives false, as does a write that takes only some of
    // the bytes.
    bool send(std::string_view bytes) const {
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// What the server sends until it closes the connection or `patience` runs out; nothing when it has
    /// neither closed it nor sent anything by then.
    std::optional<std::string> readUntilClosed(std::chrono::milliseconds patience) const {
        std::string received;
        // One point in time bounds the whole read, so a server that sends a byte now and then
        // cannot stretch it. With a patience of 5 s and 2 s gone, the next poll waits at most 3000
        // ms.
        const auto giveUp = Clock::now() + patience;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
            pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
            if (left <= 0ms || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
                // Bytes that came before time ran out are returned just as if the connection had
                // closed. Only the empty cases differ: an empty string means closed without a
                // word, and nothing means open and silent.
                return received.empty() ? std::nullopt : std::optional(received);
            }
            char buffer[4096];
            const ssize_t count = recv(socket, buffer, sizeof(buffer), 0);
            // Zero is an orderly close and a negative count an error such as a reset. Both count
            // as closed, because a server that closes with input still unread may cause a reset.
            if (count <= 0) {
                return received;
            }
            received.append(buffer, static_cast<std::size_t>(count));
        }
    }

    bool connected = false;

private:
    int socket;
};

// The members are destroyed in reverse order, and that order matters: the listener thread is
// joined first, then the server goes, then the service it refers to, and last the clock and the
// folder that the service uses.
class HttpServerTest : public testing::Test {
protected:
    // Port 0 lets the system choose a free port. Tests ask for `port()` right after this returns,
    // without waiting for the thread, so the server must know its port once it is constructed.
    void start(server::HttpLimits limits, server::LoginLimits logins = {}) {
        service.emplace(server::ServiceOptions{.databaseFile = (folder.path() / "backend.db").string(),
                                               .contentFolders = {sourcePath("content")},
                                               .clock = &clock,
                                               .seed = 3,
                                               .signIn = {.passwordRounds = 10, .logins = logins}});
        http.emplace(*service, "127.0.0.1", 0, limits);
        listener = std::jthread([this] { http->listen(); });
    }

    // The thread ignores the stop token of `jthread`, so only `stop()` makes `listen()` return.
    // Without it the join in the thread's destructor would wait forever. A test that never called
    // `start` has no server to stop.
    void TearDown() override {
        if (http) {
            http->stop();
        }
    }

    // Each call opens a connection of its own. The result is false only when no HTTP reply came at
    // all; a refusal such as 401 is still a result. The timeout of 20 s leaves room for replies
    // that the server holds back on purpose.
    httplib::Result post(std::string_view call, const Json& arguments) const {
        httplib::Client client("127.0.0.1", http->port());
        client.set_read_timeout(20s);
        return client.Post("/call/" + std::string(call), Json::object({{"arguments", arguments}}).toText(),
                           "application/json");
    }

    TemporaryFolder folder;
    platform::ManualClock clock;
    std::optional<server::Service> service;
    std::optional<server::HttpServer> http;
    std::jthread listener;
};

TEST_F(HttpServerTest, AnswersAtOnceWhileTwoHundredSlowClientsDripTheirRequests) {
    constexpr int slowClients = 200;
    constexpr auto deadline = 2500ms;
    // All clients share the loopback address, so the cap needs ten places more than the slow
    // clients take, or the ordinary requests would be turned away for the wrong reason.
    start({.connectionsPerAddress = slowClients + 10, .requestDeadline = deadline});

    std::vector<std::unique_ptr<RawClient>> slow;
    for (int index = 0; index < slowClients; ++index) {
        slow.push_back(std::make_unique<RawClient>(http->port()));
        ASSERT_TRUE(slow.back()->connected);
        // The header stops in the middle of a name, so the server cannot yet know where the
        // request ends.
        ASSERT_TRUE(slow.back()->send("POST /call/GetInventory HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-"));
    }
    const auto dripping = Clock::now();
    // Declared after `slow`, so it is stopped and joined before the clients it writes to are
    // destroyed, also when an ASSERT leaves the test early.
    std::jthread drip([&](std::stop_token stop) {
        // These are 34 characters, the last 20 of them the announced body. At one every 500 ms
        // they take about 17 s, so the deadline of 2.5 s falls while the headers are still coming
        // in.
        const std::string_view rest = "Length: 20\r\n\r\n{\"arguments\": {}}   ";
        for (std::size_t letter = 0; letter < rest.size() && !stop.stop_requested(); ++letter) {
            for (const auto& client : slow) {
                // The result is ignored, since the server may have cut this client off already.
                client->send(rest.substr(letter, 1));
            }
            std::this_thread::sleep_for(500ms);
        }
    });
    // Late enough for the dripping to be under way and well before the 2.5 s deadline, so that the
    // ordinary requests start while the slow clients are still connected.
    std::this_thread::sleep_for(800ms);

    for (int request = 0; request < 3; ++request) {
        const auto asked = Clock::now();
        const auto reply = post(
            "LoginWithDevice",
            Json::object({{"deviceId", "ordinary-" + std::to_string(request)}, {"createAccount", true}}));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_LT(Clock::now() - asked, 1s) << "an ordinary request waits behind slow clients";
    }

    // Every slow client is cut off once its request is overdue, whole or not.
    for (const auto& client : slow) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(dripping + deadline + 3s - Clock::now());
        // All clients share one limit, 5.5 s after the dripping began. At least 1 ms is left for
        // each, because with none `readUntilClosed` would give up without looking at the socket.
        const auto received = client->readUntilClosed(std::max(left, 1ms));
        ASSERT_TRUE(received) << "a slow client is still connected long after its deadline";
        EXPECT_EQ(*received, "");
    }
    EXPECT_LT(Clock::now() - dripping, deadline + 3s);
}

TEST_F(HttpServerTest, ClosesAConnectionThatStaysIdle) {
    start({.idleTimeout = 1s});
    const RawClient idle(http->port());
    ASSERT_TRUE(idle.connected);
    const auto opened = Clock::now();
    EXPECT_EQ(idle.readUntilClosed(5s), "");
    // The server may start counting before `opened` is taken, so the bound lies a little under the
    // full second.
    EXPECT_GE(Clock::now() - opened, 900ms);
}

TEST_F(HttpServerTest, CapsTheConnectionsFromOneAddress) {
    start({.connectionsPerAddress = 3});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int index = 0; index < 3; ++index) {
        held.push_back(std::make_unique<RawClient>(http->port()));
    }
    // Give the server the time to take them in before the one too many comes.
    std::this_thread::sleep_for(200ms);
    const RawClient tooMany(http->port());
    ASSERT_TRUE(tooMany.connected);
    // A complete request, so the silence that follows comes from the cap and not from missing
    // input.
    tooMany.send("GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(tooMany.readUntilClosed(5s), "") << "a fourth connection from one address was answered";

    // Frees one of the three places. The server notices the close in its own time, hence the
    // retries for up to 5 s.
    held.pop_back();
    std::optional<int> status;
    for (const auto giveUp = Clock::now() + 5s; !status && Clock::now() < giveUp;) {
        httplib::Client client("127.0.0.1", http->port());
        if (const auto reply = client.Get("/time")) {
            status = reply->status;
        } else {
            std::this_thread::sleep_for(50ms);
        }
    }
    EXPECT_EQ(status, 200) << "a connection that closed still counts against its address";
}

TEST_F(HttpServerTest, RefusesARequestWhoseLengthIsAmbiguous) {
    // The connection stays open after a reply that is not a refusal, until it idles.
    start({.idleTimeout = 1s});
    const std::string body = R"({"arguments": {"deviceId": "smuggler", "createAccount": true}})";
    const std::string length = std::to_string(body.size());
    // What follows the body, which a reader of the other length would take for a request of its own.
    const std::string smuggled = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // Lengths that disagree, or a length next to chunked encoding in either order, are refused.
    // The same length given twice leaves no doubt and is accepted like a single one.
    const std::pair<std::string, int> cases[] = {
        {"Content-Length: " + length + "\r\nContent-Length: 5\r\n", 400},
        {"Content-Length: " + length + "\r\nTransfer-Encoding: chunked\r\n", 400},
        {"Transfer-Encoding: chunked\r\nContent-Length: " + length + "\r\n", 400},
        {"Content-Length: " + length + ", 5\r\n", 400},
        {"Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n", 200},
        {"Content-Length: " + length + "\r\n", 200},
    };
    for (const auto& [headers, status] : cases) {
        const RawClient client(http->port());
        ASSERT_TRUE(client.send("POST /call/LoginWithDevice HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
                                "\r\n" + body + smuggled));
        // An accepted request is followed by the answer to the second one, and then the connection
        // idles out after 1 s. The patience of 8 s covers this.
        const auto received = client.readUntilClosed(8s);
        ASSERT_TRUE(received) << headers;
        EXPECT_THAT(*received, testing::StartsWith("HTTP/1.1 " + std::to_string(status))) << headers;
        // Nothing after a refusal is read as a request.
        EXPECT_EQ(received->find("HTTP/1.1 200") == std::string::npos, status == 400) << headers;
    }
}

TEST_F(HttpServerTest, HoldsBackAFailedLoginWithoutHoldingUpOthers) {
    // The first wrong password is free and the second is held for 1.5 s.
    start({}, {.freeAttemptsPerAccount = 1, .firstDelay = 1500ms});
    ASSERT_EQ(post("Register", Json::object({{"email", "guess@example.com"}, {"password", "right password"}}))
                  ->status,
              200);
    const Json wrong = Json::object({{"email", "guess@example.com"}, {"password", "wrong password"}});
    ASSERT_EQ(post("LoginWithEmail", wrong)->status, 401);

    const auto asked = Clock::now();
    // Sent from a thread of its own, because `post` blocks until the held reply arrives.
    std::jthread guess([&] { EXPECT_EQ(post("LoginWithEmail", wrong)->status, 401); });
    // Gives the wrong login time to reach the server, so that the next request really comes while
    // it is held.
    std::this_thread::sleep_for(200ms);
    const auto reply =
        post("LoginWithDevice", Json::object({{"deviceId", "bystander"}, {"createAccount", true}}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_LT(Clock::now() - asked, 1500ms) << "a held login held up another request";
    // Joined here and not at the end of the scope, so that the time measured below includes the
    // whole wait.
    guess.join();
    EXPECT_GE(Clock::now() - asked, 1500ms) << "a second wrong password was answered at once";
}

} // namespace
