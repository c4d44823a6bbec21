#pragma once

#include "core/logging/ZDebug.h"
#include "devtools/webapi/GoogleAPIController.h"
#include "devtools/webapi/ThrowawayKeys.h"
#include "devtools/webapi/WebApiSettings.h"
#include "platform/encoding/Base64.h"
#include "support/ComponentTest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

/// The web services of the tools on a loopback port, over TLS with a throwaway authority.
///
/// The token endpoint checks the signed token against the service account's public key and answers with
/// `tokenAnswer`. Every other request is recorded and answered by its path's answer, or with 404; under
/// "/api/" it needs the access token given. "/stall" answers only when the test ends.
class FakeWebServices {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    /// What reached a path other than the token endpoint.
    struct Seen {
        std::string method;
        /// As sent, escapes and all.
        std::string target;
        std::string contentType;
        std::string body;
    };

    static constexpr const char* password = "correct horse";
    static constexpr const char* accessToken = "secret-access-token";

    explicit FakeWebServices(const TemporaryFolder& folder)
        : folder(folder),
          serverKey(throwaway::ecKey()),
          authorityKey(throwaway::ecKey()),
          authority(throwaway::certificate("Throwaway authority", authorityKey, nullptr, nullptr, true)),
          serverCertificate(throwaway::certificate("127.0.0.1", serverKey, authority, authorityKey, false)),
          server(serverCertificate.get(), serverKey.get()) {
        folder.write("authority.pem", throwaway::pem(authority));
        folder.write("account.p12", throwaway::keyStore(accountKey, password));
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        server.Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle);
        // A connection kept open would hold up the server's end by its keep-alive time.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~FakeWebServices() {
        testEnded = true;
        testEnded.notify_all();
        server.stop();
    }

    std::string url(std::string_view path) const {
        return "https://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    /// Every address and file filled in, for this server.
    WebApiSettings settings() const {
        return {.clientEmail = "tools@orvel.test",
                .scope = "sheets publishing",
                .keyStoreFile = folder.path() / "account.p12",
                .keyStorePassword = password,
                .tokenEndpoint = url("/token"),
                .spreadsheetHost = url("/api/sheets/"),
                .publishingHost = url("/api/publishing/"),
                .gamesConfigurationHost = url("/api/games/"),
                .publishedDocumentsUrl = url("/docs"),
                .connectionTestUrls = {url("/ping/first"), url("/ping/second")},
                .trustedAuthoritiesFile = folder.path() / "authority.pem",
                .timeoutSeconds = 5,
                .source = "the test's settings"};
    }

    void answer(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers.insert_or_assign(path, std::move(answer));
    }

    /// For the paths without an answer of their own.
    void answerOthersWith(Answer answer) {
        const std::scoped_lock lock(mutex);
        otherAnswer = std::move(answer);
    }

    void answerTokenWith(Answer answer) {
        const std::scoped_lock lock(mutex);
        tokenAnswer = std::move(answer);
    }

    std::vector<Seen> seen() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

    int tokenRequests() {
        const std::scoped_lock lock(mutex);
        return tokens;
    }

    /// The claims of the last signed token that passed every check; the checks that failed.
    std::string lastClaims() {
        const std::scoped_lock lock(mutex);
        return claims;
    }
    std::vector<std::string> assertionFaults() {
        const std::scoped_lock lock(mutex);
        return faults;
    }

    /// The service account's key, which only the key store holds.
    throwaway::Key accountKey = throwaway::rsaKey();

private:
    static std::optional<std::string> fromBase64Url(std::string text) {
        std::ranges::replace(text, '-', '+');
        std::ranges::replace(text, '_', '/');
        text.append((4 - text.size() % 4) % 4, '=');
        return platform::fromBase64(text);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/token") {
            return serveToken(request, response);
        }
        if (request.path == "/stall") {
            testEnded.wait(false);
            return;
        }
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (request.path.starts_with("/api/") &&
            request.get_header_value("Authorization") != std::string("Bearer ") + accessToken) {
            response.status = 401;
            return;
        }
        const auto found = answers.find(request.path);
        const Answer answer = found == answers.end() ? otherAnswer : found->second;
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    }

    void serveToken(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        ++tokens;
        checkAssertion(request);
        response.status = tokenAnswer.status;
        response.set_content(tokenAnswer.body, tokenAnswer.contentType);
    }

    void checkAssertion(const httplib::Request& request) {
        if (request.method != "POST" ||
            request.get_header_value("Content-Type") != "application/x-www-form-urlencoded" ||
            request.get_param_value("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer") {
            faults.emplace_back("not a token request: " + request.method + " " + request.body);
            return;
        }
        const std::string assertion = request.get_param_value("assertion");
        const std::size_t firstDot = assertion.find('.');
        const std::size_t secondDot = assertion.rfind('.');
        if (firstDot == std::string::npos || firstDot == secondDot) {
            faults.emplace_back("the assertion has not three parts");
            return;
        }
        const auto header = fromBase64Url(assertion.substr(0, firstDot));
        const auto payload = fromBase64Url(assertion.substr(firstDot + 1, secondDot - firstDot - 1));
        const auto signature = fromBase64Url(assertion.substr(secondDot + 1));
        if (header != "{ \"alg\":\"RS256\",\"typ\":\"JWT\"}") {
            faults.emplace_back("the header reads " + header.value_or("nothing"));
        } else if (!payload || !signature ||
                   !throwaway::verifies(accountKey, assertion.substr(0, secondDot), *signature)) {
            faults.emplace_back("the signature does not verify");
        } else {
            claims = *payload;
        }
    }

    const TemporaryFolder& folder;
    throwaway::Key serverKey;
    throwaway::Key authorityKey;
    throwaway::Certificate authority;
    throwaway::Certificate serverCertificate;

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    Answer otherAnswer{.status = 404, .body = "{}"};
    Answer tokenAnswer{.body = std::string(R"({"access_token":")") + accessToken +
                               R"(","token_type":"Bearer","expires_in":3600})"};
    std::vector<Seen> requests;
    int tokens = 0;
    std::string claims;
    std::vector<std::string> faults;

    std::atomic<bool> testEnded = false;
    httplib::SSLServer server;
    int port = 0;
    std::jthread thread;
};

/// What a callback heard.
struct Heard {
    std::string text;
    bool success = false;
};

/// The platform, an engine, and the fake services, whose settings the tools use. Answers come as they would
/// in the game: in a later frame.
class WebApiTest : public ComponentTest {
protected:
    WebApiTest() { useWebApiSettings(services.settings()); }

    ~WebApiTest() override { EXPECT_THAT(services.assertionFaults(), testing::IsEmpty()); }

    /// Runs frames until `done`, or fails after many.
    void runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 200 && !done(); ++frame) {
            testPlatform.finishRequests();
            stepFrames(1);
        }
        EXPECT_TRUE(done()) << "still waiting after 200 frames";
    }

    /// Runs frames until nothing is under way any more.
    void settle() {
        for (int frame = 0; frame < 20; ++frame) {
            testPlatform.finishRequests();
            stepFrames(1);
        }
    }

    /// A callback that keeps what it heard.
    GoogleAPIController::Answer into(std::vector<Heard>& heard) {
        return [&heard](const std::string& text, bool success) { heard.push_back({text, success}); };
    }

    void changeSettings(const std::function<void(WebApiSettings&)>& change) {
        WebApiSettings settings = webApiSettings();
        change(settings);
        useWebApiSettings(settings);
    }

    /// Every line the log has had, to look for secrets in.
    std::string wholeLog() {
        std::string all;
        for (const auto& lines : {logs.takeInfos(), logs.takeWarnings(), logs.takeErrors()}) {
            for (const std::string& line : lines) {
                all += line + "\n";
            }
        }
        return all;
    }

    TemporaryFolder keys;
    FakeWebServices services{keys};
};
