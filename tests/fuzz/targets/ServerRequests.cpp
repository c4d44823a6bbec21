// What the backend service reads of an HTTP request: the method, the path, the Authorization header and the
// body. The wire brings nothing else to it.
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"
#include "platform/backend/Json.h"
#include "platform/time/ManualClock.h"
#include "server/Service.h"
#include "server/content/ServiceContent.h"

namespace fuzz {
namespace {

/// Stands in an Authorization header for the ticket of the player whom the service has just logged in.
constexpr std::string_view ticketMark = "TICKET";

std::string withTicket(std::string_view header, const std::string& ticket) {
    std::string result(header);
    for (std::size_t at = 0; (at = result.find(ticketMark, at)) != std::string::npos; at += ticket.size()) {
        result.replace(at, ticketMark.size(), ticket);
    }
    return result;
}

/// One service for all inputs, over the game's content read once and a database in memory, which SQLite
/// reads and writes as it does a file, only without the disk.
struct FreshService {
    explicit FreshService(platform::ManualClock& clock)
        : service({.databaseFile = ":memory:",
                   .contentFolders = {sourcePath("content")},
                   .clock = &clock,
                   .seed = 7,
                   .signIn = {.passwordRounds = 1}}) {
        const server::ServiceReply login = service.handle(
            {.path = "/call/LoginWithDevice",
             .body = R"({"id": "login", "arguments": {"deviceId": "fuzz", "createAccount": true}})"});
        ticket = platform::Json::parse(login.body).value_or(platform::Json())["result"]["ticket"].stringOr();
        expect(!ticket.empty(), "the service logs a new device in");
        service.keepAsFresh();
    }

    server::Service service;
    /// Of the player whom the service has just logged in.
    std::string ticket;
};

} // namespace

// Each message is a request: "POST /call/GetInventory", then the Authorization header, then the body. Each
// input finds the service as it was just after a new device logged in.
void serverRequests(std::string_view input) {
    QuietLog log;
    static platform::ManualClock clock;
    // The service reads only the time of day, which starts where a new clock's does.
    clock.setUtc(platform::ManualClock().utcNow());
    static FreshService fresh(clock);
    fresh.service.startAfresh();
    server::Service& service = fresh.service;
    const std::string& ticket = fresh.ticket;

    for (std::string_view message : messagesOf(input)) {
        const std::string_view requestLine = takeLine(message);
        const std::string_view authorization = takeLine(message);
        const std::size_t blank = requestLine.find(' ');
        const server::ServiceReply reply = service.handle(
            {.method = std::string(requestLine.substr(0, blank)),
             .path = blank == std::string_view::npos ? "" : std::string(requestLine.substr(blank + 1)),
             .authorization = withTicket(authorization, ticket),
             .body = std::string(message)});
        // The client reads every answer, and an error is its own.
        expect(platform::Json::parse(reply.body).has_value(), "the service answers in JSON: " + reply.body);
        expect(reply.status >= 200 && reply.status < 600, "the service answers with a status");
        clock.advance(platform::TimeSpan::fromSeconds(1));
    }
    expect(log.errors.empty(), "a request of any shape is answered without a failure of the service: " +
                                   (log.errors.empty() ? std::string() : log.errors.front()));
}

} // namespace fuzz
