/*
 * Starts orvel-server as a child process, learns its port from the first line it prints, and ends
 * it with SIGKILL on request or at the end of scope. The constructor returns only after that line
 * has been read, so `port` and `url()` hold from then on. The object owns the process and so
 * cannot be copied.
 */
#pragma once

#include "platform/device/OperatingSystem.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

/// orvel-server on a free loopback port, or on `fixedPort`, until it is killed. `options` are passed on, such
/// as a clock file.
class RunningServer {
public:
    explicit RunningServer(const std::string& database, const std::vector<std::string>& options = {},
                           int fixedPort = 0) {
        int output[2];
        if (pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string program = platform::OperatingSystem().programFolder() + "/../bin/orvel-server";
        std::vector<std::string> words{program, "--db", database, "--port", std::to_string(fixedPort)};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        // The pointers lead into `words`, so `words` must stay unchanged from here until the
        // spawn.
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawn_file_actions_destroy(&actions);
        // With this copy of the write end left open, the read below would never see the end of the
        // pipe if the child died before printing a line.
        close(output[1]);
        // The first line names the address.
        std::string line;
        char letter = 0;
        while (read(output[0], &letter, 1) == 1 && letter != '\n') {
            line += letter;
        }
        close(output[0]);
        // Takes what follows the last colon, so a line ending in ":8123" gives 8123.
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }

    ~RunningServer() { kill(); }

    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    void kill() {
        // Resetting `pid` makes a second call do nothing, such as the destructor's after an
        // explicit kill. The wait returns once the child is gone.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

    int port = 0;

private:
    pid_t pid = -1;
};
