#include "engine/tween/Tween.h"

#include "engine/base/Services.h"
#include "engine/tween/Timelines.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

SequenceTimeline* sequenceOf(const Ref<Timeline>& timeline) {
    return dynamic_cast<SequenceTimeline*>(timeline.get());
}

} // namespace

Tween::Tween(Timeline& timeline) : timeline(timeline) {}

template <class Change>
Tween Tween::changed(const Change& change) const {
    if (isActive()) {
        change(timeline->settings);
    }
    return *this;
}

Tween Tween::delay(double seconds) const {
    return changed([&](auto& settings) { settings.delay = std::max(seconds, 0.0); });
}

Tween Tween::ease(Ease ease) const {
    return changed([&](auto& settings) { settings.ease = ease; });
}

Tween Tween::loops(int count, Loop kind) const {
    return changed([&](auto& settings) {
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
    return timeline && timeline->isActive();
}

double Tween::elapsed() const {
    return timeline ? timeline->elapsed() : 0;
}

void Tween::pause() const {
    changed([](auto& settings) { settings.paused = true; });
}

void Tween::resume() const {
    changed([](auto& settings) { settings.paused = false; });
}

void Tween::kill() const {
    if (timeline) {
        timeline->kill();
    }
}

void Tween::complete() const {
    if (timeline) {
        timeline->complete();
    }
}

Sequence Sequence::append(const Tween& tween) const {
    const SequenceTimeline* sequence = sequenceOf(timeline);
    return sequence ? insert(sequence->passSeconds(), tween) : *this;
}

Sequence Sequence::join(const Tween& tween) const {
    const SequenceTimeline* sequence = sequenceOf(timeline);
    return sequence ? insert(sequence->lastInsertion(), tween) : *this;
}

Sequence Sequence::insert(double atSeconds, const Tween& tween) const {
    SequenceTimeline* sequence = sequenceOf(timeline);
    if (sequence && tween.timeline && tween.timeline != timeline) {
        if (std::unique_ptr<Timeline> part = service<Timelines>().release(*tween.timeline)) {
            sequence->insert(atSeconds, std::move(part));
        }
    }
    return *this;
}

Sequence Sequence::interval(double seconds) const {
    return append(tween::timer(seconds));
}

Sequence Sequence::call(Action action) const {
    return append(tween::after(0, std::move(action)));
}

Sequence Sequence::callAt(double atSeconds, Action action) const {
    return insert(atSeconds, tween::after(0, std::move(action)));
}

} // namespace engine
