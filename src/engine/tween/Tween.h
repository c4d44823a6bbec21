#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/tween/Ease.h"

namespace engine {

class Playback;

enum class Loop {
    Restart,
    /// Every second pass runs backwards. Going backwards, a sequence calls nothing.
    Yoyo,
    /// Each pass of a value goes on from where the last one ended.
    Incremental,
};

/// Refers to a running tween, timer or sequence; the functions in Tweens.h make them.
///
/// Nothing happens before the next tween update, so settings can be chained onto the call that made it.
/// Dropping the handle cancels nothing, and every operation on an empty or ended one does nothing.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(Playback& playback);

    /// Waits first; once, however many loops follow.
    Tween delay(double seconds) const;
    Tween ease(Ease ease) const;
    /// Plays `count` times in all; 0 is once, and anything below that is endless.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    /// Runs on real time, not on game time. Inside a sequence, the sequence's clock counts.
    Tween realTime(bool real = true) const;
    /// Reads the duration as units a second. Not for use inside a sequence.
    Tween speedBased() const;
    /// Ends silently once `owner` is destroyed, which makes it safe for the callbacks to use it.
    Tween ownedBy(const Tracked& owner) const;

    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    /// At the end of every pass, the last included.
    Tween onLoop(Action action) const;
    Tween onComplete(Action action) const;

    /// True until it has completed or been killed; a paused one is active.
    bool isActive() const;
    explicit operator bool() const { return isActive(); }
    /// Seconds played since the delay ended, over all loops.
    double elapsed() const;

    void pause() const;
    void resume() const;
    /// Ends it where it is. No callback runs after this.
    void kill() const;
    /// Jumps to the end values and runs the completion, but none of the callbacks in between.
    void complete() const;

protected:
    template <class Change>
    Tween changed(const Change& change) const;

    Ref<Playback> playback;

    friend class Sequence;
};

/// Tweens and calls laid out in time. A tween must have its delay and loops before it is put in.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence append(const Tween& tween) const;
    /// Starting together with what was last appended or inserted.
    Sequence join(const Tween& tween) const;
    Sequence insert(double atSeconds, const Tween& tween) const;

    Sequence interval(double seconds) const;
    /// After everything so far. An empty action is skipped.
    Sequence call(Action action) const;
    Sequence callAt(double atSeconds, Action action) const;
};

} // namespace engine
