/*
 * Steps the game on a clock that moves only when a frame runs, while the real time of each step
 * and drawing is measured. The other functions here all advance the game through frame(), directly
 * or by handing asFrame() to the autoplayer, so the frame count serves as their common measure of
 * time. boot() comes before any level is started. The memory reading at the end stands apart and
 * asks the kernel.
 */
#include "bench/TimedGame.h"

#include "backend/PlayFabController.h"
#include "bench/Benchmarks.h"
#include "core/boot/GameOverseer.h"
#include "engine/base/Time.h"
#include "screens/map/YorvWorldPanel.h"
#include "tests/support/StartedBefore.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace {

// Simulated seconds: boot() turns them into 30 * 60 = 1800 frames, so a slow machine gets as many
// as a fast one.
constexpr double bootSeconds = 30;
constexpr double levelStartSeconds = 10;

} // namespace

// The folder and the clock are declared before the game, so they exist when startedBefore fills
// the folder, and they outlive the game that uses them.
TimedGame::TimedGame()
    : game(GameOptions{.platform = {.dataFolder = startedBefore(data, clock), .clock = &clock}, .seed = 1}),
      // Before the first step, so that art sets find the atlas to rasterise into.
      display({540, 960}) {}

void TimedGame::frame() {
    clock.advance(platform::TimeSpan::fromSeconds(engine::time::stepSeconds));
    stepTime = millisecondsOf([this] { game.step(); });
    // With drawnOneIn at 3, frames 0, 3 and 6 are drawn. The first test also keeps 0 from becoming
    // a divisor.
    const bool drawing = drawnOneIn > 0 && frames % drawnOneIn == 0;
    frameTime = stepTime + (drawing ? millisecondsOf([this] { display.draw(); }) : 0);
    if (measuring) {
        stepTimes.push_back(stepTime);
        frameTimes.push_back(frameTime);
        drawCalls = std::max(drawCalls, display.stats().drawCalls);
    }
    ++frames;
}

void TimedGame::boot() {
    for (int left = static_cast<int>(bootSeconds * 60); !GameOverseer::bootDidFinish(); --left) {
        if (left == 0) {
            throw std::runtime_error("the game has not booted");
        }
        frame();
    }
    completeTheFirstTimeTutorial();
    // The story that a first visit of the map tells is over for a player who has been here before.
    YorvWorldPanel::HardClearToMap();
    // Until the map and its bars have moved in, and the backend has logged in, as it has by the time a
    // player reaches for the shop.
    constexpr int settlingFrames = 60;
    // Runs at least 60 frames even if the login is already done, and at most 1800 while waiting
    // for it.
    for (int settling = 0; settling < settlingFrames || !PlayFabController::PlayfabIsVeryReady();
         ++settling) {
        if (settling == static_cast<int>(bootSeconds * 60)) {
            throw std::runtime_error("the game has not logged in to its backend");
        }
        frame();
    }
}

std::string TimedGame::startedBefore(const TemporaryFolder& folder, const platform::ManualClock& clock) {
    leaveWhatAFirstStartLeaves(folder.path(), clock.utcNow());
    return folder.path();
}

void startLevel(TimedGame& game, const std::string& id) {
    if (!autoplay::startLevel(id, game.asFrame(), levelStartSeconds)) {
        throw std::runtime_error(fmt::format("the level {} has not started", id));
    }
}

int playFor(TimedGame& game, const std::string& id, std::int64_t frameCount,
            const std::function<void()>& afterTurn) {
    using autoplay::Outcome;
    const std::int64_t end = game.frames + frameCount;
    int won = 0;
    while (game.frames < end) {
        // A run that is still playing or down is carried on, so a caller that has just started the
        // level does not start it twice.
        if (const Outcome now = autoplay::runOutcome(); now != Outcome::playing && now != Outcome::down) {
            startLevel(game, id);
        }
        autoplay::Autoplayer player(game.asFrame());
        Outcome outcome = autoplay::runOutcome();
        // The frame limit is checked between turns. A run that it cuts short is not counted as
        // won.
        for (; outcome != Outcome::won && outcome != Outcome::lost && outcome != Outcome::offer &&
               game.frames < end;
             outcome = autoplay::runOutcome()) {
            player.takeTurn();
            if (afterTurn) {
                afterTurn();
            }
        }
        won += outcome == Outcome::won ? 1 : 0;
    }
    return won;
}

double anonymousResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) {
            // The kernel gives the figure in units of 1024 bytes: a line with 20480 kB answers 20.
            // std::stod stops at the space before the unit.
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
        }
    }
    throw std::runtime_error("the kernel does not tell this process's anonymous memory");
}
