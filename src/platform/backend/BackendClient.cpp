/*
 * Carries requests to the backend over HTTP, one at a time, and hands each reply to its callback
 * in the order of sending. `send` queues a request, `transferNext` posts the first one that waits,
 * the HTTP callback stores the reply in the queue entry, and `poll` delivers what stands answered
 * at the front. Delivery also keeps the shared login and the flag that says whether the backend
 * answers. While that flag is down, `poll` sends small probes until one succeeds. `connect` must
 * come first, or requests fail without leaving.
 */
#include "platform/backend/BackendClient.h"

#include "engine/base/Log.h"
#include "platform/encoding/RandomBytes.h"
#include "platform/network/HttpClient.h"
#include "platform/network/Reachability.h"
#include "platform/time/Clock.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <stdexcept>

namespace platform {
namespace {

// The limit is 65536 bytes and counts the whole JSON body, with the id and the wrapping around the
// arguments.
constexpr std::size_t largestRequest = 64 * 1024;
constexpr TimeSpan requestTimeout = TimeSpan::fromSeconds(20);
constexpr TimeSpan probeTimeout = TimeSpan::fromSeconds(5);
/// How often a backend that stopped answering is asked whether it is back.
constexpr TimeSpan probeInterval = TimeSpan::fromSeconds(3);

/// How a request ended on its way, before its reply is read.
enum class Transport { Pending, Answered, Lost, NotSent };

/// What the HTTP client says of every request while the network is off.
constexpr std::string_view unreachableText = "The network is not reachable";

BackendReply connectionFailed(std::string message) {
    return BackendReply::failure(BackendErrorCode::ConnectionFailed, std::move(message));
}

/// The reply in an HTTP answer, and whether an answer came at all.
std::pair<BackendReply, Transport> readAnswer(const HttpResponse& response) {
    // An answer that is too large still proves that the backend is there, so it counts as answered
    // and does not mark the backend as unreachable.
    if (response.error == HttpError::TooLarge) {
        return {BackendReply::failure(BackendErrorCode::MalformedReply, "The answer is too large"),
                Transport::Answered};
    }
    // A server that is down is out of reach as surely as a network that is off, and is reported alike.
    if (response.error != HttpError::None || response.status == 0) {
        // Callers can recognise a lost connection by how the message starts. A text that already
        // starts so is kept, and any other goes in brackets: "timed out" becomes "The network is
        // not reachable (timed out)".
        return {connectionFailed(response.errorText.starts_with(unreachableText)
                                     ? response.errorText
                                     : fmt::format("{} ({})", unreachableText, response.errorText)),
                Transport::Lost};
    }
    const auto body = Json::parse(response.body);
    const auto malformed = [&] {
        return std::pair(
            BackendReply::failure(BackendErrorCode::MalformedReply,
                                  fmt::format("An answer of status {} cannot be read", response.status)),
            Transport::Answered);
    };
    if (!body) {
        return malformed();
    }
    // A success must hold an object under "result". A body of {"result": 5} is malformed, so
    // callbacks can look up members without checking the type first.
    if (response.succeeded()) {
        const Json& result = (*body)["result"];
        return result.asObject() ? std::pair(BackendReply{.result = result}, Transport::Answered)
                                 : malformed();
    }
    // Looking up members of a body that is no object gives null, so any JSON can be read here. A
    // refusal counts only with a status of at least 400 and a code that `backendErrorNamed` knows;
    // the rest is malformed.
    const Json& error = (*body)["error"];
    const auto code = backendErrorNamed(error["code"].stringOr());
    if (response.status < 400 || !code) {
        return malformed();
    }
    return {BackendReply::failure(*code, error["message"].stringOr()), Transport::Answered};
}

/// Lower-case, two digits a byte. Every request and ticket goes through it, so it formats nothing.
std::string hex(const unsigned char* bytes, std::size_t count) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text(count * 2, '0');
    // The high half of the byte comes first: 0x3f is written as "3f".
    for (std::size_t index = 0; index < count; ++index) {
        text[2 * index] = digits[bytes[index] >> 4];
        text[2 * index + 1] = digits[bytes[index] & 0xf];
    }
    return text;
}

/// One request between its sending and its callback. The HTTP callback fills it in, and finds it gone when
/// the client has been destroyed.
struct Pending {
    BackendRequest request;
    BackendClient::Callback callback;
    // Empty until the outcome is known. `transferNext` and `poll` both take a filled reply as the
    // sign that this request is finished.
    std::optional<BackendReply> reply;
    Transport transport = Transport::Pending;
    // The request really goes out, but its reply is replaced by a failure, so the service may have
    // carried it out.
    bool loseReply = false;
    /// Handed to HTTP, or to be sent once the requests before it have been answered.
    bool sent = false;
    /// The ticket that went with the request.
    std::string ticket;
};

struct Probe {
    bool finished = false;
    bool answered = false;
};

} // namespace

// What the client keeps between frames. The HTTP callbacks hold only weak pointers into it, so
// destroying it abandons everything under way.
struct BackendClient::State {
    State(HttpClient& http, const Reachability& reachability, const Clock& clock)
        : http(http), reachability(reachability), clock(clock) {}

    bool connected() const { return !url.empty(); }

    /// Sends the next request that waits, once the one before it has its answer. The service then handles
    /// requests in the order of sending, as their callbacks run: a reply read after another is never the
    /// older balance.
    void transferNext() {
        for (const std::shared_ptr<Pending>& next : pending) {
            // Requests answered but not yet delivered are passed over. The first one that is out
            // without a reply ends the walk, which keeps a single request under way.
            if (next->reply) {
                continue;
            }
            if (next->sent) {
                return;
            }
            next->sent = true;
            transfer(next);
            // A request too large to send would otherwise show its own error here. With this, a
            // simulated loss looks the same to the caller in either case.
            if (next->loseReply && next->transport == Transport::NotSent) {
                next->reply = connectionFailed("The reply was lost");
            }
            // A reply can be there already, as for a request that is too large. The walk then goes
            // on, or the requests behind it would wait for the next call.
            if (!next->reply) {
                return;
            }
        }
    }

    void transfer(const std::shared_ptr<Pending>& pending) {
        // The address ends in a slash, so the path is simply appended, as in "call/GetInventory".
        // It is read now and not when the request was queued.
        HttpRequest request{
            .url = url + "call/" + std::string(nameOf(pending->request.call)),
            .method = HttpMethod::Post,
            .headers = {{"Content-Type", "application/json"}},
            .body = Json::object({{"id", pending->request.id}, {"arguments", pending->request.arguments}})
                        .toText(),
            .timeout = requestTimeout};
        if (request.body.size() > largestRequest) {
            pending->reply =
                BackendReply::failure(BackendErrorCode::RequestTooLarge,
                                      fmt::format("A request may hold at most {} bytes", largestRequest));
            pending->transport = Transport::NotSent;
            return;
        }
        // Without a ticket, as before the first login, the header is left out.
        if (!pending->ticket.empty()) {
            request.headers.emplace_back("Authorization", "Bearer " + pending->ticket);
        }
        // The queue owns the entry and this callback only watches it. Holding it strongly would
        // keep the request and its callback alive after the client is gone.
        http.send(std::move(request), [weak = std::weak_ptr(pending)](const HttpResponse& response) {
            if (const auto pending = weak.lock()) {
                auto [reply, transport] = readAnswer(response);
                // The transport is the real one even when the reply is to be lost, so a simulated
                // loss does not make an answering backend look unreachable.
                pending->transport = transport;
                pending->reply =
                    pending->loseReply ? connectionFailed("The reply was lost") : std::move(reply);
            }
        });
    }

    /// Asks a backend that stopped answering whether it is back.
    void probeIfDue() {
        const TimeSpan now = clock.monotonic();
        // The result is taken here rather than in the HTTP callback. The next probe waits from
        // this moment: one finished at 10 s allows another at 13 s.
        if (probe && probe->finished) {
            answering = probe->answered;
            probe.reset();
            nextProbe = now + probeInterval;
        }
        // At most one probe is out at a time, and none while the backend answers, no address is
        // set or the device itself is offline.
        if (answering || probe || !connected() || !reachability.isReachable() || now < nextProbe) {
            return;
        }
        probe = std::make_shared<Probe>();
        http.send({.url = url + "time", .timeout = probeTimeout},
                  [weak = std::weak_ptr(probe)](const HttpResponse& response) {
                      if (const auto probe = weak.lock()) {
                          probe->answered = response.succeeded();
                          probe->finished = true;
                      }
                  });
    }

    // Needs a filled reply. Reachability and login are settled before the callback runs, so the
    // callback sees the new state and may send again.
    void deliver(Pending& pending, const std::function<void()>& onLoginExpired) {
        BackendReply& reply = *pending.reply;
        // A request that was never sent says nothing about the backend and leaves the flag alone.
        // A loss while the device is offline is not held against the backend either.
        if (pending.transport == Transport::Answered) {
            answering = true;
        } else if (pending.transport == Transport::Lost && reachability.isReachable()) {
            answering = false;
        }
        bool expired = false;
        // Only the ticket in use can expire the login. If a request went out with ticket A and the
        // player has since logged in with ticket B, a late `NotAuthenticated` for A leaves B in
        // place.
        if (reply.error && reply.error->code == BackendErrorCode::NotAuthenticated &&
            !pending.ticket.empty() && pending.ticket == ticket) {
            ticket.clear();
            player.clear();
            expired = true;
        }
        // The ticket is moved into the client and erased from the reply, so the callback never
        // gets to see it.
        if (!reply.error && isLogin(pending.request.call)) {
            ticket = reply.result["ticket"].stringOr();
            player = reply.result["playerId"].stringOr();
            reply.result.erase("ticket");
        }
        // A server function can refuse and still succeed as a call, so only an explicit true in
        // "AccountDeleted" ends the login. A missing member counts as false.
        if (!reply.error && pending.request.functionName() == "DeleteAccount" &&
            reply.result["functionResult"]["AccountDeleted"].boolOr(false)) {
            ticket.clear();
            player.clear();
        }
        if (pending.callback) {
            engine::log::exceptionsOf("a backend callback", [&] { pending.callback(reply); });
        }
        // Runs after the request's own callback. The flag was kept aside because the ticket is
        // cleared by now, and the callback may even have set off a new login.
        if (expired && onLoginExpired) {
            engine::log::exceptionsOf("the backend's expired login", [&] { onLoginExpired(); });
        }
    }

    // These three are borrowed and must outlive the client.
    HttpClient& http;
    const Reachability& reachability;
    const Clock& clock;
    std::string url;
    std::string ticket;
    std::string player;
    // Starts out true, so the backend counts as reachable until a request is lost.
    bool answering = true;
    std::shared_ptr<Probe> probe;
    TimeSpan nextProbe;
    std::deque<std::shared_ptr<Pending>> pending;
};

BackendClient::BackendClient(HttpClient& http, const Reachability& reachability, const Clock& clock)
    : state(std::make_unique<State>(http, reachability, clock)) {}

// Defined here because `State` is incomplete in the header, and its owner needs the full type to
// delete it.
BackendClient::~BackendClient() = default;

void BackendClient::connect(std::string url) {
    // Without the slash, the appended path would run into the last part of the address. An empty
    // address throws too, so a chosen backend can be replaced but not taken away.
    if (!url.ends_with('/')) {
        throw std::invalid_argument("a backend's address ends in a slash: " + url);
    }
    state->url = std::move(url);
    state->answering = true;
}

bool BackendClient::isReachable() const {
    return state->connected() && state->reachability.isReachable() && state->answering;
}

bool BackendClient::isLoggedIn() const {
    return !state->ticket.empty();
}

const std::string& BackendClient::playerId() const {
    return state->player;
}

// Asks nothing of the service. Requests already queued keep their own copy of the ticket.
void BackendClient::logOut() {
    state->ticket.clear();
    state->player.clear();
}

void BackendClient::send(BackendRequest request, Callback callback) {
    if (request.id.empty()) {
        request.id = newRequestId();
    }
    // The ticket is copied now. A request queued behind a login that is still under way therefore
    // goes out with the ticket held before that login.
    auto pending = std::make_shared<Pending>(
        Pending{.request = std::move(request), .callback = std::move(callback), .ticket = state->ticket});
    state->pending.push_back(pending);

    // The id is set by now, so a test sees the one that will be sent. A ready reply wins over a
    // loss, and both win over the check for an address.
    const Interference interference = interfere ? interfere(pending->request) : Interference{};
    if (interference.reply) {
        pending->reply = *interference.reply;
        // The reply only waits in the queue here. `poll` delivers it in its turn, so no callback
        // runs inside `send`.
        pending->transport = Transport::NotSent;
    } else if (interference.loss == Interference::Loss::Request) {
        pending->reply = connectionFailed("The request was lost");
        pending->transport = Transport::NotSent;
    } else if (!state->connected()) {
        pending->reply = connectionFailed("No backend has been chosen");
        pending->transport = Transport::NotSent;
    } else {
        pending->loseReply = interference.loss == Interference::Loss::Reply;
        state->transferNext();
    }
}

std::string BackendClient::newRequestId() {
    // Sixteen random bytes give an id of 32 hex digits.
    std::array<unsigned char, 16> bytes{};
    fillWithRandomBytes(bytes);
    return hex(bytes.data(), bytes.size());
}

void BackendClient::poll() {
    // Comes before the deliveries, so that callbacks of this frame already see what a finished
    // probe found.
    state->probeIfDue();
    // What callbacks send now waits for a later frame.
    for (std::size_t due = state->pending.size(); due > 0 && state->pending.front()->reply; --due) {
        // Taken off the queue before its callback runs, as the callback may add to the queue. With
        // the first and third of three requests answered, only the first is delivered; the third
        // waits for the second.
        const std::shared_ptr<Pending> next = std::move(state->pending.front());
        state->pending.pop_front();
        state->deliver(*next, onLoginExpired);
    }
    // Sends the next waiting request now that the one before it may have been answered since the
    // last frame.
    state->transferNext();
}

} // namespace platform
