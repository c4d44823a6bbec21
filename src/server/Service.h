#pragma once

#include "server/ServiceOptions.h"

#include <chrono>
#include <memory>
#include <string>

namespace server {

/// A request as the wire brings it, whatever carried it there.
struct ServiceRequest {
    std::string method = "POST";
    /// Such as "/call/GetInventory" or "/time".
    std::string path;
    /// The value of the Authorization header.
    std::string authorization;
    std::string body;
    /// The address that the request came from; empty in the same process.
    std::string clientAddress;
};

struct ServiceReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// How long to hold the reply back before sending it: password logins that keep failing wait their turn.
    std::chrono::milliseconds delay{0};
};

/// The backend: accounts, balances, inventories and the daily leaderboard, kept in one SQLite file.
/// docs/backend.md describes its calls and its wire.
///
/// Any number of threads may call it at once. Each request is one transaction, synced before it is answered.
class Service {
public:
    /// The largest body of a request.
    static constexpr std::size_t largestRequest = 64 * 1024;

    /// Reads the content at once, and throws `ContentError` when it cannot. Opens the database at the first
    /// request; one that is damaged is set aside and a new one begun.
    explicit Service(ServiceOptions options);
    ~Service();

    ServiceReply handle(const ServiceRequest& request);

    // For a fuzzer, which must carry nothing from one input to the next but cannot afford a new service for
    // each: `startAfresh` forgets every login attempt and makes the database hold what `keepAsFresh` kept,
    // or nothing without it, while the content and the prepared statements stay.
    void keepAsFresh();
    void startAfresh();

    /// Whether the request hashes a password, which takes a good part of a second.
    static bool hashesPassword(const ServiceRequest& request);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace server
