#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/animation/ClipEvent.h"
#include "engine/templates/Asset.h"

namespace engine {

/// A piece of animation: tracks that move objects, and events that call methods.
///
/// The clip is itself the track of the animator's own object, so that a simple one is a single element.
class AnimationClip : public Asset, public AnimationTrack {
public:
    static void describe(Type<AnimationClip>& type);

    /// Seconds: as given, or else up to the last key, frame or event.
    float duration() const;

    /// The clip's own track is the first.
    std::size_t trackCount() const { return otherTracks.size() + 1; }
    const AnimationTrack& track(std::size_t index) const {
        return index == 0 ? *this : otherTracks[index - 1];
    }

    /// In order of time.
    const std::vector<ClipEvent>& events() const { return eventList; }

    bool loop = false;

private:
    void addTrack(const AnimationTrack& track) { otherTracks.push_back(track); }
    void setEvents(std::string_view text);

    std::optional<float> givenDuration;
    std::vector<AnimationTrack> otherTracks;
    std::vector<ClipEvent> eventList;
};

} // namespace engine
