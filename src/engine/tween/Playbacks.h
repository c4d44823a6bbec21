#pragma once

#include "engine/tween/Playback.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// A playback that drives a value.
class ValuePlayback final : public Playback {
public:
    ValuePlayback(double seconds, std::function<Motion()> plan) : Playback(seconds), plan(std::move(plan)) {}

private:
    void begin() override;
    void show(double seconds, std::int64_t pass, bool withCallbacks) override;

    /// Runs `step`, and ends the tween if it throws, since it would do so again in every frame.
    template <class Step>
    void attempt(const Step& step);

    std::function<Motion()> plan;
    Motion motion;
};

/// A playback that drives others.
class SequencePlayback final : public Playback {
public:
    SequencePlayback() : Playback(0) {}

    void insert(double atSeconds, std::unique_ptr<Playback> part);
    double lastInsertion() const { return lastStart; }

private:
    struct Part {
        double start;
        std::unique_ptr<Playback> playback;
    };

    void show(double seconds, std::int64_t pass, bool withCallbacks) override;
    void prepareNextPass() override;
    void playTo(double moment);
    void jumpPartsTo(double moment);

    /// By start time, and among equals in the order they were put in.
    std::vector<Part> parts;
    double lastStart = 0;
    double shownMoment = 0;
};

/// Owns the playbacks that are not inside a sequence, and updates them in the order they were made.
class Playbacks {
public:
    Playback& add(std::unique_ptr<Playback> playback);
    /// Gives up `playback`; null when a sequence has it already.
    std::unique_ptr<Playback> release(Playback& playback);

    void update();

private:
    std::vector<std::unique_ptr<Playback>> all;
    /// The clocks at the last update, whose differences are exact where the frame's float deltas are not.
    double gameClock = 0;
    double realClock = 0;
};

} // namespace engine
