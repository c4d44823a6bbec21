#include "bench/Benchmarks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace {

struct Benchmark {
    std::string_view name;
    Figures (*run)();
};

constexpr Benchmark benchmarks[] = {
    {"sprites", movingSprites},
    {"saving", saving},
    {"backend", backendReports},
    {"run", busyRun},
};

/// Prints the benchmark's figures, and answers whether all are within their limits.
bool report(const Benchmark& benchmark) {
    fmt::print("{}\n", benchmark.name);
    bool passed = true;
    for (const Figure& figure : benchmark.run()) {
        fmt::print("  {:<40} {:>8.4g} {:<4} {} {:<6g} {}\n", figure.name, figure.value, figure.unit,
                   figure.isFloor ? "at least" : "at most", figure.limit, figure.passes() ? "ok" : "MISSED");
        passed &= figure.passes();
    }
    return passed;
}

} // namespace

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

int main(int argc, char** argv) try {
    const std::string_view filter = argc > 1 ? argv[1] : "";
    bool anyRan = false;
    bool passed = true;
    for (const Benchmark& benchmark : benchmarks) {
        if (argc <= 2 && benchmark.name.find(filter) != std::string_view::npos) {
            anyRan = true;
            passed &= report(benchmark);
        }
    }
    if (!anyRan) {
        fmt::print(stderr, "usage: orvel-bench [part of a name]\n");
        for (const Benchmark& benchmark : benchmarks) {
            fmt::print(stderr, "  {}\n", benchmark.name);
        }
        return 2;
    }
    return passed ? 0 : 1;
} catch (const std::exception& problem) {
    fmt::print(stderr, "orvel-bench: {}\n", problem.what());
    return 1;
}
