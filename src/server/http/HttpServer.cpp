/*
 * Runs libmicrohttpd on one polling thread, gathers each request's body in an `Exchange`, suspends
 * the connection and passes the request to a pool of workers. The worker stores the reply and
 * resumes the connection, or files it under `held` when the reply has a delay; the daemon then
 * calls `answer` again, which sends it. A watcher thread resumes held connections when they fall
 * due and cuts those past their deadline. `State::mutex` guards the open connections, the held
 * ones and the stop flags. Stopping goes in a fixed order: watcher, listening socket, workers,
 * held replies, daemon.
 */
#include "server/http/HttpServer.h"

#include "server/Service.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// Carries out jobs on a few threads, in the order they come.
class Workers {
public:
    explicit Workers(int count) {
        // A count of zero or less still gives one thread, or queued jobs would wait for ever.
        for (int index = 0; index < std::max(1, count); ++index) {
            threads.emplace_back([this] { work(); });
        }
    }
    // After an earlier `finish` this does nothing more, as no threads are left to join.
    ~Workers() { finish(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// False once `finish` has begun: then the job is not run.
    bool post(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex);
            // `finish` sets the flag under the same lock, so a job is either refused here or
            // queued while the threads still have to empty the queue.
            if (finishing) {
                return false;
            }
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
        return true;
    }

    /// Carries out what is queued, and ends the threads.
    void finish() {
        {
            const std::scoped_lock lock(mutex);
            finishing = true;
        }
        wake.notify_all();
        // Destroying a `jthread` joins it. The lock must be free by now, since the threads need it
        // to take the remaining jobs. A job must not call this, as a thread cannot join itself.
        threads.clear();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                // Once `finishing` is set this no longer blocks, so the loop runs through what is
                // left in the queue.
                wake.wait(lock, [this] { return finishing || !jobs.empty(); });
                // The wait ends with an empty queue only when finishing, so this is the one way
                // out of the thread.
                if (jobs.empty()) {
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Run without the lock, so that other threads can take jobs meanwhile. A job must not
            // throw: an exception that leaves a thread's function ends the process.
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool finishing = false;
    std::vector<std::jthread> threads;
};

/// One request, from its headers to its reply.
struct Exchange {
    ServiceRequest request;
    // Set when the body outgrows `Service::largestRequest`; what follows is dropped, and the
    // refusal goes out once the upload has ended.
    bool tooLarge = false;
    /// Its connection waits for a worker or a held reply.
    bool suspended = false;
    // Empty until a worker, or a failed `post`, fills it. That it is there tells `answer` that
    // this call is the one after the resume.
    std::optional<ServiceReply> reply;
};

/// One open connection, as the deadline sees it.
struct OpenConnection {
    // Stays -1 when the daemon does not give the descriptor; `watch` then has nothing to shut
    // down.
    int socket = -1;
    sockaddr_storage peer{};
    socklen_t peerLength = 0;
    /// When it opened, or when its last reply went out.
    Clock::time_point since;
    /// Its request has come whole and is being answered.
    bool answering = false;
    // Keeps `watch` from shutting the socket down again on each pass until the daemon has closed
    // it.
    bool cut = false;
};

// Both texts go in unescaped, so they must hold no quotes, backslashes or control characters.
// Doubled braces come out single: "A" and "b" give {"error":{"code":"A","message":"b"}}.
std::string errorBody(std::string_view code, std::string_view message) {
    return fmt::format(R"({{"error":{{"code":"{}","message":"{}"}}}})", code, message);
}

// The body is copied into the response, so `reply` may be a temporary, as it is in `refuse`.
// Returning `MHD_NO` makes the daemon drop the connection.
MHD_Result send(MHD_Connection* connection, const ServiceReply& reply, bool thenClose) {
    MHD_Response* response = MHD_create_response_from_buffer(
        reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) {
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    if (thenClose) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    // Queueing takes a reference of its own; this gives up ours, whether or not the queueing
    // worked.
    MHD_destroy_response(response);
    return queued;
}

// Closes the connection afterwards, because a refusal made on the headers alone leaves a body
// unread that could otherwise be taken for the next request.
MHD_Result refuse(MHD_Connection* connection, int status, std::string_view code, std::string_view message) {
    return send(connection, {.status = status, .body = errorBody(code, message)}, true);
}

// Gives an empty string for a null address or a family other than IPv4 and IPv6, since `text`
// starts out zeroed.
std::string textOf(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (!address) {
        return {};
    }
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof(text));
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof(text));
    }
    return text;
}

struct Lengths {
    std::vector<std::string> contentLengths;
    bool transferEncoding = false;
};

// The daemon calls this for each header, and `MHD_YES` asks for the next. Every Content-Length is
// kept, because a plain lookup would give one and hide a second that differs.
MHD_Result collectLength(void* into, MHD_ValueKind, const char* key, const char* value) {
    Lengths& lengths = *static_cast<Lengths*>(into);
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0) {
        std::string_view text = value ? value : "";
        // Padding is stripped so that " 12" and "12" count as the same length.
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        }
        lengths.contentLengths.emplace_back(text);
    } else if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        lengths.transferEncoding = true;
    }
    return MHD_YES;
}

/// Why a proxy in front might read the request's length otherwise than we do, if it might.
std::optional<std::string_view> ambiguousLength(MHD_Connection* connection) {
    Lengths lengths;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, &collectLength, &lengths);
    // With no Content-Length there is nothing to contradict, so a request with only a
    // Transfer-Encoding passes.
    if (lengths.contentLengths.empty()) {
        return std::nullopt;
    }
    if (lengths.transferEncoding) {
        return "A request may not have both a Content-Length and a Transfer-Encoding";
    }
    // Lengths are compared as text: "12" twice passes, while "12" with "012", "+5", "1,2" or an
    // empty value is refused.
    for (const std::string& length : lengths.contentLengths) {
        if (length.empty() || length != lengths.contentLengths.front() ||
            !std::all_of(length.begin(), length.end(),
                         [](char letter) { return letter >= '0' && letter <= '9'; })) {
            return "The request's Content-Length is not one number";
        }
    }
    return std::nullopt;
}

int openableConnections(int wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return wanted;
    }
    // The database, the log and the listening socket need a few of their own.
    constexpr rlim_t kept = 64;
    // With 4096 wanted, a soft limit of 1024 gives 960 and one of 64 or less gives 1. `rlim_t` is
    // unsigned, so the comparison has to come before the subtraction.
    return static_cast<int>(std::clamp<rlim_t>(files.rlim_cur > kept ? files.rlim_cur - kept : 1, 1,
                                               static_cast<rlim_t>(std::max(1, wanted))));
}

} // namespace

// What the daemon's callbacks, the workers and the watcher share. The daemon holds a raw pointer
// to it and passes it back as `self`, so it must keep its address and outlive the daemon.
struct HttpServer::State {
    State(Service& service, HttpLimits limits)
        : service(service),
          limits(limits),
          workers(limits.workers),
          passwordWorkers(limits.passwordWorkers) {}

    static MHD_Result answer(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* version, const char* upload, size_t* uploadSize, void** context);
    static void completed(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode);
    static void notify(void* self, MHD_Connection* connection, void** socketContext,
                       MHD_ConnectionNotificationCode code);

    void carryOut(MHD_Connection* connection, Exchange& exchange);
    // Lowers the count once for each suspension, whether `answer` or `completed` gets here first;
    // the flag turns a second call into nothing.
    void letGo(Exchange& exchange) {
        if (exchange.suspended) {
            exchange.suspended = false;
            --suspended;
        }
    }
    void watch();

    Service& service;
    HttpLimits limits;
    MHD_Daemon* daemon = nullptr;
    int port = -1;
    Workers workers;
    Workers passwordWorkers;
    /// Connections whose reply is being made or held back; they must all be let go before the daemon stops.
    std::atomic<int> suspended = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::unordered_map<MHD_Connection*, OpenConnection> open;
    /// Replies held back, by when they may go.
    std::multimap<Clock::time_point, MHD_Connection*> held;
    // Set as `stop` begins: it ends the watcher and keeps new replies from being held. `stopped`
    // is set at the very end and frees those who wait in `listen` or in another `stop`.
    bool stopping = false;
    bool stopped = false;
    std::condition_variable stoppedChanged;
    std::jthread watcher;
};

// The daemon calls this several times for one request: with the headers, when `*context` is still
// null; with each piece of the body; with no data at its end; and once more after the connection
// is resumed. `*context` carries the `Exchange` between the calls.
MHD_Result HttpServer::State::answer(void* self, MHD_Connection* connection, const char* url,
                                     const char* method, const char*, const char* upload, size_t* uploadSize,
                                     void** context) {
    State& state = *static_cast<State*>(self);
    auto* exchange = static_cast<Exchange*>(*context);
    if (!exchange) {
        // The headers have come.
        exchange = new Exchange;
        *context = exchange;
        const char* authorization =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
        const MHD_ConnectionInfo* client =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        exchange->request = {.method = method,
                             .path = url,
                             .authorization = authorization ? authorization : "",
                             .clientAddress = client ? textOf(client->client_addr) : ""};
        // The exchange is in `*context` already, so `completed` frees it after a refusal too.
        if (const auto ambiguous = ambiguousLength(connection)) {
            return refuse(connection, 400, "InvalidRequest", *ambiguous);
        }
        const char* length =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // The check above has shown that repeated lengths agree, so one lookup is enough.
        // `strtoull` gives its largest value on overflow, so an absurdly long number is refused as
        // well. A body sent without a length is measured as it arrives.
        if (length && std::strtoull(length, nullptr, 10) > Service::largestRequest) {
            return refuse(connection, 413, "RequestTooLarge", "The request is too large");
        }
        return MHD_YES;
    }
    if (*uploadSize > 0) {
        // Measured before appending, so the stored body never passes the limit. After one piece
        // has overshot, a later, smaller one might fit again; the flag keeps it from being joined
        // on with a gap before it.
        if (exchange->request.body.size() + *uploadSize > Service::largestRequest) {
            exchange->tooLarge = true;
        } else if (!exchange->tooLarge) {
            exchange->request.body.append(upload, *uploadSize);
        }
        *uploadSize = 0;
        return MHD_YES;
    }
    // The call after the resume. The connection stays open for another request, and `letGo` lowers
    // the count that `stop` waits on.
    if (exchange->reply) {
        state.letGo(*exchange);
        return send(connection, *exchange->reply, false);
    }
    if (exchange->tooLarge) {
        return refuse(connection, 413, "RequestTooLarge", "The request is too large");
    }

    // The request has come whole: its deadline no longer runs, and a worker answers it.
    {
        const std::scoped_lock lock(state.mutex);
        if (const auto found = state.open.find(connection); found != state.open.end()) {
            found->second.answering = true;
        }
    }
    // Must come before `post`: a quick worker could otherwise resume a connection that is not
    // suspended yet, and it would then stay suspended. Once posted, the exchange belongs to the
    // worker until the resume.
    MHD_suspend_connection(connection);
    exchange->suspended = true;
    ++state.suspended;
    Workers& pool = Service::hashesPassword(exchange->request) ? state.passwordWorkers : state.workers;
    // A refused job never runs, so the reply is made here and takes the usual way out, through a
    // resume and another call of `answer`.
    if (!pool.post([&state, connection, exchange] { state.carryOut(connection, *exchange); })) {
        exchange->reply =
            ServiceReply{.status = 503, .body = errorBody("ServiceUnavailable", "The service is stopping")};
        MHD_resume_connection(connection);
    }
    return MHD_YES;
}

// Runs on a worker while the connection is suspended, so the daemon leaves the exchange alone
// meanwhile.
void HttpServer::State::carryOut(MHD_Connection* connection, Exchange& exchange) {
    ServiceReply reply = service.handle(exchange.request);
    const auto delay = reply.delay;
    // Stored before the connection is held or resumed. From then on the daemon's thread may send
    // the reply and delete the exchange, so nothing below may touch it.
    exchange.reply = std::move(reply);
    if (delay > std::chrono::milliseconds::zero()) {
        {
            const std::scoped_lock lock(mutex);
            // Once `stopping` is set the watcher is ending, so the reply goes out without its
            // delay.
            if (!stopping) {
                held.emplace(Clock::now() + delay, connection);
                // The watcher may be asleep for up to 100 ms; a delay of 20 ms needs it to work
                // out its waking time anew.
                changed.notify_all();
                return;
            }
        }
    }
    MHD_resume_connection(connection);
}

void HttpServer::State::completed(void* self, MHD_Connection* connection, void** context,
                                  MHD_RequestTerminationCode) {
    State& state = *static_cast<State*>(self);
    // Null when the request ended before `answer` saw its headers.
    if (auto* exchange = static_cast<Exchange*>(*context)) {
        // A client that went away while its reply was on its way ends the request without it.
        state.letGo(*exchange);
        delete exchange;
        *context = nullptr;
    }
    const std::scoped_lock lock(state.mutex);
    if (const auto found = state.open.find(connection); found != state.open.end()) {
        // The connection may carry another request, whose deadline counts from here. Without the
        // new time, it would be measured from when the connection opened.
        found->second.answering = false;
        found->second.since = Clock::now();
    }
}

void HttpServer::State::notify(void* self, MHD_Connection* connection, void**,
                               MHD_ConnectionNotificationCode code) {
    State& state = *static_cast<State*>(self);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        OpenConnection opened{.since = Clock::now()};
        if (const MHD_ConnectionInfo* info =
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)) {
            opened.socket = info->connect_fd;
            // `getpeername` takes the size of the buffer here and puts the length of the address
            // in its place.
            opened.peerLength = sizeof(opened.peer);
            if (getpeername(opened.socket, reinterpret_cast<sockaddr*>(&opened.peer), &opened.peerLength) !=
                0) {
                opened.peerLength = 0;
            }
        }
        const std::scoped_lock lock(state.mutex);
        state.open[connection] = opened;
    } else {
        // `watch` holds this lock while it shuts sockets down, so the entry cannot vanish in the
        // middle of that, and the watcher finds no entry for a connection reported closed.
        const std::scoped_lock lock(state.mutex);
        state.open.erase(connection);
    }
}

// Each pass takes out the replies that are due and cuts late connections under the lock, then
// either resumes the due ones or sleeps.
void HttpServer::State::watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        const Clock::time_point now = Clock::now();
        std::vector<MHD_Connection*> due;
        // The map is sorted by time, so the first entry that is not due ends the search.
        while (!held.empty() && held.begin()->first <= now) {
            due.push_back(held.begin()->second);
            held.erase(held.begin());
        }
        for (auto& [connection, opened] : open) {
            // A request being answered has no deadline, however long its reply is held. With a
            // deadline of 10 s, a connection is cut on the first pass after more than 10 s, not at
            // exactly 10 s.
            if (opened.answering || opened.cut || now - opened.since <= limits.requestDeadline) {
                continue;
            }
            opened.cut = true;
            // The daemon closes a socket only after it has told us so; the address makes sure all the same.
            sockaddr_storage peer{};
            socklen_t peerLength = sizeof(peer);
            if (opened.socket >= 0 && opened.peerLength > 0 &&
                getpeername(opened.socket, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0 &&
                peerLength == opened.peerLength && std::memcmp(&peer, &opened.peer, peerLength) == 0) {
                // Its next read ends, and the daemon closes it.
                shutdown(opened.socket, SHUT_RDWR);
            }
        }
        if (!due.empty()) {
            // The daemon's callbacks take this same mutex, so it is not held while calling into
            // the daemon. The due connections have left `held` already, so `stop` cannot resume
            // them a second time.
            lock.unlock();
            for (MHD_Connection* connection : due) {
                MHD_resume_connection(connection);
            }
            lock.lock();
            // Time has passed and `stopping` may have been set without the lock, so both are
            // looked at again before sleeping.
            continue;
        }
        // Nothing signals that a deadline has passed, so the open connections are looked over at
        // least every 100 ms or so.
        Clock::time_point wakeAt = now + std::chrono::milliseconds(100);
        if (!held.empty()) {
            wakeAt = std::min(wakeAt, held.begin()->first);
        }
        changed.wait_until(lock, wakeAt);
    }
}

HttpServer::HttpServer(Service& service, const std::string& host, int port, HttpLimits limits)
    : state(std::make_unique<State>(service, limits)) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // Without `MHD_ALLOW_SUSPEND_RESUME` the daemon would not let `answer` suspend a connection.
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
    if (found->ai_family == AF_INET6) {
        flags |= MHD_USE_IPv6;
    }
    // The default reuse is SO_REUSEADDR alone, so that a port in use is an error. A request must name its
    // host and keep spaces out of its path and header names, as a proxy in front would read it.
    state->daemon = MHD_start_daemon(
        flags, static_cast<std::uint16_t>(port), nullptr, nullptr, &State::answer, state.get(),
        MHD_OPTION_SOCK_ADDR, found->ai_addr,                                                        //
        MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(openableConnections(limits.connections)), //
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(std::max(1, limits.connectionsPerAddress)),
        MHD_OPTION_CONNECTION_TIMEOUT,
        static_cast<unsigned>(std::max<std::int64_t>(1, limits.idleTimeout.count())),
        MHD_OPTION_NOTIFY_COMPLETED, &State::completed, state.get(),      //
        MHD_OPTION_NOTIFY_CONNECTION, &State::notify, state.get(),        //
        MHD_OPTION_LISTEN_BACKLOG_SIZE, static_cast<unsigned>(SOMAXCONN), //
        MHD_OPTION_STRICT_FOR_CLIENT, 1,                                  //
        MHD_OPTION_END);
    // The address is needed only while the daemon starts; freeing it before the check covers the
    // failure as well.
    freeaddrinfo(found);
    if (!state->daemon) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // With port 0 the system picks the port, and only the daemon can tell which.
    const MHD_DaemonInfo* bound = MHD_get_daemon_info(state->daemon, MHD_DAEMON_INFO_BIND_PORT);
    state->port = bound ? bound->port : port;
    // Started after the last throw. A constructor that throws skips `stop`, and the watcher's join
    // would then wait for ever on `stopping`.
    state->watcher = std::jthread([this] { state->watch(); });
}

HttpServer::~HttpServer() {
    stop();
}

int HttpServer::port() const {
    return state->port;
}

void HttpServer::listen() {
    std::unique_lock lock(state->mutex);
    state->stoppedChanged.wait(lock, [this] { return state->stopped; });
}

void HttpServer::stop() {
    {
        std::unique_lock lock(state->mutex);
        // Also the way out for a repeated call, such as the destructor's after an explicit `stop`:
        // `stopped` is already true, so the wait ends at once.
        if (state->stopping) {
            // Another thread is stopping it, and it must have stopped when this returns.
            state->stoppedChanged.wait(lock, [this] { return state->stopped; });
            return;
        }
        state->stopping = true;
    }
    state->changed.notify_all();
    // Assigning an empty thread joins the watcher, so from here on only this function resumes held
    // connections.
    state->watcher = {};
    // The daemon accepts no more connections but goes on serving the open ones. The listening
    // socket becomes ours to close.
    const MHD_socket listening = MHD_quiesce_daemon(state->daemon);
    // Every request that has come is answered; replies held back go at once.
    state->workers.finish();
    // With both pools ended no worker can add to `held`, so the list taken next is complete.
    state->passwordWorkers.finish();
    std::vector<MHD_Connection*> held;
    {
        const std::scoped_lock lock(state->mutex);
        for (const auto& [when, connection] : state->held) {
            held.push_back(connection);
        }
        state->held.clear();
    }
    for (MHD_Connection* connection : held) {
        MHD_resume_connection(connection);
    }
    // The daemon must hand every suspended connection its reply before it may stop.
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    // `suspended` falls as the daemon's thread calls `answer` or `completed` for each resumed
    // connection. The wait is bounded, so a connection that never gets there cannot block the stop
    // for good.
    while (state->suspended > 0 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Ending the connections calls `completed` and `notify`, which take the mutex, so it must not
    // be held here.
    MHD_stop_daemon(state->daemon);
    if (listening != MHD_INVALID_SOCKET) {
        close(listening);
    }
    const std::scoped_lock lock(state->mutex);
    state->stopped = true;
    state->stoppedChanged.notify_all();
}

} // namespace server
