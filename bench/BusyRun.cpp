#include "app/Game.h"
#include "autoplay/Autoplayer.h"
#include "bench/Benchmarks.h"
#include "core/boot/GameOverseer.h"
#include "engine/render/Atlas.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/Painter.h"
#include "platform/time/ManualClock.h"
#include "tests/support/StartedBefore.h"
#include "tests/support/TemporaryFolder.h"

#include <malloc.h>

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
constexpr double bootSeconds = 30;
constexpr double levelStartSeconds = 10;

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
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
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

/// The game on a simulated clock, every frame drawn at 540x960 and timed.
class TimedGame {
public:
    TimedGame()
        : game(GameOptions{.platform = {.dataFolder = startedBefore(data, clock), .clock = &clock},
                           .seed = 1}),
          // Before the first step, so that art sets find the atlas to rasterise into.
          display({540, 960}) {}

    void frame() {
        clock.advance(platform::TimeSpan::fromSeconds(engine::time::stepSeconds));
        const double step = millisecondsOf([this] { game.step(); });
        const double whole = step + millisecondsOf([this] { display.draw(); });
        if (measuring) {
            stepTimes.push_back(step);
            frameTimes.push_back(whole);
            drawCalls = std::max(drawCalls, display.stats().drawCalls);
        }
        ++frames;
    }

    void boot() {
        for (int left = static_cast<int>(bootSeconds * 60); !GameOverseer::bootDidFinish(); --left) {
            if (left == 0) {
                throw std::runtime_error("the game has not booted");
            }
            frame();
        }
        completeTheFirstTimeTutorial();
    }

    std::int64_t frames = 0;
    bool measuring = false;
    std::vector<double> stepTimes;
    std::vector<double> frameTimes;
    int drawCalls = 0;

private:
    /// The game plays as it does for a player who has been through the first start.
    static std::string startedBefore(const TemporaryFolder& folder, const platform::ManualClock& clock) {
        leaveWhatAFirstStartLeaves(folder.path(), clock.utcNow());
        return folder.path();
    }

    TemporaryFolder data;
    platform::ManualClock clock;
    Game game;
    engine::OffscreenDisplay display;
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
    const autoplay::Frame frame = [&game] { game.frame(); };
    const auto startRun = [&] {
        if (!autoplay::startLevel(std::string(busyLevel), frame, levelStartSeconds)) {
            throw std::runtime_error(fmt::format("the level {} has not started", busyLevel));
        }
    };
    startRun();

    const engine::Atlas& atlas = *engine::Atlas::current();
    const std::int64_t rasterisedBefore = atlas.rasterisedWhileDrawing();
    const HiddenLines hiddenLines;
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
            startRun();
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
