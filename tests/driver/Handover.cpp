/*
 * Carries a script's state across an exec: `passOn` writes it as CBOR into a memory file, names
 * the descriptor in an environment variable and runs the same executable again, where `receive`
 * reads it back. The macros and the serializer describe the nested types to the JSON library.
 * `receive` clears the variable, so the state is taken once.
 */
#include "driver/Handover.h"

#include "platform/files/Files.h"

#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace nlohmann {

template <class Time>
    requires std::same_as<Time, platform::DateTime> || std::same_as<Time, platform::TimeSpan>
struct adl_serializer<Time> {
    // Times travel as whole tick counts, so nothing is lost to rounding or text.
    static void to_json(json& stored, Time time) { stored = time.ticks(); }
    static void from_json(const json& stored, Time& time) {
        time = Time::fromTicks(stored.get<std::int64_t>());
    }
};

} // namespace nlohmann

namespace glm {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ivec2, x, y)

} // namespace glm

namespace play {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScriptLine, file, number, text, depth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Script, waiting, readsStandardInput, standardInputLines)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Circumstances, utc, monotonic, windowSize, online, diskFull, adNoFill,
                                   adShowFailure, deviceLanguage, firstStart, dataFolder, extraContent,
                                   onlyScene, addedScenes, allowedErrors, restarts, restartsAsReturning,
                                   restartsOnTheWayHome, development, playedSeconds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Handover, script, circumstances)

namespace {

/// Holds the descriptor of a file in memory, which the new process inherits.
constexpr const char* variable = "ORVEL_PLAY_HANDOVER";

std::string pathOf(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

} // namespace

std::optional<Handover> Handover::receive() {
    const char* value = std::getenv(variable);
    if (!value) {
        return std::nullopt;
    }
    const int descriptor = std::stoi(value);
    // Opening by path starts at byte 0, while the inherited descriptor still stands at the end of
    // what was written.
    const std::string bytes = platform::Files().read(pathOf(descriptor)).value_or("");
    ::close(descriptor);
    ::unsetenv(variable);
    return nlohmann::json::from_cbor(bytes).get<Handover>();
}

void Handover::passOn(char* const* argv) const {
    std::string bytes;
    nlohmann::json::to_cbor(*this, bytes);
    // Without the close-on-exec flag the descriptor stays open across `execv`.
    const int descriptor = ::memfd_create("handover", 0);
    // A short write counts as failure, so a cut-off document is never passed on.
    if (descriptor >= 0 && ::write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes)) {
        ::setenv(variable, std::to_string(descriptor).c_str(), 1);
        ::execv("/proc/self/exe", argv);
    }
    throw std::system_error(errno, std::generic_category(), "cannot start the next process");
}

} // namespace play
