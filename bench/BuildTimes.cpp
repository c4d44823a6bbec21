#include "bench/Benchmarks.h"
#include "bench/Child.h"
#include "support/SourceFolder.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

constexpr int cores = 8;
/// A source of the game that many others neither include nor follow: a change to it rebuilds one file.
constexpr std::string_view editedSource = "src/run/control/GameplayControl.cpp";

double secondsOf(const std::vector<std::string>& command) {
    // The compiler cache would make a clean build measure the cache.
    return millisecondsOf([&] { runToEnd(command, {"CCACHE_DISABLE=1"}, std::chrono::hours(1)); }) / 1000;
}

} // namespace

Figures buildTimes() {
    const TemporaryFolder folder;
    const std::string build = folder.path() / "build";
    // Held to the first cores, since the linker would otherwise spread over all of them.
    const std::vector<std::string> buildGame{"taskset",
                                             "--cpu-list",
                                             fmt::format("0-{}", cores - 1),
                                             "cmake",
                                             "--build",
                                             build,
                                             "--target",
                                             "orvel",
                                             "--",
                                             "-j",
                                             std::to_string(cores)};
    const double clean = secondsOf({"cmake", "-S", sourcePath("."), "-B", build, "-G", "Ninja",
                                    "-DCMAKE_CXX_COMPILER=clang++-19"}) +
                         secondsOf(buildGame);

    const std::filesystem::path edited = sourcePath(editedSource);
    std::filesystem::last_write_time(edited, std::filesystem::file_time_type::clock::now());
    const double rebuild = secondsOf(buildGame);

    return {
        {fmt::format("clean build of the game on {} cores", cores), clean / 60, 6, "min"},
        {"rebuild after editing one game source", rebuild, 10, "s"},
    };
}
