/*
 * Reads a clip from a template and works out its length, with the events kept sorted by time for
 * the animator to walk through.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace engine {

void AnimationClip::describe(Type<AnimationClip>& type) {
    type.base<AnimationTrack>();
    type.field("loop", &AnimationClip::loop);
    type.field("duration", &AnimationClip::givenDuration);
    type.shorthand("events", &AnimationClip::setEvents);
    type.shorthand("Track", &AnimationClip::addTrack);
}

float AnimationClip::duration() const {
    if (givenDuration) {
        // A given length wins even when keys or events lie beyond it.
        return std::max(*givenDuration, 0.0f);
    }
    float seconds = 0;
    for (std::size_t index = 0; index < trackCount(); ++index) {
        seconds = std::max(seconds, track(index).endTime());
    }
    for (const ClipEvent& event : eventList) {
        // An event at the end has infinite time and must not stretch the clip.
        seconds = std::isinf(event.time) ? seconds : std::max(seconds, event.time);
    }
    return seconds;
}

void AnimationClip::setEvents(std::string_view text) {
    eventList.clear();
    for (const std::string_view piece : pieces(text, ";")) {
        const ClipEvent event = ClipEvent::parse(piece);
        // The upper bound keeps events of equal time in their written order.
        eventList.insert(std::ranges::upper_bound(eventList, event.time, {}, &ClipEvent::time), event);
    }
}

} // namespace engine
