#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Calls the running components in each phase of a frame, in the order in which they started running.
class FrameCallbacks {
public:
    void join(Component& component);
    void leave(Component& component);
    /// Stops visiting components of this type in `phase`.
    void markUnused(Component& component, Phase phase);

    /// Gives newcomers their first frame, then calls everyone who uses `phase`.
    void run(Phase phase);

private:
    void runFirstFrames();
    void enlist(Component& component);
    void unlist(Component& component, std::size_t phase);
    void closeGaps(std::size_t phase);

    std::vector<Ref<Component>> newcomers;
    /// A component that leaves is replaced by null until the list is next walked.
    std::array<std::vector<Component*>, phaseCount> lists;
};

} // namespace engine
