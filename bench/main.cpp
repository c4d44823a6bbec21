/*
 * Runs the chosen benchmarks one by one and prints their figures against their limits. The program
 * plays two parts: the parent picks benchmarks from the table and starts itself again for each,
 * and the child runs that one and writes its figures to a file. The parent reads the file back,
 * prints it and folds the results into the exit code: 0 when all passed, 1 for a miss or an error,
 * 2 for wrong usage.
 */
#include "bench/Benchmarks.h"
#include "bench/Child.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

struct Benchmark {
    std::string_view name;
    Figures (*run)();
    /// Runs only when it is named, since it takes long or loads the whole machine.
    bool onRequest = false;
};

constexpr Benchmark benchmarks[] = {
    {"sprites", movingSprites},        {"saving", saving},
    {"backend", backendReports},       {"run", busyRun},
    {"worlds", busiestLevels},         {"screens", openingScreens},
    {"memory", memoryOverAnHour},      {"start", startToMap},
    {"minimised", minimisedProcessor}, {"resident", residentOnTheMap},
    {"build", buildTimes, true},
};

/// What a benchmark that runs alone hands back: one figure a line, its fields divided by tabs.
constexpr std::string_view aloneOption = "--alone";

void writeFigures(const Figures& figures, const std::string& file) {
    std::ofstream out(file);
    for (const Figure& figure : figures) {
        // readFigures depends on this order of fields. The name comes last, as the one field read
        // to the end of the line. The numbers are written with as many digits as they need to be
        // read back unchanged.
        out << fmt::format("{}\t{}\t{}\t{}\t{}\n", figure.value, figure.limit, figure.isFloor ? 1 : 0,
                           figure.unit, figure.name);
    }
}

Figures readFigures(const std::string& file) {
    Figures figures;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        Figure figure;
        std::string value;
        std::string limit;
        std::string isFloor;
        std::getline(fields, value, '\t');
        std::getline(fields, limit, '\t');
        std::getline(fields, isFloor, '\t');
        std::getline(fields, figure.unit, '\t');
        std::getline(fields, figure.name);
        // std::stod throws on a field that is not a number, which report() then prints as a miss.
        figure.value = std::stod(value);
        figure.limit = std::stod(limit);
        figure.isFloor = isFloor == "1";
        figures.push_back(figure);
    }
    return figures;
}

/// Each benchmark runs in a process of its own, so that none measures what another has left behind: memory
/// that the allocator keeps, caches that are warm, a display that is open.
Figures runAlone(const Benchmark& benchmark) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "figures";
    // These three arguments lead main() into its first branch. The folder must live until the
    // figures have been read, so the reading happens before this function returns.
    Child child({builtProgram("orvel-bench"), std::string(aloneOption), std::string(benchmark.name), file},
                {}, std::string(Child::inheritedOutput));
    if (const int code = child.wait(std::chrono::hours(2)); code != 0) {
        throw std::runtime_error(fmt::format("the benchmark {} failed with {}", benchmark.name, code));
    }
    return readFigures(file);
}

/// Prints the benchmark's figures, and answers whether all are within their limits.
bool report(const Benchmark& benchmark) {
    fmt::print("{}\n", benchmark.name);
    // The child writes to the same output, so the heading has to leave this process's buffer
    // before the child starts.
    std::fflush(stdout);
    bool passed = true;
    try {
        for (const Figure& figure : runAlone(benchmark)) {
            fmt::print("  {:<56} {:>8.4g} {:<4} {} {:<6g} {}\n", figure.name, figure.value, figure.unit,
                       figure.isFloor ? "at least" : "at most", figure.limit,
                       figure.passes() ? "ok" : "MISSED");
            // Once false it stays false, yet the remaining figures are still printed.
            passed &= figure.passes();
        }
    } catch (const std::exception& problem) {
        // A benchmark that throws, fails or runs out of time counts as missed, and the ones after
        // it still run.
        fmt::print("  {}: MISSED\n", problem.what());
        passed = false;
    }
    std::fflush(stdout);
    return passed;
}

int usage() {
    fmt::print(stderr, "usage: orvel-bench [NAME…]\n"
                       "  Runs the benchmarks whose names hold one of the NAMEs, or without one, all those\n"
                       "  not marked as on request. Each prints its figures with their limits.\n");
    for (const Benchmark& benchmark : benchmarks) {
        fmt::print(stderr, "  {}{}\n", benchmark.name, benchmark.onRequest ? " (on request)" : "");
    }
    return 2;
}

} // namespace

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The smallest sample that at least this share of the samples does not exceed: for 0.99 of 200
    // samples, ceil(198) - 1 = index 197. With no samples or a share of 0 the index wraps round
    // and at() throws. The samples come by value, so sorting leaves the caller's order alone.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

int main(int argc, char** argv) try {
    const std::vector<std::string_view> names(argv + 1, argv + argc);
    if (names.size() == 3 && names[0] == aloneOption) {
        // The child needs the exact name, unlike the parent's search by part of a name.
        const auto* benchmark = std::ranges::find(benchmarks, names[1], &Benchmark::name);
        if (benchmark == std::end(benchmarks)) {
            return usage();
        }
        writeFigures(benchmark->run(), std::string(names[2]));
        return 0;
    }

    const auto chosen = [&names](const Benchmark& benchmark) {
        // Without names the on-request ones are left out; a name that matches brings them in too.
        if (names.empty()) {
            return !benchmark.onRequest;
        }
        return std::ranges::any_of(names, [&](std::string_view name) {
            // Part of a name is enough: "in" chooses both saving and minimised. A benchmark that
            // several names match still runs once, in the table's order.
            return benchmark.name.find(name) != std::string_view::npos;
        });
    };
    bool anyRan = false;
    bool passed = true;
    for (const Benchmark& benchmark : benchmarks) {
        if (chosen(benchmark)) {
            anyRan = true;
            passed &= report(benchmark);
        }
    }
    // Nothing matched, which is also how an unknown option such as --help comes to print the
    // usage.
    if (!anyRan) {
        return usage();
    }
    return passed ? 0 : 1;
} catch (const std::exception& problem) {
    fmt::print(stderr, "orvel-bench: {}\n", problem.what());
    return 1;
}
