#pragma once

#include "server/ServiceOptions.h"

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
};

struct ServiceReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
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

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace server
