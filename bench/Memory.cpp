#include "bench/Benchmarks.h"
#include "bench/Levels.h"
#include "bench/Screens.h"
#include "bench/TimedGame.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"

#include <fmt/core.h>

namespace {

constexpr std::int64_t framesPerSecond = 60;
/// Each level is played this long on the first visit: long enough to meet its kinds of row and mover.
constexpr std::int64_t visitFrames = 15 * framesPerSecond;
constexpr std::int64_t hourFrames = 3600 * framesPerSecond;
/// The hour is spent in turns of play in one world and a wait on one screen.
constexpr std::int64_t playFrames = 90 * framesPerSecond;
constexpr std::int64_t idleFrames = 30 * framesPerSecond;
/// Every step runs over the hour, but only one frame in this many is drawn, which keeps the hour to a few
/// minutes while the drawing still runs tens of thousands of times.
constexpr int drawnOneIn = 3;

/// Runs that many frames, drawing one in `drawnOneIn`.
void idle(TimedGame& game, std::int64_t frameCount) {
    for (std::int64_t frame = 0; frame < frameCount; ++frame) {
        game.drawing = game.frames % drawnOneIn == 0;
        game.frame();
    }
    game.drawing = true;
}

void playThinly(TimedGame& game, const std::string& level, std::int64_t frameCount) {
    playFor(game, level, frameCount, [&game] { game.drawing = game.frames % drawnOneIn == 0; });
    game.drawing = true;
}

} // namespace

Figures memoryOverAnHour() {
    TimedGame game;
    game.boot();
    for (int screen = 0; screen < screenCount(); ++screen) {
        openScreen(game, screen);
    }
    const std::vector<World> worlds = campaignWorlds();
    for (const World& world : worlds) {
        for (const std::string& level : world.levels) {
            playFor(game, level, visitFrames);
        }
    }
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    idle(game, idleFrames);
    const double visited = anonymousResidentMegabytes();

    const std::int64_t end = game.frames + hourFrames;
    for (std::size_t turn = 0; game.frames < end; ++turn) {
        const World& world = worlds[turn % worlds.size()];
        playThinly(game, world.levels[(turn / worlds.size()) % world.levels.size()], playFrames);
        openScreen(game, static_cast<int>(turn % static_cast<std::size_t>(screenCount())));
        idle(game, idleFrames);
    }
    const double afterHour = anonymousResidentMegabytes();

    return {
        {"anonymous resident memory, every world and screen visited", visited, 160, "MiB"},
        {"anonymous resident memory, after an hour more", afterHour, 160, "MiB"},
        // Over the hour's 216,000 frames and some 2,000 hops, a leak of 20 bytes a frame or 2 kB a hop
        // crosses this. Pages of the allocator's caches come and go by a few MiB without any leak.
        {"anonymous resident memory growth over the hour", afterHour - visited, 4, "MiB"},
    };
}
