#include "devtools/webapi/GoogleAPIRequest.h"

#include "devtools/webapi/GoogleAPIController.h"
#include "devtools/webapi/WebApiSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

using platform::HttpMethod;

namespace {

bool isUnreserved(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' ||
           character == '_' || character == '~';
}

std::string formOf(const std::map<std::string, std::string>& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += (form.empty() ? "" : "&") + escapeUriData(name) + "=" + escapeUriData(value);
    }
    return form;
}

} // namespace

void GoogleAPIRequest::send(std::shared_ptr<GoogleAPIRequest> followup) && {
    GoogleAPIController::Instance()->transmit(std::move(*this), std::move(followup));
}

platform::HttpRequest GoogleAPIRequest::toHttp(const WebApiSettings& settings) const {
    platform::HttpRequest request{
        .url = url,
        .method = method,
        .timeout = platform::TimeSpan::fromSeconds(settings.timeoutSeconds),
        .trustedAuthorities = settings.trustedAuthoritiesFile,
    };
    const bool sendsForm = method == HttpMethod::Post && !postFields.empty();
    if (sendsForm) {
        request.body = formOf(postFields);
        if (!headers.contains("Content-Type")) {
            request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        }
    } else if (method != HttpMethod::Get) {
        request.body = bodyData;
    }
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return request;
}

std::optional<GoogleAuthToken> GoogleAuthToken::CreateFromJSON(std::string_view json) {
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    GoogleAuthToken token;
    const auto text = [&](const char* name, std::string& member) {
        const auto found = answer.find(name);
        if (found != answer.end() && found->is_string()) {
            member = found->get<std::string>();
        }
        return found == answer.end() || found->is_string();
    };
    const auto seconds = answer.find("expires_in");
    const bool secondsFit = seconds == answer.end() || (seconds->is_number_integer() && *seconds >= 0 &&
                                                        *seconds <= std::numeric_limits<std::int32_t>::max());
    if (!text("access_token", token.access_token) || !text("token_type", token.token_type) || !secondsFit) {
        return std::nullopt;
    }
    token.expires_in = seconds == answer.end() ? 0 : seconds->get<std::int32_t>();
    return token;
}

std::string escapeUriData(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        if (isUnreserved(character)) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}
