#include "autoplay/RunSight.h"
#include "bench/Benchmarks.h"
#include "bench/Levels.h"
#include "bench/TimedGame.h"

#include <fmt/core.h>

namespace {

/// Long enough for a level to show most of its kinds of row, short enough to try every level.
constexpr int scoutingFrames = 30 * 60;
constexpr int timedFrames = 60 * 60;
/// The rows that a 540x960 screen shows ahead of the figure.
constexpr int rowsInView = 12;

/// What moves on the screen now: movers on roads, rivers and rails, enemies and their shots.
int movingThings() {
    const std::optional<autoplay::Field> field = autoplay::readField(rowsInView);
    if (!field) {
        return 0;
    }
    int count = static_cast<int>(field->shots.size() + field->hunters.size());
    for (const autoplay::Lane& lane : field->lanes) {
        count += static_cast<int>(lane.movers.size());
        count += static_cast<int>(std::ranges::count_if(lane.cells, &autoplay::Cell::enemy));
    }
    return count;
}

/// How much moves on the screen over a stretch of autoplayed runs, on average.
double busyness(TimedGame& game, const std::string& level) {
    game.drawnOneIn = 0;
    startLevel(game, level);
    double seen = 0;
    int looks = 0;
    // About every tenth frame, since reading the field costs more than a step.
    constexpr int everyFrames = 10;
    std::int64_t lastLook = game.frames;
    playFor(game, level, scoutingFrames, [&] {
        if (game.frames - lastLook >= everyFrames) {
            lastLook = game.frames;
            seen += movingThings();
            ++looks;
        }
    });
    game.drawnOneIn = 1;
    return seen / looks;
}

} // namespace

Figures busiestLevels() {
    TimedGame game;
    game.boot();
    Figures figures;
    for (const World& world : campaignWorlds()) {
        std::string busiest;
        double most = -1;
        for (const std::string& level : world.levels) {
            if (const double moving = busyness(game, level); moving > most) {
                most = moving;
                busiest = level;
            }
        }
        startLevel(game, busiest);
        game.frameTimes.clear();
        game.measuring = true;
        playFor(game, busiest, timedFrames);
        game.measuring = false;
        figures.push_back({fmt::format("frame in {}, {:.0f} moving, p99", busiest, most),
                           percentile(game.frameTimes, 0.99), 16.7, "ms"});
    }
    return figures;
}
