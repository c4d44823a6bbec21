#pragma once

#include "platform/network/HttpRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct WebApiSettings;

/// One request to a web API, with what hears its answer. `GoogleAPIController::makeRequest` authorises and
/// sends it.
class GoogleAPIRequest {
public:
    /// The answer's text, or why there is none; whether it is an answer; and the request that travelled with
    /// it, if any. Called once.
    using Callback = std::function<void(const std::string& text, bool success,
                                        std::shared_ptr<GoogleAPIRequest> followup)>;

    /// A GET, with no headers, fields or body.
    GoogleAPIRequest(std::string url, Callback callback)
        : url(std::move(url)), callback(std::move(callback)) {}

    /// Sends it as it stands, through the shared controller; `followup` comes back with the answer.
    void send(std::shared_ptr<GoogleAPIRequest> followup = nullptr) &&;

    /// What goes over the wire. A POST with fields sends them as a form and ignores `bodyData`.
    platform::HttpRequest toHttp(const WebApiSettings& settings) const;

    std::string url;
    platform::HttpMethod method = platform::HttpMethod::Get;
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> postFields;
    std::string bodyData;
    Callback callback;
    /// The answer holds a secret: the log gets none of it, and a failure passes on only the error's fields.
    bool answerIsSecret = false;
};

/// The answer of the token endpoint.
struct GoogleAuthToken {
    std::string access_token;
    std::string token_type;
    std::int32_t expires_in = 0;

    /// Nothing unless `json` is an object whose fields, where present, have the right kinds.
    static std::optional<GoogleAuthToken> CreateFromJSON(std::string_view json);
};

/// Percent-encodes everything but the unreserved characters of RFC 3986, so that a value stays one piece of
/// an address or a form.
std::string escapeUriData(std::string_view text);
