/*
 * Starts other programs with `posix_spawnp`, then waits for them, stops them or reads their
 * processor time. The constructor prepares the arguments, environment and streams. Afterwards
 * every wait goes through `reap`, which stores the exit code once, so `stop` after `wait` just
 * answers the stored code. `runToEnd` puts these together for commands that must succeed, keeping
 * their output in a temporary log.
 */
#include "bench/Child.h"

#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

/// This process's environment with `changes` laid over it.
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::map<std::string, std::string, std::less<>> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        variables[std::string(text.substr(0, text.find('=')))] = text;
    }
    for (const std::string& change : changes) {
        // Keyed by name, a change replaces the inherited entry instead of standing beside it, and
        // the last of two changes to one name wins.
        variables[change.substr(0, change.find('='))] = change;
    }
    std::vector<std::string> joined;
    joined.reserve(variables.size());
    for (auto& [name, entry] : variables) {
        joined.push_back(std::move(entry));
    }
    return joined;
}

// The pointers lead into `texts`, which must outlive them unchanged. The null at the end is how
// the spawn call finds the length.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Child::Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
             const std::string& outputFile) {
    std::vector<std::string> argumentCopy = arguments;
    std::vector<std::string> environmentCopy = environmentWith(environment);
    const std::vector<char*> argv = pointersTo(argumentCopy);
    const std::vector<char*> envp = pointersTo(environmentCopy);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFile != inheritedOutput) {
        const std::string output = outputFile.empty() ? "/dev/null" : outputFile;
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in the order they were added, so standard output must already be
        // redirected here for errors to follow it into the same file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error number. Throwing here skips the destructor, so `stop` never
    // signals a `pid` that was not set.
    if (failure != 0) {
        throw std::runtime_error(fmt::format("cannot start {}: {}", arguments.at(0), std::strerror(failure)));
    }
}

Child::~Child() {
    stop();
}

bool Child::isRunning() {
    return reap(WNOHANG) == 0;
}

// Answers 0 while the child runs and -1 once it has ended. With `WNOHANG` it returns at once, with
// 0 it blocks. A child ended by SIGTERM, signal 15, gets exit code 143.
int Child::reap(int options) {
    if (ended) {
        return -1;
    }
    int status = 0;
    const pid_t done = waitpid(pid, &status, options);
    if (done == 0) {
        return 0;
    }
    ended = true;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return -1;
}

int Child::stop() {
    // Once reaped, the process number may belong to another process, so no signal may be sent to
    // it.
    if (!ended) {
        kill(pid, SIGTERM);
        reap(0);
    }
    return exitCode;
}

int Child::wait(std::chrono::duration<double> limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (isRunning()) {
        // Throwing leaves the child running; it is the destructor of `Child` that then stops it.
        if (std::chrono::steady_clock::now() > end) {
            throw std::runtime_error(fmt::format("process {} has not ended in {:.0f} s", pid, limit.count()));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode;
}

double Child::processorSeconds() const {
    // Each thread's time on a processor, in nanoseconds, is the first field of its schedstat.
    double seconds = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid))) {
        std::ifstream file(thread.path() / "schedstat");
        // Stays 0 if the thread has gone before its file is opened, so that thread adds nothing.
        double nanoseconds = 0;
        file >> nanoseconds;
        seconds += nanoseconds / 1e9;
    }
    return seconds;
}

std::string builtProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void runToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
              std::chrono::duration<double> limit) {
    const TemporaryFolder folder;
    const std::string log = folder.path() / "output";
    Child child(arguments, environment, log);
    if (const int code = child.wait(limit); code != 0) {
        std::string output = folder.read("output");
        constexpr std::size_t tail = 2000;
        // Of 5000 characters the first 3000 are erased; output of 2000 or fewer is kept whole.
        output.erase(0, output.size() > tail ? output.size() - tail : 0);
        throw std::runtime_error(fmt::format("{} ended with {}:\n{}", arguments.at(0), code, output));
    }
}
