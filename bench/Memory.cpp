#include "bench/Benchmarks.h"
#include "bench/Levels.h"
#include "bench/Screens.h"
#include "bench/TimedGame.h"
#include "screens/map/YorvWorldPanel.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>

namespace {

constexpr std::int64_t framesPerSecond = 60;
/// Each level is played this long on the first visit: long enough to meet its kinds of row and mover.
constexpr std::int64_t visitFrames = 10 * framesPerSecond;
constexpr std::int64_t hourFrames = 3600 * framesPerSecond;
/// The hour is spent in turns of play in one world, a round of the screens and a wait on the last.
constexpr std::int64_t playFrames = 90 * framesPerSecond;
constexpr std::int64_t idleFrames = 30 * framesPerSecond;
/// After the map is shown, until its bars take a tab again.
constexpr std::int64_t mapFrames = 90;
/// What the process may hold in private pages, after every world and screen and after the hour.
constexpr double mostAnonymousMegabytes = 120;
/// Every step of the hour runs, but only one frame in this many is drawn, which keeps the hour to a few
/// minutes while the drawing still runs tens of thousands of times.
constexpr int drawnOneIn = 6;

void idle(TimedGame& game, std::int64_t frameCount) {
    for (std::int64_t frame = 0; frame < frameCount; ++frame) {
        game.frame();
    }
}

/// Opens every screen in turn, from the map.
void visitEveryScreen(TimedGame& game) {
    YorvWorldPanel::HardClearToMap();
    idle(game, mapFrames);
    for (int screen = 0; screen < screenCount(); ++screen) {
        openScreen(game, screen);
    }
}

} // namespace

Figures memoryOverAnHour() {
    TimedGame game;
    game.boot();
    visitEveryScreen(game);
    const std::vector<World> worlds = campaignWorlds();
    for (const World& world : worlds) {
        for (const std::string& level : world.levels) {
            playFor(game, level, visitFrames);
        }
    }
    YorvWorldPanel::HardClearToMap();
    idle(game, idleFrames);
    const double visited = anonymousResidentMegabytes();
    // For working on the first figure: the hour takes most of the benchmark's time.
    if (std::getenv("ORVEL_BENCH_VISIT_ONLY")) {
        return {{"anonymous resident memory, every world and screen visited", visited, mostAnonymousMegabytes,
                 "MiB"}};
    }

    game.drawnOneIn = drawnOneIn;
    const std::int64_t end = game.frames + hourFrames;
    // The growth is read from the end of the first turn to the end of the last, at the same point of a turn:
    // the first turn has the atlas's shared page hold the screens' pictures beside a level's, and the page
    // keeps that size until it is next packed, which a reading on the map after the visit does not count.
    std::optional<double> afterFirstTurn;
    double afterLastTurn = 0;
    for (std::size_t turn = 0; game.frames < end; ++turn) {
        const World& world = worlds[turn % worlds.size()];
        playFor(game, world.levels[(turn / worlds.size()) % world.levels.size()], playFrames);
        visitEveryScreen(game);
        idle(game, idleFrames);
        afterLastTurn = anonymousResidentMegabytes();
        afterFirstTurn = afterFirstTurn.value_or(afterLastTurn);
    }
    // Both figures are read after the same wait on the map, every frame drawn: pictures are dropped after so
    // many drawn frames unused, and over the hour only one frame in six is drawn.
    YorvWorldPanel::HardClearToMap();
    game.drawnOneIn = 1;
    idle(game, idleFrames);
    const double afterHour = anonymousResidentMegabytes();

    return {
        {"anonymous resident memory, every world and screen visited", visited, mostAnonymousMegabytes, "MiB"},
        {"anonymous resident memory, after an hour more", afterHour, mostAnonymousMegabytes, "MiB"},
        // Over the hour's 216,000 frames and some 2,000 hops, a leak of 20 bytes a frame or 2 kB a hop
        // crosses this. Pages of the allocator's caches come and go by a few MiB without any leak.
        {"anonymous resident memory growth over the hour",
         afterLastTurn - afterFirstTurn.value_or(afterLastTurn), 4, "MiB"},
    };
}
