// orvel-server: the backend over HTTP, for players who share a leaderboard.
#include "engine/base/Log.h"
#include "server/Service.h"
#include "server/content/ServiceContent.h"
#include "server/http/HttpServer.h"
#include "server/storage/Database.h"
#include "server/time/FileClock.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <pthread.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

/// The game's own content, where an installed or built program finds it.
std::string gameContent() {
    namespace fs = std::filesystem;
    // A program at /usr/bin/orvel-server gives /usr/share/orvel/content. The link names the
    // running executable, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orvel/content";
}

/// Each connection takes a file; the soft limit is often far below what may be had.
void openAsManyFilesAsAllowed() {
    rlimit files{};
    // A process may raise its soft limit up to the hard one without privileges. If either call
    // fails the old limit stays, and the server fits its number of connections to that.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace

// Reads the options, blocks the stop signals, starts the service and its HTTP server, and waits
// until a signal has stopped them. Gives 0 after such a stop and 1 when an exception ends the run.
int main(int argc, char** argv) {
    CLI::App program(
        "Serves Orvel's backend over HTTP. Put it behind a TLS proxy before binding it to anything "
        "but loopback.",
        "orvel-server");
    server::ServiceOptions options;
    int port = 8460;
    std::string host = "127.0.0.1";
    std::string clockFile;
    std::vector<std::string> content;
    std::uint64_t seed = 0;
    program.add_option("--db", options.databaseFile, "The database file; it is made when missing")
        ->required()
        ->type_name("FILE");
    program.add_option("--port", port, "The port, 8460 by default; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->type_name("N");
    program.add_option("--bind", host, "The address to listen on, 127.0.0.1 by default")
        ->type_name("ADDRESS");
    program.add_option("--clock-file", clockFile, "Read the time from this file, as orvel-play writes it")
        ->type_name("FILE");
    program.add_option("--content", content, "Lay this folder over the game's content; later ones win")
        ->type_name("DIR");
    const CLI::Option* seeded =
        program.add_option("--seed", seed, "Make player ids and daily seeds from this number")
            ->type_name("N");
    server::HttpLimits limits;
    // A reference into `options`, so the login options parsed below land there directly; parsing
    // has to come before `options` is moved into the service.
    server::LoginLimits& logins = options.signIn.logins;
    // The options count whole seconds, while the deadline is kept in milliseconds: 10000 becomes
    // 10 here and is turned back after parsing. Starting from `limits` keeps its defaults when an
    // option is not given.
    int requestSeconds = static_cast<int>(limits.requestDeadline.count() / 1000);
    int idleSeconds = static_cast<int>(limits.idleTimeout.count());
    program.add_option("--connections", limits.connections, "Connections open at once, 4096 by default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    program
        .add_option("--connections-per-address", limits.connectionsPerAddress,
                    "Connections open at once from one address, 64 by default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    program
        .add_option("--request-seconds", requestSeconds,
                    "A request must be whole this long after its connection opened or its previous reply "
                    "went, 10 by default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    program
        .add_option("--idle-seconds", idleSeconds,
                    "Close a connection that sends nothing for this long, 5 by default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    program
        .add_option("--free-logins-per-account", logins.freeAttemptsPerAccount,
                    "Password logins on one account that are not slowed until one succeeds, 5 by default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    program
        .add_option("--free-logins-per-address", logins.freeAttemptsPerAddress,
                    "Password logins from one address that are not slowed unless they succeed, 20 by "
                    "default")
        ->check(CLI::PositiveNumber)
        ->type_name("N");
    // The macro returns from `main` by itself on a bad argument or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(program, argc, argv);
    limits.requestDeadline = std::chrono::seconds(requestSeconds);
    limits.idleTimeout = std::chrono::seconds(idleSeconds);

    // Declared outside the `try` block so that it outlives the service, which gets a pointer to it
    // through `options.clock`.
    std::optional<server::FileClock> fileClock;
    if (!clockFile.empty()) {
        options.clock = &fileClock.emplace(clockFile);
    }
    options.contentFolders = {gameContent()};
    // The order matters: a file under Config/ comes from the last folder that has it, so the
    // game's own content goes first and the folders from the command line follow as given.
    options.contentFolders.insert(options.contentFolders.end(), content.begin(), content.end());
    // Asks whether the option was given, not what it holds, so `--seed 0` is a seed like any
    // other.
    if (seeded->count() > 0) {
        options.seed = seed;
    }

    // The signals that stop the server are taken by one thread that waits for them, never by a handler,
    // so that stopping may lock what it needs. Every thread started from here on inherits the mask.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    // `sigwait` needs these signals blocked in all threads; one thread without the mask could take
    // the signal and end the process on the spot.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    // Has to come before the HTTP server is made, which reads the soft limit once to settle how
    // many connections it accepts.
    openAsManyFilesAsAllowed();

    try {
        server::Service service(std::move(options));
        // Made after the service and so destroyed before it, since the server keeps a reference to
        // the service.
        server::HttpServer http(service, host, port, limits);
        fmt::print("orvel-server: listening on http://{}:{}/\n", host, http.port());
        // Output to a pipe is buffered in full; without the flush, a program that waits for this
        // line to learn the port might not see it.
        std::fflush(stdout);
        // Takes one signal and stops the server. SIGINT and SIGTERM stay blocked, so a second one
        // does not cut the stop short.
        std::thread([&http, stopping] {
            int signal = 0;
            sigwait(&stopping, &signal);
            http.stop();
        }).detach();
        // Holds `main` here, and with it the server and the service, until `stop` has run its
        // steps.
        http.listen();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvel-server: {}\n", failure.what());
        return 1;
    }
}
