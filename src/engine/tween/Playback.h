#pragma once

#include "engine/tween/Tween.h"

#include <cstdint>

namespace engine {

/// What stands behind a `Tween`: a stretch of time that loops, eases and calls back. By itself, a plain
/// timer.
class Playback : public Tracked {
public:
    struct Settings {
        double delay = 0;
        Ease ease = Ease::Linear;
        int passes = 1; ///< Below 0 for endless.
        Loop loop = Loop::Restart;
        bool realTime = false;
        bool speedBased = false;
        bool paused = false;
        std::vector<Ref<const Tracked>> owners;
        Action onStart;
        Action onUpdate;
        Action onLoop;
        Action onComplete;
    };

    explicit Playback(double seconds) : duration(seconds > 0 ? seconds : 0) {}

    bool isActive() const { return !finished && !isCancelled(); }
    double elapsed() const { return std::max(clock - settings.delay, 0.0); }
    double passSeconds() const { return duration; }
    /// With the delay and all loops; infinite when endless.
    double totalSeconds() const;

    void advanceBy(double seconds) { advanceTo(clock + seconds); }
    void kill() { killed = true; }
    void complete();

    Settings settings;

protected:
    /// Runs once, when the delay is over.
    virtual void begin() {}
    /// Shows the moment `seconds` into pass number `pass`.
    virtual void show(double /*seconds*/, std::int64_t /*pass*/, bool /*withCallbacks*/) {}
    /// Runs between two passes.
    virtual void prepareNextPass() {}

    bool runsBackwards(std::int64_t pass) const { return settings.loop == Loop::Yoyo && pass % 2 == 1; }
    /// How far from the start to the end the moment lies, after easing.
    float amountAt(double seconds, std::int64_t pass) const;

    double duration;

private:
    friend class SequencePlayback;

    bool isCancelled() const;
    /// Plays forward to `seconds` after the start of the delay, with every callback on the way.
    void advanceTo(double seconds);
    void finishPass();
    void finish();
    /// Shows the moment `seconds` after the start of the delay, and calls nothing.
    void jumpTo(double seconds);
    void rewind();
    void beginOnce();
    void run(const Action& callback) const;

    Playback* parent = nullptr;
    double clock = 0;
    double passStart = 0;
    std::int64_t passesDone = 0;
    bool begun = false;
    bool finished = false;
    bool killed = false;
};

} // namespace engine
