#pragma once

#include "server/ServiceOptions.h"

#include <memory>

/// Gives the running platform's backend client a service to talk to, for as long as it lives.
///
/// Either kind of service is reached through one worker thread, so requests arrive in the order of sending.
class BackendHost {
public:
    /// Runs the service inside the game. It opens its database at the first request, off the main thread.
    explicit BackendHost(server::ServiceOptions options);

    /// Passes everything on to a shared server.
    explicit BackendHost(std::string url);

    /// The service inside the game finishes the requests it has been sent.
    ~BackendHost();

private:
    struct State;
    std::unique_ptr<State> state;
};
