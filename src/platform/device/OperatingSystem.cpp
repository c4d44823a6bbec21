/*
 * Answers questions about a Linux desktop from environment variables, `/proc` and file access
 * checks, and starts other programs. Both `run` and `launch` prepare the child's standard streams
 * in a `SpawnActions`, then hand over to `spawn`. `run` blocks, collecting output in two
 * `CapturedStream`s until the child ends, while `launch` discards the output and leaves the
 * waiting to a detached thread. Failures to prepare or start a child pass through `require` and
 * surface as `std::system_error`.
 */
#include "platform/device/OperatingSystem.h"

#include "platform/files/FileDescriptor.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace platform {
namespace {

std::string variableOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// The `posix_spawn` family returns its error number instead of setting `errno`, so callers pass
// the result straight in. Zero means success.
void require(int errorNumber, const std::string& program) {
    if (errorNumber != 0) {
        throw std::system_error(errorNumber, std::generic_category(), "cannot run " + program);
    }
}

/// Holds what a child process writes. Unlike a pipe it never fills up, so nobody has to read meanwhile.
class CapturedStream {
public:
    int descriptor() const { return file.get(); }

    std::string contents() const {
        std::string bytes;
        std::array<char, 4096> block;
        ssize_t count = 0;
        // The child writes through a duplicate of this descriptor and so moves the shared file
        // offset to the end. `pread` takes its own offset, the count of bytes gathered so far, and
        // therefore starts at 0 regardless.
        while ((count = pread(file.get(), block.data(), block.size(), std::ssize(bytes))) > 0) {
            bytes.append(block.data(), count);
        }
        return bytes;
    }

private:
    // The close-on-exec flag keeps this descriptor itself out of children. The copies that `run`
    // makes with `dup2` don't carry the flag, so they survive as the child's output streams.
    FileDescriptor file{memfd_create("captured", MFD_CLOEXEC)};
};

struct SpawnActions {
    SpawnActions() { posix_spawn_file_actions_init(&list); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&list); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    posix_spawn_file_actions_t list;
};

// `arguments` must hold at least the program's name, which is looked up in PATH. The pointers
// borrow the strings' own buffers, so the strings must stay unchanged until the call returns. The
// list has to end in a null pointer, hence the one extra slot.
pid_t spawn(std::vector<std::string>& arguments, const SpawnActions& actions) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    pid_t child = 0;
    require(posix_spawnp(&child, pointers[0], &actions.list, nullptr, pointers.data(), environ),
            arguments[0]);
    return child;
}

// An interrupted wait passes 0 to `require`, which does nothing, and the loop tries again. An exit
// with code 3 gives 3; death by signal 9 gives 128 + 9 = 137, as in a shell.
int waitForExit(pid_t child, const std::string& program) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        require(errno == EINTR ? 0 : errno, program);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

bool OperatingSystem::hasPermission(Permission permission) const {
    // A desktop program may use its user's files without asking.
    return permission != Permission::Camera || access("/dev/video0", R_OK | W_OK) == 0;
}

void OperatingSystem::requestPermission(Permission) {
    throw std::runtime_error("this system has no permission dialog");
}

void OperatingSystem::openAppSettings() {
    throw std::runtime_error("this system has no settings page for an app");
}

int OperatingSystem::androidSdkLevel() const {
    throw std::runtime_error("this system is not Android");
}

bool OperatingSystem::isAppInstalled(std::string_view applicationId) const {
    // The user's own folder comes first, then the system's, joined by colons so that one loop
    // splits them all. A variable that is unset or empty takes its default.
    std::istringstream folders(variableOr("XDG_DATA_HOME", variableOr("HOME", "") + "/.local/share") + ':' +
                               variableOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string entry = folder + "/applications/" + std::string(applicationId) + ".desktop";
        if (access(entry.c_str(), F_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> OperatingSystem::commandLine() const {
    std::ifstream file("/proc/self/cmdline");
    std::vector<std::string> arguments;
    // The kernel ends each argument with a zero byte, so splitting there keeps blanks and empty
    // arguments intact.
    for (std::string argument; std::getline(file, argument, '\0');) {
        arguments.push_back(argument);
    }
    return arguments;
}

std::string OperatingSystem::programFolder() const {
    // The link names the running executable, so the result doesn't depend on the working folder or
    // on how the game was started.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// An empty list throws `std::out_of_range` from `at`. An empty `workingFolder` leaves the child in
// the game's current one.
ProgramResult OperatingSystem::run(std::vector<std::string> arguments, const std::string& workingFolder) {
    const std::string program = arguments.at(0);
    const CapturedStream output;
    const CapturedStream errors;
    SpawnActions actions;
    // With no input to read, a program that asks for some meets the end of the file instead of
    // waiting forever.
    require(posix_spawn_file_actions_addopen(&actions.list, STDIN_FILENO, "/dev/null", O_RDONLY, 0), program);
    require(posix_spawn_file_actions_adddup2(&actions.list, output.descriptor(), STDOUT_FILENO), program);
    require(posix_spawn_file_actions_adddup2(&actions.list, errors.descriptor(), STDERR_FILENO), program);
    if (!workingFolder.empty()) {
        require(posix_spawn_file_actions_addchdir_np(&actions.list, workingFolder.c_str()), program);
    }
    const int exitCode = waitForExit(spawn(arguments, actions), program);
    // The streams are read only after the wait, when the program has finished writing.
    return {exitCode, output.contents(), errors.contents()};
}

// The child is spawned while the lambda's capture is made, still on the calling thread, so a
// program that cannot start throws here and not inside the detached thread. The exit status is
// dropped.
void OperatingSystem::launch(std::vector<std::string> arguments) {
    const std::string program = arguments.at(0);
    SpawnActions actions;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        require(posix_spawn_file_actions_addopen(&actions.list, stream, "/dev/null",
                                                 stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0),
                program);
    }
    // Someone has to wait for the child, or it lingers as a zombie until the game ends.
    std::thread([child = spawn(arguments, actions)] {
        int status = 0;
        pid_t waited = 0;
        do {
            waited = waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
    }).detach();
}

} // namespace platform
