#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

/// A program that this one has started, ended with SIGTERM and waited for when it goes out of scope.
class Child {
public:
    /// An output file that stands for this process's own output.
    static constexpr std::string_view inheritedOutput = "-";

    /// Starts it from the search path, or from a path, with `environment` ("NAME=VALUE") laid over this
    /// process's own. Its output goes to `outputFile`, or nowhere. Throws `std::runtime_error` when it
    /// cannot start.
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
          const std::string& outputFile = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t id() const { return pid; }
    bool isRunning();
    /// Asks it to end, and waits for it; answers its exit code, or 128 and the signal that ended it.
    int stop();
    /// Waits until it ends by itself; throws `std::runtime_error` if it is still running after `limit`.
    int wait(std::chrono::duration<double> limit);
    /// The processor time it has used so far, its threads' included, in seconds.
    double processorSeconds() const;

private:
    int reap(int options);

    pid_t pid = 0;
    bool ended = false;
    int exitCode = 0;
};

/// The path of a program that was built beside this one.
std::string builtProgram(const std::string& name);

/// Runs a program to its end, and throws `std::runtime_error` when it fails, with the tail of its output.
void runToEnd(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
              std::chrono::duration<double> limit = std::chrono::minutes(5));
