/*
 * Measures the processor time of repeated saves of a storage filled with 2,000 strings, changing
 * one value before each save, and answers the median.
 */
#include "bench/Benchmarks.h"
#include "platform/Platform.h"
#include "state/saves/PersistentStorage.h"
#include "tests/support/TemporaryFolder.h"

#include <ctime>

namespace {

constexpr int keyCount = 2000;
// An odd count makes the median a real sample: percentile takes index ceil(0.5 * 41) - 1 = 20, the
// middle of 0 to 40.
constexpr int saveCount = 41;

/// Counts the kernel's work too, but not the time spent waiting for the disk.
double cpuMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

Figures saving() {
    const TemporaryFolder folder;
    const platform::Platform device({.dataFolder = folder.path()});
    auto storage = PersistentStorage::storageFromSaveFile();
    for (int index = 0; index < keyCount; ++index) {
        storage.setString(fmt::format("level_desertlevel{}", index),
                          fmt::format("unlocked,True,highscore,{},completed,False", index));
    }

    std::vector<double> samples;
    for (int round = 0; round < saveCount; ++round) {
        // Changed before the clock is read, so each save has something new to write but setting it
        // is not timed.
        storage.setInt("round", round);
        const double start = cpuMilliseconds();
        if (!storage.save()) {
            throw std::runtime_error("the save failed");
        }
        samples.push_back(cpuMilliseconds() - start);
    }
    return {{"CPU for a save of 2,000 keys, median", percentile(samples, 0.5), 3, "ms"}};
}
