#pragma once

#include "driver/Holdings.h"
#include "platform/files/Files.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace play {

/// Writes down, frame by frame, how long the game has been played and which state it holds, so that a test
/// that kills the program at any moment can tell how much play the next start has lost. Each line is flushed
/// at once, since a killed process leaves no buffer behind.
///
///     start DIGEST REAL          the state that the data folder holds as the game is about to load it
///     booted REAL                the game has finished its boot
///     frame PLAYED DIGEST REAL   after a frame, or as the game quits
///     saved PLAYED DIGEST REAL   a copy of the save has just been written whole, with that state
///     pending OPERATION CODE AMOUNT CONTENTS
///                                after `start`: a backend call that the outbox holds, which the start sends
///                                again; the price of a purchase, the awards of a reward, the crystals
///                                and stars that a run report pays or the id of an exchange, "-" where
///                                there is none
///     sent FUNCTION CODE AMOUNT CONTENTS
///                                a server function has just been asked of the backend, which may carry it
///                                out before the game shows its result; the words after it as for `pending`
///     shown PLAYED REAL OUTBOX HOLDINGS
///                                after a frame whose holdings differ from the last shown: what the player
///                                has been shown as held, and the number of calls in the outbox
///     held PLAYED REAL AGREEMENT STAGE | HERE | THERE
///                                once a launch, after the boot: what the game and the backend hold, side by
///                                side, once the outbox has emptied and they agree ("agreed"), or agree on
///                                the wallet alone ("wallet"), or as they last stood ("apart"). STAGE is
///                                "tutorial" while the first-time tutorial, which starts over with nothing
///                                at each start, is under way, and else "played"
///
/// PLAYED counts the seconds of frames in the foreground since the first start of the script, REAL is the
/// machine's monotonic clock in seconds, and DIGEST stands for the whole state, or is "none" before the boot.
/// HOLDINGS, HERE and THERE are words as `shownHoldings` writes them.
class ProgressLog {
public:
    /// Logs nothing when `path` is empty. `playedSeconds` must outlive the log.
    ProgressLog(const std::string& path, const double& playedSeconds);

    /// The disk as the game should see it: the real one, which tells the log of each save. Null when the log
    /// is off.
    platform::Files* files() { return file ? &watchedDisk : nullptr; }

    /// Reads the copy that a start would load, as the game reads it, and logs each server function that the
    /// game's backend client is asked from then on, until the game is gone.
    void logStart();
    void logBoot();
    void logFrame();

    bool logsHoldings() const { return file != nullptr; }
    /// Asks the backend for the account, and logs `held` and returns true once both sides agree: on
    /// everything, or only on the wallet when `walletIsEnough`. Until the boot, and while the outbox holds a
    /// call, it waits.
    bool holdingsAgree(bool walletIsEnough);
    /// Logs `held` with the sides as they last stood, unless it was logged already.
    void logHoldingsApart();

private:
    void logSavedCopy(const std::string& path);
    void logPendingCalls();
    void logCall(std::string_view kind, std::string_view operation, const platform::Json& arguments);
    void logHoldings(const Holdings& both, std::string_view agreement);

    /// The backend's account and the game's, taken as the answer came in. It outlives the log, since the
    /// answer may come after it.
    struct Asking {
        bool asking = false;
        std::optional<Holdings> answer;
    };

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
    bool bootLogged = false;
    bool heldLogged = false;
    std::string lastShown;
    std::optional<Holdings> lastHoldings;
    std::shared_ptr<Asking> asking = std::make_shared<Asking>();
};

} // namespace play
