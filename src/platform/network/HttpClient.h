#pragma once

#include "platform/network/HttpRequest.h"

#include <functional>
#include <memory>

namespace platform {

class Reachability;

/// Sends HTTP requests off the main thread and hands their answers back on it. Call it from the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpClient(const Reachability& reachability);

    /// Abandons what is under way; its callbacks never run.
    ~HttpClient();

    /// `callback` runs once, from a later `poll`. While the game is offline every request is `Unreachable`.
    void send(HttpRequest request, Callback callback);

    /// Where an in-process handler runs. `InsideSend` spares each request a thread's wake-up, for a caller
    /// that sends many, such as a fuzzer; the handler must not call the client then.
    enum class Serving { OnWorkerThread, InsideSend };

    /// Answers every address that starts with `urlPrefix` (the longest match wins) without a socket.
    /// Handlers run in the order of the requests, and are not timed out. Either way, callbacks wait for
    /// `poll`.
    void serveInProcess(std::string urlPrefix, Handler handler, Serving serving = Serving::OnWorkerThread);

    /// Returns once no handler is running any more, so that what the handler used may be destroyed.
    void stopServing(std::string_view urlPrefix);

    /// Runs the callbacks of the requests that have finished, in the order they were sent.
    void poll();

    /// Blocks until every request has finished. Their callbacks still wait for the next `poll`.
    void waitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace platform
