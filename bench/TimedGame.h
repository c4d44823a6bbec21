#pragma once

#include "app/Game.h"
#include "autoplay/Autoplayer.h"
#include "engine/render/OffscreenDisplay.h"
#include "platform/time/ManualClock.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The game on a simulated clock, in a data folder of a player who has started it before, drawn at 540x960.
class TimedGame {
public:
    TimedGame();

    /// Runs a sixtieth of a second, and draws it if it is one of the `drawnOneIn`.
    void frame();
    /// Runs frames until the boot has ended on the world map, completes the first-time tutorial, and lets the
    /// map settle.
    void boot();
    autoplay::Frame asFrame() {
        return [this] { frame(); };
    }

    /// Only every this many frames is drawn; none at 0.
    int drawnOneIn = 1;
    std::int64_t frames = 0;
    /// Of the last frame, in milliseconds.
    double stepTime = 0;
    double frameTime = 0;

    /// Filled while `measuring` is on.
    bool measuring = false;
    std::vector<double> stepTimes;
    std::vector<double> frameTimes;
    int drawCalls = 0;

private:
    static std::string startedBefore(const TemporaryFolder& folder, const platform::ManualClock& clock);

    TemporaryFolder data;
    platform::ManualClock clock;
    Game game;
    engine::OffscreenDisplay display;
};

/// Starts the level as the level screen does, and runs frames until its first member can hop. Throws when
/// it takes longer than a player would wait.
void startLevel(TimedGame& game, const std::string& id);

/// Plays runs of the level by the autoplayer for that many frames, starting it again whenever a run ends.
/// Calls `afterTurn`, if given, after each of the autoplayer's turns. Answers the runs won.
int playFor(TimedGame& game, const std::string& id, std::int64_t frameCount,
            const std::function<void()>& afterTurn = {});

/// What the kernel counts as this process's own memory, in MiB: the heap and every other private page,
/// but not the program's code and files that it has mapped.
double anonymousResidentMegabytes();
