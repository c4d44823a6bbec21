#pragma once

#include "platform/time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order they are sent or were received.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head, Post, Put, Patch, Delete };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    /// Not sent with `Get` or `Head`.
    std::string body;
    /// For the whole exchange, on the real clock.
    TimeSpan timeout = TimeSpan::fromSeconds(30);
    std::size_t maxResponseBytes = std::size_t{16} << 20;
    /// A PEM file of the only authorities trusted for https, in place of the system's; empty for the
    /// system's.
    std::string trustedAuthorities;
};

/// Why a request got no complete answer.
enum class HttpError {
    None,
    /// Offline, an unknown host, or a connection that was refused or lost.
    Unreachable,
    TimedOut,
    /// The server's certificate or the TLS handshake did not pass.
    Insecure,
    TooLarge,
    /// A malformed address or header, or a scheme other than http and https.
    InvalidRequest,
};

struct HttpResponse {
    /// 0 without an answer. A redirection is reported, not followed.
    int status = 0;
    std::string body;
    HttpHeaders headers;
    HttpError error = HttpError::None;
    std::string errorText;

    static HttpResponse failure(HttpError error, std::string text) {
        return {.error = error, .errorText = std::move(text)};
    }

    /// The server answered with a status from 200 to 299.
    bool succeeded() const { return error == HttpError::None && status >= 200 && status < 300; }

    /// The first header of this name, in any case.
    std::optional<std::string> header(std::string_view name) const;
};

} // namespace platform
