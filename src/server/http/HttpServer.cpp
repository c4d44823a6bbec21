#include "server/http/HttpServer.h"

#include "server/Service.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace server {

struct HttpServer::State {
    explicit State(Service& service) : service(service) {}

    Service& service;
    httplib::Server server;
    int port = -1;
    std::atomic<bool> listening = false;
    std::atomic<bool> stopping = false;
    socket_t socket = INVALID_SOCKET;
};

HttpServer::HttpServer(Service& service, const std::string& host, int port)
    : state(std::make_unique<State>(service)) {
    httplib::Server& server = state->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    // A busy port must be an error, so SO_REUSEPORT stays off. Replies are small, and Nagle's wait would
    // hold each one back.
    server.set_socket_options([this](socket_t socket) {
        state->socket = socket;
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    });
    server.set_tcp_nodelay(true);
    // An idle connection holds a thread, and holds up stopping, for this long.
    server.set_keep_alive_timeout(1);
    server.set_keep_alive_max_count(100'000);
    server.set_payload_max_length(Service::largestRequest + 1);
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        const ServiceReply reply =
            state->service.handle({.method = request.method,
                                   .path = request.path,
                                   .authorization = request.get_header_value("Authorization"),
                                   .body = request.body});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    server.Get(".*", answer);
    server.Post(".*", answer);
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.status == 413) {
            response.set_content(
                R"({"error":{"code":"RequestTooLarge","message":"The request is too large"}})",
                "application/json");
        }
    });
    state->port = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (state->port < 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // The library's queue of waiting connections is short, and one that overflows resets them. Listening
    // again only lengthens the queue.
    ::listen(state->socket, SOMAXCONN);
}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::port() const {
    return state->port;
}

void HttpServer::listen() {
    state->listening = true;
    if (!state->stopping) {
        state->server.listen_after_bind();
    }
    state->listening = false;
}

void HttpServer::stop() {
    state->stopping = true;
    // Stopping a server that has not quite begun to listen would do nothing.
    while (state->listening && !state->server.is_running()) {
        std::this_thread::yield();
    }
    state->server.stop();
}

} // namespace server
