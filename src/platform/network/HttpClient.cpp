#include "platform/network/HttpClient.h"

#include "engine/base/Log.h"
#include "platform/network/HttpTransfer.h"
#include "platform/network/Reachability.h"
#include "platform/network/WorkerPool.h"

#include <map>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t parallelTransfers = 6;

/// Counts up, so that ordering by it is the order of sending.
using RequestNumber = std::uint64_t;

/// A handler that throws looks like a server that crashed on the request.
HttpResponse answerInProcess(const HttpClient::Handler& handler, const HttpRequest& request) {
    HttpResponse response{.status = 500};
    engine::log::exceptionsOf("an in-process HTTP handler", [&] { response = handler(request); });
    return response;
}

} // namespace

struct HttpClient::State {
    explicit State(const Reachability& reachability) : reachability(reachability) {}

    struct InProcess {
        std::shared_ptr<Handler> handler;
        Serving serving = Serving::OnWorkerThread;
    };

    const InProcess* handlerFor(std::string_view url) const {
        // Of the prefixes that match, the longest sorts last.
        const InProcess* longest = nullptr;
        for (const auto& [prefix, handler] : handlers) {
            if (url.starts_with(prefix)) {
                longest = &handler;
            }
        }
        return longest;
    }

    void finish(RequestNumber number, HttpResponse response) {
        const std::scoped_lock lock(finishedMutex);
        finished.emplace(number, std::move(response));
    }

    std::map<RequestNumber, HttpResponse> takeFinished() {
        const std::scoped_lock lock(finishedMutex);
        return std::exchange(finished, {});
    }

    const Reachability& reachability;
    RequestNumber lastNumber = 0;
    std::map<RequestNumber, Callback> callbacks;
    std::map<std::string, InProcess> handlers;

    std::mutex finishedMutex;
    std::map<RequestNumber, HttpResponse> finished;

    // Last, so that their threads end before anything they use.
    WorkerPool inProcess{1};
    WorkerPool network{parallelTransfers};
};

HttpClient::HttpClient(const Reachability& reachability) : state(std::make_unique<State>(reachability)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    State& shared = *state;
    const RequestNumber number = ++shared.lastNumber;
    shared.callbacks.emplace(number, std::move(callback));

    if (!shared.reachability.isReachable()) {
        shared.finish(number, HttpResponse::failure(HttpError::Unreachable, "The network is not reachable"));
    } else if (const State::InProcess* served = shared.handlerFor(request.url)) {
        if (served->serving == Serving::InsideSend) {
            shared.finish(number, answerInProcess(*served->handler, request));
            return;
        }
        shared.inProcess.add([&shared, number, handler = served->handler,
                              request = std::move(request)](const std::stop_token&) {
            shared.finish(number, answerInProcess(*handler, request));
        });
    } else {
        shared.network.add([&shared, number, request = std::move(request)](const std::stop_token& stop) {
            shared.finish(number, transferOverNetwork(request, stop));
        });
    }
}

void HttpClient::serveInProcess(std::string urlPrefix, Handler handler, Serving serving) {
    state->handlers.insert_or_assign(
        std::move(urlPrefix), State::InProcess{std::make_shared<Handler>(std::move(handler)), serving});
}

void HttpClient::stopServing(std::string_view urlPrefix) {
    state->inProcess.waitUntilIdle();
    state->handlers.erase(std::string(urlPrefix));
}

void HttpClient::poll() {
    for (const auto& [number, response] : state->takeFinished()) {
        if (const Callback callback = std::move(state->callbacks.extract(number).mapped())) {
            engine::log::exceptionsOf("an HTTP callback", [&] { callback(response); });
        }
    }
}

void HttpClient::waitUntilIdle() {
    state->inProcess.waitUntilIdle();
    state->network.waitUntilIdle();
}

} // namespace platform
