#pragma once

#include "platform/Platform.h"
#include "server/Service.h"
#include "server/http/HttpServer.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <optional>
#include <thread>

/// The backend service for the client of the running `Platform`, on a database of its own. It runs
/// in-process, as in the game, or behind a loopback HTTP server, as `orvel-server` does.
class TestBackend {
public:
    enum class Transport { InProcess, Http };

    /// `configuration`, when given, is the text of a Config/config.json laid over the game's own.
    explicit TestBackend(Transport transport = Transport::InProcess, std::string_view configuration = {})
        : transport(transport) {
        options.databaseFile = (folder.path() / "backend.db").string();
        options.contentFolders = {sourcePath("content")};
        if (!configuration.empty()) {
            folder.write("content/Config/config.json", configuration);
            options.contentFolders.push_back((folder.path() / "content").string());
        }
        options.clock = &platform::clock();
        options.seed = 7;
        // Fast enough for tests, and still the same hash.
        options.signIn.passwordRounds = 10;
        start();
    }

    ~TestBackend() { stop(); }

    /// Ends the service and starts it again on the same database, as a server that is restarted.
    void restart() {
        stop();
        start();
    }

    /// Applies from the next `restart`.
    server::ServiceOptions options;

    server::Service& service() { return *running; }

private:
    static constexpr std::string_view inProcessAddress = "http://backend.test/";

    void start() {
        running.emplace(options);
        if (transport == Transport::InProcess) {
            platform::http().serveInProcess(
                std::string(inProcessAddress), [this](const platform::HttpRequest& request) {
                    const server::ServiceReply reply = running->handle(
                        {.method = request.method == platform::HttpMethod::Get ? "GET" : "POST",
                         .path = "/" + request.url.substr(inProcessAddress.size()),
                         .authorization = authorizationOf(request),
                         .body = request.body});
                    return platform::HttpResponse{.status = reply.status, .body = reply.body};
                });
            platform::backend().connect(std::string(inProcessAddress));
        } else {
            http.emplace(*running, "127.0.0.1", 0);
            listener = std::jthread([this] { http->listen(); });
            platform::backend().connect("http://127.0.0.1:" + std::to_string(http->port()) + "/");
        }
    }

    void stop() {
        platform::http().waitUntilIdle();
        if (transport == Transport::InProcess) {
            platform::http().stopServing(inProcessAddress);
        } else {
            http->stop();
            listener = {};
            http.reset();
        }
        running.reset();
    }

    static std::string authorizationOf(const platform::HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            if (name == "Authorization") {
                return value;
            }
        }
        return {};
    }

    Transport transport;
    TemporaryFolder folder;
    std::optional<server::Service> running;
    std::optional<server::HttpServer> http;
    std::jthread listener;
};
