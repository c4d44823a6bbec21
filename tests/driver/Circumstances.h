#pragma once

#include "app/CommandLine.h"
#include "platform/time/DateTime.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace play {

/// The world round the game, as the options and the script have set it up. It outlives a restart.
struct Circumstances {
    platform::DateTime utc{2027, 1, 4, 10};
    platform::TimeSpan monotonic;
    glm::ivec2 windowSize = defaultWindowSize;
    bool online = true;
    /// The disk of the data folder is full: nothing can be written there.
    bool diskFull = false;
    /// Whether the desktop has a program that opens addresses, such as a web browser.
    bool browser = true;
    /// How the ad service's desktop stand-in answers: loads that find no ad, and ads that fail to show.
    bool adNoFill = false;
    bool adShowFailure = false;
    /// The language that the device is set to, as a lower-case ISO 639 code.
    std::string deviceLanguage = "en";
    /// Starts from a truly empty data folder, where the age gate asks its questions.
    bool firstStart = false;
    /// Seeds everything random in place of the option `--seed`, so that one script can name its own.
    std::optional<std::uint64_t> seed;
    /// Runs as a development build, with the developer tools.
    bool development = false;

    std::string dataFolder;
    std::vector<std::string> extraContent;
    /// Takes the place of the game's own first scene; empty for none.
    std::string onlyScene;
    /// Added to the game once it has booted.
    std::vector<std::string> addedScenes;

    std::vector<std::string> allowedErrors;
    int restarts = 0;
    /// The next start finds the age gate answered and the first-time tutorial done, as the first process does
    /// in a new data folder. Set when the game is started again after it closed itself on the way home.
    bool restartsAsReturning = false;
    /// Starts after the game closed itself, since the world map was last in front.
    int restartsOnTheWayHome = 0;
    /// Seconds of frames in the foreground, over all the processes of the script.
    double playedSeconds = 0;
};

} // namespace play
