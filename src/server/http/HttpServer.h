#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace server {

class Service;

/// What one connection may take of the server. docs/backend.md gives the reasons for the numbers.
struct HttpLimits {
    /// Connections open at once, from everywhere. Lowered to what the process may open.
    int connections = 4096;
    /// Connections open at once from one address. Players at home share one address, and the game holds
    /// one or two each.
    int connectionsPerAddress = 64;
    /// A request must have come whole this long after its connection opened or the previous reply was sent.
    std::chrono::milliseconds requestDeadline{10'000};
    /// A connection that sends nothing for this long is closed.
    std::chrono::seconds idleTimeout{5};
    /// Threads that carry out requests, and of them those that only hash passwords, so that a burst of
    /// logins holds up nothing else.
    int workers = 16;
    int passwordWorkers = 4;
};

/// Serves a `Service` over plain HTTP. One thread waits on every connection at once; a request is carried out
/// by a worker once it has arrived whole, so a slow client holds up nobody but itself.
class HttpServer {
public:
    /// Binds and begins to answer at once, with only SO_REUSEADDR, so that a port in use is an error. Port 0
    /// takes a free one. Throws `std::runtime_error` when the address cannot be bound.
    HttpServer(Service& service, const std::string& host, int port, HttpLimits limits = {});
    /// Stops listening and waits for the requests under way.
    ~HttpServer();

    int port() const;
    /// Waits until `stop`. Call it on one thread.
    void listen();
    /// Any thread may call it.
    void stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace server
