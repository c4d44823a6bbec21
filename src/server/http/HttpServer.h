#pragma once

#include <memory>
#include <string>

namespace server {

class Service;

/// Serves a `Service` over plain HTTP on many threads.
class HttpServer {
public:
    static constexpr int threadCount = 64;

    /// Binds at once, with only SO_REUSEADDR, so that a port in use is an error. Port 0 takes a free one.
    /// Throws `std::runtime_error` when the address cannot be bound.
    HttpServer(Service& service, const std::string& host, int port);
    /// Stops listening and waits for the requests under way.
    ~HttpServer();

    int port() const;
    /// Answers requests until `stop`. Call it on one thread.
    void listen();
    /// Any thread may call it.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace server
