/*
 * Implements the handles through which tweens are set up and steered. Setters write to the
 * playback's settings through `changed`, which leaves an ended or missing one untouched and
 * returns the same handle for chaining. Putting a tween into a sequence takes its playback out of
 * the `Playbacks` service and gives it to the sequence, whose clock drives it from then on.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Services.h"
#include "engine/tween/Playbacks.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The cast gives null for a playback of another kind, and the callers then return their handle
// unchanged.
SequencePlayback* sequenceOf(const Ref<Playback>& playback) {
    return dynamic_cast<SequencePlayback*>(playback.get());
}

} // namespace

Tween::Tween(Playback& playback) : playback(playback) {}

template <class Change>
Tween Tween::changed(const Change& change) const {
    if (isActive()) {
        change(playback->settings);
    }
    return *this;
}

Tween Tween::delay(double seconds) const {
    // A negative delay would make `elapsed` run ahead of the clock, so it is held at 0.
    return changed([&](auto& settings) { settings.delay = std::max(seconds, 0.0); });
}

Tween Tween::ease(Ease ease) const {
    return changed([&](auto& settings) { settings.ease = ease; });
}

Tween Tween::loops(int count, Loop kind) const {
    return changed([&](auto& settings) {
        // No pass would ever count as the last in `finishPass` with 0 passes, so 0 becomes 1.
        settings.passes = count == 0 ? 1 : count;
        settings.loop = kind;
    });
}

Tween Tween::realTime(bool real) const {
    return changed([&](auto& settings) { settings.realTime = real; });
}

Tween Tween::speedBased() const {
    return changed([](auto& settings) { settings.speedBased = true; });
}

Tween Tween::ownedBy(const Tracked& owner) const {
    // Owners add up, and losing any one of them ends the tween.
    return changed([&](auto& settings) { settings.owners.emplace_back(owner); });
}

Tween Tween::onStart(Action action) const {
    return changed([&](auto& settings) { settings.onStart = std::move(action); });
}

Tween Tween::onUpdate(Action action) const {
    return changed([&](auto& settings) { settings.onUpdate = std::move(action); });
}

Tween Tween::onLoop(Action action) const {
    return changed([&](auto& settings) { settings.onLoop = std::move(action); });
}

Tween Tween::onComplete(Action action) const {
    return changed([&](auto& settings) { settings.onComplete = std::move(action); });
}

bool Tween::isActive() const {
    return playback && playback->isActive();
}

double Tween::elapsed() const {
    return playback ? playback->elapsed() : 0;
}

void Tween::pause() const {
    changed([](auto& settings) { settings.paused = true; });
}

void Tween::resume() const {
    changed([](auto& settings) { settings.paused = false; });
}

void Tween::kill() const {
    if (playback) {
        playback->kill();
    }
}

void Tween::complete() const {
    if (playback) {
        playback->complete();
    }
}

Sequence Sequence::append(const Tween& tween) const {
    const SequencePlayback* sequence = sequenceOf(playback);
    // The pass length reaches to the latest end, not to the end of the newest part: after parts
    // ending at 3 and 2, the next starts at 3.
    return sequence ? insert(sequence->passSeconds(), tween) : *this;
}

Sequence Sequence::join(const Tween& tween) const {
    const SequencePlayback* sequence = sequenceOf(playback);
    return sequence ? insert(sequence->lastInsertion(), tween) : *this;
}

Sequence Sequence::insert(double atSeconds, const Tween& tween) const {
    SequencePlayback* sequence = sequenceOf(playback);
    if (sequence && tween.playback && tween.playback != playback) {
        // A tween that already sits in a sequence is no longer listed, so nothing is released and
        // it stays where it is.
        if (std::unique_ptr<Playback> part = service<Playbacks>().release(*tween.playback)) {
            sequence->insert(atSeconds, std::move(part));
        }
    }
    return *this;
}

Sequence Sequence::interval(double seconds) const {
    return append(tween::timer(seconds));
}

Sequence Sequence::call(Action action) const {
    // The timer has no length, so whatever is appended next starts at the same moment as the call.
    return append(tween::after(0, std::move(action)));
}

Sequence Sequence::callAt(double atSeconds, Action action) const {
    return insert(atSeconds, tween::after(0, std::move(action)));
}

} // namespace engine
