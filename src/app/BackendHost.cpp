/*
 * Connects the game's backend client to a service through one fixed address, so the client need
 * not know which kind answers. Requests to that address go to a handler, which either calls a
 * service inside the process or forwards them to a shared server. The host owns that service,
 * while the handler holds only a reference to it. Construction therefore registers the handler
 * before the client connects, and destruction stops the serving before the service is freed.
 */
#include "app/BackendHost.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/network/HttpTransfer.h"
#include "server/Service.h"

#include <mutex>
#include <stop_token>

namespace {

/// Where the game's client finds the backend, whichever kind it is. The configuration's time endpoint is
/// under it.
constexpr std::string_view address = "http://backend.invalid/";

std::string methodName(platform::HttpMethod method) {
    switch (method) {
    case platform::HttpMethod::Get:
        return "GET";
    case platform::HttpMethod::Head:
        return "HEAD";
    case platform::HttpMethod::Post:
        return "POST";
    case platform::HttpMethod::Put:
        return "PUT";
    case platform::HttpMethod::Patch:
        return "PATCH";
    case platform::HttpMethod::Delete:
        return "DELETE";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return "GET";
}

std::string authorizationOf(const platform::HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        // The name is compared exactly, capitals included, and the first match wins. A request
        // without the header yields an empty string.
        if (name == "Authorization") {
            return value;
        }
    }
    return {};
}

/// The service inside the game, made at its first request.
class InProcess {
public:
    explicit InProcess(server::ServiceOptions options) : options(std::move(options)) {}

    platform::HttpResponse answer(const platform::HttpRequest& request) {
        // Held for the whole request, so the service is made once and handles one request at a
        // time.
        const std::scoped_lock lock(mutex);
        if (!service) {
            try {
                // The options are kept, not moved in. If the start fails, `service` stays empty
                // and the next request tries again.
                service.emplace(options);
            } catch (const std::exception& failure) {
                engine::log::error("The backend cannot start: {}", failure.what());
                return {
                    .status = 503,
                    .body =
                        R"({"error":{"code":"ServiceUnavailable","message":"The backend cannot start"}})"};
            }
        }
        const server::ServiceReply reply = service->handle({.method = methodName(request.method),
                                                            .path = "/" + request.url.substr(address.size()),
                                                            .authorization = authorizationOf(request),
                                                            .body = request.body});
        return {.status = reply.status, .body = reply.body, .headers = {{"Content-Type", reply.contentType}}};
    }

private:
    server::ServiceOptions options;
    std::mutex mutex;
    std::optional<server::Service> service;
};

/// A shared server, reached over the network.
class Remote {
public:
    explicit Remote(std::string url) : url(std::move(url)) {
        // Requests are appended without their leading slash, so the base has to end in one.
        // `this->` is needed because the parameter of the same name has been moved from.
        if (!this->url.ends_with('/')) {
            this->url += '/';
        }
    }

    platform::HttpResponse answer(const platform::HttpRequest& request) {
        // A copy in which only the URL changes; the method, headers and body go on as they came.
        platform::HttpRequest forwarded = request;
        forwarded.url = url + request.url.substr(address.size());
        return platform::transferOverNetwork(forwarded, stopping.get_token());
    }

    // A stop cannot be taken back: it reaches the transfer under way and any that starts later.
    void stop() { stopping.request_stop(); }

private:
    std::string url;
    std::stop_source stopping;
};

} // namespace

// Each constructor fills one of the two and leaves the other null, which is how the destructor
// tells them apart.
struct BackendHost::State {
    std::unique_ptr<InProcess> inProcess;
    std::unique_ptr<Remote> remote;
};

BackendHost::BackendHost(server::ServiceOptions options) : state(std::make_unique<State>()) {
    state->inProcess = std::make_unique<InProcess>(std::move(options));
    // The reference is to the object on the heap, not to the pointer, and stays good until the
    // state is destroyed.
    platform::http().serveInProcess(std::string(address),
                                    [&service = *state->inProcess](const platform::HttpRequest& request) {
                                        return service.answer(request);
                                    });
    platform::backend().connect(std::string(address));
}

BackendHost::BackendHost(std::string url) : state(std::make_unique<State>()) {
    state->remote = std::make_unique<Remote>(std::move(url));
    platform::http().serveInProcess(
        std::string(address),
        [&remote = *state->remote](const platform::HttpRequest& request) { return remote.answer(request); });
    platform::backend().connect(std::string(address));
}

BackendHost::~BackendHost() {
    if (state->remote) {
        // Asked for before the serving ends, so that a slow network transfer need not be waited
        // out. The service inside the game gets no such signal.
        state->remote->stop();
    }
    platform::http().stopServing(address);
}
