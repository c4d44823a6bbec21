#include "autoplay/Autoplayer.h"
#include "bench/Benchmarks.h"
#include "bench/TimedGame.h"
#include "engine/base/Allocator.h"
#include "engine/base/Log.h"
#include "engine/render/Atlas.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

using autoplay::Outcome;

/// Rafts on two rivers, roads, a railway with its train, a toad and a powerup.
constexpr std::string_view busyLevel = "desertlevel02";
constexpr int framesPerMinute = 3600;
constexpr int simulatedMinutes = 10;
/// Memory is compared from the end of this minute, once every kind of row, mover and effect has been seen.
/// Resident memory moves in whole pages and with the allocator's caches, so it may wobble by a few MiB, but
/// not by the 16 MiB of an atlas page that is never given back. The heap is exact: over the eight minutes
/// its limit is crossed by a leak of 40 bytes a frame, 1 kB a hop or 70 kB a run.
constexpr int settledMinute = 2;

/// The resident memory of this process, in MiB.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the heap holds for the program, in MiB.
double heapMegabytes() {
    return static_cast<double>(engine::allocator::bytesInUse()) / (1024.0 * 1024.0);
}

/// Log lines below the level that is printed. A hidden line that reaches the log has been formatted for
/// nothing.
class HiddenLines {
public:
    int count() const { return lines; }

private:
    int lines = 0;
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view) {
        lines += level == engine::log::Level::Info ? 1 : 0;
    }};
};

/// What the autoplayer has done over all its runs.
struct Play {
    int won = 0;
    int rowsClimbed = 0;
};

} // namespace

Figures busyRun() {
    TimedGame game;
    game.boot();
    const autoplay::Frame frame = game.asFrame();
    startLevel(game, std::string(busyLevel));

    const engine::Atlas& atlas = *engine::Atlas::current();
    const std::int64_t rasterisedBefore = atlas.rasterisedWhileDrawing();
    const HiddenLines hiddenLines;
    // Room for every frame's times at once: the lists, growing by doubling, would otherwise take
    // 0.9 MiB more of the heap between the second minute and the tenth, which the heap's figure would count.
    const auto measuredFrames = static_cast<std::size_t>(simulatedMinutes * framesPerMinute) + 600;
    game.stepTimes.reserve(measuredFrames);
    game.frameTimes.reserve(measuredFrames);
    game.measuring = true;

    Play play;
    double settledResident = 0;
    double settledHeap = 0;
    const std::int64_t end = game.frames + std::int64_t{simulatedMinutes} * framesPerMinute;
    const std::int64_t settled = game.frames + std::int64_t{settledMinute} * framesPerMinute;
    while (game.frames < end) {
        autoplay::Autoplayer player(frame);
        Outcome outcome = autoplay::runOutcome();
        for (; outcome != Outcome::won && outcome != Outcome::lost && outcome != Outcome::offer &&
               game.frames < end;
             outcome = autoplay::runOutcome()) {
            player.takeTurn();
            if (settledResident == 0 && game.frames >= settled) {
                settledResident = residentMegabytes();
                settledHeap = heapMegabytes();
            }
        }
        play.rowsClimbed += player.row();
        play.won += outcome == Outcome::won ? 1 : 0;
        if (game.frames < end) {
            startLevel(game, std::string(busyLevel));
        }
    }
    const double residentGrowth = residentMegabytes() - settledResident;
    const double heapGrowth = heapMegabytes() - settledHeap;
    game.measuring = false;

    return {
        {"frame at 540x960, p99", percentile(game.frameTimes, 0.99), 16.7, "ms"},
        {"frame at 540x960, median", percentile(game.frameTimes, 0.5), 16.7, "ms"},
        {"game step without drawing, p99", percentile(game.stepTimes, 0.99), 1, "ms"},
        {"draw calls, most in a frame", static_cast<double>(game.drawCalls), 30},
        {fmt::format("resident memory growth, minutes {} to {}", settledMinute, simulatedMinutes),
         residentGrowth, 8, "MiB"},
        {fmt::format("heap growth, minutes {} to {}", settledMinute, simulatedMinutes), heapGrowth, 1, "MiB"},
        {"art rasterised during play", static_cast<double>(atlas.rasterisedWhileDrawing() - rasterisedBefore),
         0},
        {"hidden log lines formatted during play", static_cast<double>(hiddenLines.count()), 0},
        // A run of this level takes the autoplayer about half a minute.
        {"runs won", static_cast<double>(play.won), 10, "", true},
        {"rows climbed", static_cast<double>(play.rowsClimbed), 600, "", true},
    };
}
