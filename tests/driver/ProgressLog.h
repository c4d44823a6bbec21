#pragma once

#include "platform/files/Files.h"

#include <cstdio>
#include <memory>
#include <string>

namespace play {

/// Writes down, frame by frame, how long the game has been played and which state it holds, so that a test
/// that kills the program at any moment can tell how much play the next start has lost. Each line is flushed
/// at once, since a killed process leaves no buffer behind.
///
///     start DIGEST REAL          the state that the data folder holds as the game is about to load it
///     booted REAL                the game has finished its boot
///     frame PLAYED DIGEST REAL   after a frame, or as the game quits
///     saved PLAYED DIGEST REAL   a copy of the save has just been written whole, with that state
///
/// PLAYED counts the seconds of frames in the foreground since the first start of the script, REAL is the
/// machine's monotonic clock in seconds, and DIGEST stands for the whole state, or is "none" before the boot.
class ProgressLog {
public:
    /// Logs nothing when `path` is empty. `playedSeconds` must outlive the log.
    ProgressLog(const std::string& path, const double& playedSeconds);

    /// The disk as the game should see it: the real one, which tells the log of each save. Null when the log
    /// is off.
    platform::Files* files() { return file ? &watchedDisk : nullptr; }

    /// Reads the copy that a start would load, as the game reads it.
    void logStart();
    void logBoot();
    void logFrame();

private:
    void logSavedCopy(const std::string& path);

    /// Learns of every copy of the save as its rename puts it in place.
    struct WatchedDisk : platform::Files {
        explicit WatchedDisk(ProgressLog& log) : log(log) {}
        void rename(const std::string& from, const std::string& to) override;
        ProgressLog& log;
    };

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    const double& playedSeconds;
    WatchedDisk watchedDisk{*this};
};

} // namespace play
