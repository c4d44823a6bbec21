#pragma once

#include "platform/backend/BackendProtocol.h"

#include <functional>
#include <memory>

namespace platform {

class Clock;
class HttpClient;
class Reachability;

/// What a test does to one request on its way.
struct Interference {
    enum class Loss { None, Request, Reply };

    /// Either loss ends in `ConnectionFailed`, and leaves the backend reachable.
    Loss loss = Loss::None;
    /// Delivered in place of asking the service.
    std::optional<BackendReply> reply;

    static Interference loseRequest() { return {.loss = Loss::Request}; }
    static Interference loseReply() { return {.loss = Loss::Reply}; }
    static Interference answer(BackendReply reply) { return {.reply = std::move(reply)}; }
};

/// Sends requests to the backend, and keeps the login that they need. Call it from the main thread.
class BackendClient {
public:
    using Callback = std::function<void(const BackendReply&)>;

    BackendClient(HttpClient& http, const Reachability& reachability, const Clock& clock);

    /// Abandons what is under way; its callbacks never run.
    ~BackendClient();

    /// Chooses the backend, by an address that ends in a slash. Until then it is out of reach.
    void connect(std::string url);

    /// False while the game is offline, and from a request that got no answer until the backend answers
    /// again, which the client finds out by itself. It is up to date when a callback runs.
    bool isReachable() const;

    /// A login call that succeeds replaces the login, just before its callback runs.
    bool isLoggedIn() const;
    /// Empty without a login.
    const std::string& playerId() const;
    void logOut();

    /// `callback`, which may be empty, runs once and in a later frame. Requests go out one at a time, each
    /// once the one before it has been answered, so the service handles them in the order of sending, and
    /// callbacks run in that order. Nothing is retried.
    void send(BackendRequest request, Callback callback);

    /// Unique across launches and devices.
    static std::string newRequestId();

    /// Call once a frame, after `HttpClient::poll`.
    void poll();

    /// Runs when the service no longer knows the login, as after it has lost its database. The client has
    /// logged out by then. Deleting the account logs out without it.
    std::function<void()> onLoginExpired;

    /// For tests: sees each request as it is sent, with its id, and decides what becomes of it.
    std::function<Interference(const BackendRequest&)> interfere;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The client of the running `Platform`. Throws `std::logic_error` when there is none.
BackendClient& backend();

} // namespace platform
