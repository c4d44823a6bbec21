// orvel-server: the backend over HTTP, for players who share a leaderboard.
#include "engine/base/Log.h"
#include "server/Service.h"
#include "server/content/ServiceContent.h"
#include "server/http/HttpServer.h"
#include "server/storage/Database.h"
#include "server/time/FileClock.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

/// The game's own content, where an installed or built program finds it.
std::string gameContent() {
    namespace fs = std::filesystem;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orvel/content";
}

server::HttpServer* running = nullptr;

void stopOnSignal(int) {
    if (running) {
        running->stop();
    }
}

} // namespace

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
    CLI11_PARSE(program, argc, argv);

    std::optional<server::FileClock> fileClock;
    if (!clockFile.empty()) {
        options.clock = &fileClock.emplace(clockFile);
    }
    options.contentFolders = {gameContent()};
    options.contentFolders.insert(options.contentFolders.end(), content.begin(), content.end());
    if (seeded->count() > 0) {
        options.seed = seed;
    }

    try {
        server::Service service(std::move(options));
        server::HttpServer http(service, host, port);
        fmt::print("orvel-server: listening on http://{}:{}/\n", host, http.port());
        std::fflush(stdout);
        running = &http;
        std::signal(SIGINT, stopOnSignal);
        std::signal(SIGTERM, stopOnSignal);
        http.listen();
        running = nullptr;
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "orvel-server: {}\n", failure.what());
        return 1;
    }
}
