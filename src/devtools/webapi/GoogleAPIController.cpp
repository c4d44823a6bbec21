#include "devtools/webapi/GoogleAPIController.h"

#include "core/logging/ZDebug.h"
#include "devtools/webapi/KeyStoreSigner.h"
#include "devtools/webapi/WebApiSettings.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/encoding/Base64.h"
#include "platform/network/HttpTransfer.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <fstream>

using platform::HttpError;
using platform::HttpResponse;

namespace {

using Json = nlohmann::json;

constexpr std::string_view header = "{ \"alg\":\"RS256\",\"typ\":\"JWT\"}";
constexpr std::int64_t tokenLifeSeconds = 3600;

struct Shared {
    engine::Ref<GoogleAPIController> instance;
};

/// A key store file holds the store's bytes, or those bytes in Base64 as a service account's key is often
/// handed out.
std::string keyStoreBytes(const WebApiSettings& settings) {
    const std::string path = settings.require("keyStoreFile", settings.keyStoreFile);
    std::ifstream stream(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.is_open() || stream.bad()) {
        throw SigningError("the key store " + path + " cannot be read");
    }
    // A PKCS#12 file starts with a DER sequence, which no Base64 text does.
    if (bytes.starts_with('\x30')) {
        return bytes;
    }
    std::string text = bytes;
    std::erase_if(text, [](char character) { return std::isspace(static_cast<unsigned char>(character)); });
    return GoogleAPIController::decodeBase64(text).value_or(bytes);
}

std::string claimsObject(const GoogleAPIController::Claims& claims) {
    std::string text = "{";
    for (const auto& [name, value] : claims) {
        text += (text.size() > 1 ? "," : "") + Json(name).dump() + ":";
        text += std::visit([](const auto& content) { return Json(content).dump(); }, value);
    }
    return text + "}";
}

/// What of a failed token answer may be shown: only its error fields, which an endpoint fills with reasons.
std::string shownOfSecret(const std::string& body) {
    const Json answer = Json::parse(body, nullptr, false);
    std::string shown;
    if (answer.is_object()) {
        for (const char* field : {"error", "error_description"}) {
            if (answer.contains(field) && answer[field].is_string()) {
                shown += (shown.empty() ? "" : ": ") + answer[field].get<std::string>();
            }
        }
    }
    return shown;
}

bool hasErrorKey(const std::string& body) {
    const Json answer = Json::parse(body, nullptr, false);
    return answer.is_object() && answer.contains("error");
}

/// The transfer's own words, or the status the server gave.
std::string errorTextOf(const HttpResponse& response) {
    return response.error == HttpError::None ? fmt::format("HTTP {}", response.status) : response.errorText;
}

} // namespace

void GoogleAPIController::describe(engine::Type<GoogleAPIController>& type) {
    type.field("blocking", &GoogleAPIController::blocking);
}

engine::Ref<GoogleAPIController> GoogleAPIController::Instance() {
    engine::Ref<GoogleAPIController>& shared = engine::service<Shared>().instance;
    if (shared) {
        return shared;
    }
    engine::Object* object = engine::scenes().findNamed("GoogleAPIController");
    object = object ? object : engine::scenes().findNamed("ConfigurationController");
    if (!object) {
        object = &engine::Object::create("GoogleAPIController");
        engine::scenes().keepAcrossLoads(*object);
    }
    GoogleAPIController* found = object->get<GoogleAPIController>();
    shared = found ? found : &object->add<GoogleAPIController>();
    return shared;
}

bool GoogleAPIController::ready() const {
    return token && !token->access_token.empty() && tokenExpiryTime > getUtcUnixTimestamp();
}

void GoogleAPIController::whenReady(Answer readyCall) {
    if (ready()) {
        readyCall("", true);
    } else {
        authenticate(nullptr, std::move(readyCall));
    }
}

void GoogleAPIController::authenticate(std::shared_ptr<GoogleAPIRequest> followupRequest,
                                       Answer doneCallback) {
    const auto refuse = [&](const std::string& reason) {
        tokenDidAnswer(reason, false, followupRequest, doneCallback);
    };
    try {
        const WebApiSettings& settings = webApiSettings();
        const std::string endpoint = settings.require("tokenEndpoint", settings.tokenEndpoint);
        const auto iat = static_cast<std::int64_t>(std::floor(getUtcUnixTimestamp()));
        const std::optional<std::string> assertion = createJWT({
            {"iss", settings.require("clientEmail", settings.clientEmail)},
            {"scope", settings.require("scope", settings.scope)},
            {"aud", endpoint},
            {"exp", iat + tokenLifeSeconds},
            {"iat", iat},
        });
        if (!assertion) {
            // Sending an unsigned token would only earn a refusal.
            return refuse("the token request cannot be signed");
        }
        GoogleAPIRequest request(endpoint,
                                 whileAlive([this, doneCallback](const std::string& text, bool success,
                                                                 std::shared_ptr<GoogleAPIRequest> followup) {
                                     ZDebug::Log("[GoogleAPIController] Got auth req back");
                                     tokenDidAnswer(text, success, followup, doneCallback);
                                 }));
        request.method = platform::HttpMethod::Post;
        request.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
        request.postFields = {{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"},
                              {"assertion", *assertion}};
        request.answerIsSecret = true;
        ZDebug::Log("[GoogleAPIController] Sending auth req");
        transmit(std::move(request), std::move(followupRequest));
    } catch (const WebApiSettingMissing& missing) {
        refuse(missing.what());
    }
}

void GoogleAPIController::tokenDidAnswer(const std::string& text, bool success,
                                         const std::shared_ptr<GoogleAPIRequest>& followup,
                                         const Answer& doneCallback) {
    std::string refusal = success ? "" : text.empty() ? "no answer" : text;
    std::optional<GoogleAuthToken> answered;
    if (success) {
        answered = GoogleAuthToken::CreateFromJSON(text);
        if (!answered) {
            refusal = "the token answer is not a token";
        } else if (answered->access_token.empty()) {
            refusal = "the token answer holds no access token";
        } else if (answered->expires_in <= tokenReserveSeconds) {
            // Such a token would never count as ready, and every request would ask for another.
            refusal = fmt::format("the token lasts {} seconds, no more than the {} kept in reserve",
                                  answered->expires_in, tokenReserveSeconds);
        }
    }
    if (!refusal.empty()) {
        ZDebug::LogError("[GoogleAPIController] Error authenticating: {}", refusal);
        if (doneCallback) {
            doneCallback(refusal, false);
        }
        if (followup && followup->callback) {
            followup->callback(refusal, false, nullptr);
        }
        return;
    }
    token = std::move(answered);
    tokenExpiryTime = getUtcUnixTimestamp() + token->expires_in - tokenReserveSeconds;
    if (doneCallback) {
        doneCallback("", true);
    }
    if (followup) {
        sendWithToken(std::move(*followup));
    }
}

void GoogleAPIController::makeRequest(GoogleAPIRequest request) {
    if (!ready()) {
        authenticate(std::make_shared<GoogleAPIRequest>(std::move(request)), nullptr);
    } else {
        sendWithToken(std::move(request));
    }
}

void GoogleAPIController::sendWithToken(GoogleAPIRequest request) {
    request.headers.insert_or_assign("Authorization", token->token_type + " " + token->access_token);
    transmit(std::move(request), nullptr);
}

std::optional<std::string> GoogleAPIController::createJWT(const Claims& claims) const {
    const std::string signingInput = encodeBase64(header) + "." + encodeBase64(claimsObject(claims));
    try {
        return signingInput + "." + RsaSign(signingInput);
    } catch (const std::runtime_error& failure) {
        ZDebug::LogError("[GoogleAPIController] Error: {}", failure.what());
        return std::nullopt;
    }
}

std::string GoogleAPIController::RsaSign(std::string_view data) const {
    const WebApiSettings& settings = webApiSettings();
    return encodeBase64(signWithKeyStore(keyStoreBytes(settings), settings.keyStorePassword, data));
}

std::string GoogleAPIController::encodeBase64(std::string_view bytes) {
    return toBase64Url(bytes);
}

std::optional<std::string> GoogleAPIController::decodeBase64(std::string_view text) {
    return platform::fromBase64(text);
}

double GoogleAPIController::getUtcUnixTimestamp() {
    return platform::clock().utcNow().unixSeconds();
}

void GoogleAPIController::transmit(GoogleAPIRequest request, std::shared_ptr<GoogleAPIRequest> followup) {
    if (!blocking) {
        start(makeRequestAsync(std::move(request), std::move(followup)));
        return;
    }
    const HttpResponse response =
        platform::reachability().isReachable()
            ? platform::transferOverNetwork(request.toHttp(webApiSettings()), std::stop_token())
            : HttpResponse::failure(HttpError::Unreachable, "The network is not reachable");
    answer(request, response, std::move(followup));
}

engine::Routine GoogleAPIController::makeRequestAsync(GoogleAPIRequest request,
                                                      std::shared_ptr<GoogleAPIRequest> followup) {
    const auto response = std::make_shared<std::optional<HttpResponse>>();
    platform::http().send(request.toHttp(webApiSettings()),
                          [response](const HttpResponse& answered) { *response = answered; });
    co_await engine::until([response] { return response->has_value(); });
    answer(request, **response, std::move(followup));
}

void GoogleAPIController::answer(const GoogleAPIRequest& request, const HttpResponse& response,
                                 std::shared_ptr<GoogleAPIRequest> followup) const {
    const std::string shown = request.answerIsSecret ? shownOfSecret(response.body) : response.body;
    std::string text = response.body;
    bool success = false;
    if (!response.succeeded()) {
        const std::string error = errorTextOf(response);
        ZDebug::LogError("[GoogleAPIController] Error: {}, Text: {}", error, shown);
        text = shown.empty() ? error : error + ": " + shown;
    } else if (hasErrorKey(response.body)) {
        ZDebug::LogError("[GoogleAPIController] Error: \n{}", shown);
        text = shown;
    } else {
        ZDebug::Log("[GoogleAPIController] Data: {}", request.answerIsSecret ? "" : response.body);
        success = true;
    }
    if (request.callback) {
        request.callback(text, success, std::move(followup));
    }
}
