#include "bench/Benchmarks.h"
#include "bench/Child.h"
#include "bench/VirtualDisplay.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

// The game as a player starts it: the real program in a window of an X server, drawn by software GL.

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int width = 540;
constexpr int height = 960;
constexpr int starts = 7;
/// Longer than any start; the map has stopped moving in by then.
constexpr auto settleTime = 8s;
/// The samples of the screen that tell the map, on a grid of this many columns and rows.
constexpr int gridColumns = 27;
constexpr int gridRows = 48;
using Picture = std::array<std::uint32_t, gridColumns * gridRows>;

Picture sample(const VirtualDisplay& display) {
    Picture picture{};
    for (int row = 0; row < gridRows; ++row) {
        for (int column = 0; column < gridColumns; ++column) {
            picture[row * gridColumns + column] = display.pixel((2 * column + 1) * width / (2 * gridColumns),
                                                                (2 * row + 1) * height / (2 * gridRows));
        }
    }
    return picture;
}

int channelDistance(std::uint32_t one, std::uint32_t other) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        sum += std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF));
    }
    return sum;
}

/// The share of the samples in which two pictures look alike.
double likeness(const Picture& one, const Picture& other) {
    constexpr int alike = 24;
    int same = 0;
    for (std::size_t at = 0; at < one.size(); ++at) {
        same += channelDistance(one[at], other[at]) <= alike ? 1 : 0;
    }
    return static_cast<double>(same) / static_cast<double>(one.size());
}

/// A data folder of a player who has played once: past the age gate and the tutorial, a level begun and
/// left, and the game quit.
void playOnce(const TemporaryFolder& data) {
    const TemporaryFolder scriptFolder;
    scriptFolder.write("once.play",
                       "level desertlevel01\nwait 10\nrestart\nuntil panel UI/WorldSelectPanel\n");
    runToEnd({builtProgram("orvel-play"), "--data-dir", data.path(), scriptFolder.path() / "once.play"});
}

class Desktop {
public:
    Desktop() { playOnce(data); }

    /// Starts the game in a window filling the screen.
    Child start() const {
        return Child(
            {builtProgram("orvel"), "--data-dir", data.path(), "--size", fmt::format("{}x{}", width, height)},
            {display.variable(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"});
    }

    /// Starts the game, and answers the seconds until the screen first shows something other than the
    /// boot screen, as `bootScreen` shows it, or the empty window before it. The boot ends on the map in
    /// a single frame, so that is the first frame of the map, faded as it comes in.
    double timeToMap(const Picture& bootScreen) const {
        const Clock::time_point started = Clock::now();
        Child game = start();
        for (Picture shown = sample(display); isBlank(shown) || likeness(shown, bootScreen) > 0.5;
             shown = sample(display)) {
            if (!game.isRunning() || Clock::now() - started > settleTime) {
                throw std::runtime_error("the game has not shown the map");
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::chrono::duration<double>(Clock::now() - started).count();
    }

    /// The first picture that the game shows, and checks that it is not yet the map, which the game
    /// shows once it has settled.
    Picture bootScreen() const {
        const Clock::time_point started = Clock::now();
        const Child game = start();
        Picture shown = sample(display);
        for (; isBlank(shown); shown = sample(display)) {
            if (Clock::now() - started > settleTime) {
                throw std::runtime_error("the game has shown nothing");
            }
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(settleTime);
        if (likeness(sample(display), shown) > 0.5) {
            throw std::runtime_error("the game has stayed on its first picture");
        }
        return shown;
    }

    VirtualDisplay display{width, height};

private:
    static bool isBlank(const Picture& picture) {
        return std::ranges::all_of(picture, [](std::uint32_t colour) { return colour == 0; });
    }

    TemporaryFolder data;
};

} // namespace

Figures startToMap() {
    const Desktop desktop;
    const Picture bootScreen = desktop.bootScreen();
    std::vector<double> times;
    times.reserve(starts);
    for (int start = 0; start < starts; ++start) {
        times.push_back(desktop.timeToMap(bootScreen));
    }
    return {
        {fmt::format("start to the world map, median of {}", starts), percentile(times, 0.5), 0.8, "s"},
        {fmt::format("start to the world map, worst of {}", starts), percentile(times, 1), 0.8, "s"},
    };
}

namespace {

/// A field of /proc/PID/status in kB, such as "VmRSS", in MiB.
double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    throw std::runtime_error(fmt::format("/proc/{}/status has no {}", process, field));
}

} // namespace

Figures residentOnTheMap() {
    const Desktop desktop;
    Child game = desktop.start();
    std::this_thread::sleep_for(settleTime);
    if (!game.isRunning()) {
        throw std::runtime_error("the game ended on the map");
    }
    return {{"resident memory of orvel on the map", statusMegabytes(game.id(), "VmRSS"), 160, "MiB"},
            {"its anonymous part", statusMegabytes(game.id(), "RssAnon"), 120, "MiB"}};
}

Figures minimisedProcessor() {
    constexpr auto measured = 10s;
    const Desktop desktop;
    Child game = desktop.start();
    std::this_thread::sleep_for(settleTime);
    const auto shareOfACore = [&game](std::chrono::duration<double> span) {
        const double before = game.processorSeconds();
        std::this_thread::sleep_for(span);
        return 100 * (game.processorSeconds() - before) / span.count();
    };
    // A game that uses next to nothing while shown is not the one being measured.
    constexpr double leastWhileShown = 5;
    if (const double shown = shareOfACore(2s); shown < leastWhileShown) {
        throw std::runtime_error(fmt::format("the game used only {:.1f}% of a core while shown", shown));
    }
    runToEnd(
        {"sh", "-c",
         fmt::format("xdotool windowunmap --sync $(xdotool search --sync --pid {} --name Orvel | head -1)",
                     game.id())},
        {desktop.display.variable()});
    std::this_thread::sleep_for(1s);
    const double minimised = shareOfACore(measured);
    if (!game.isRunning()) {
        throw std::runtime_error("the game ended while minimised");
    }
    return {{"processor while minimised, share of a core", minimised, 1, "%"}};
}
