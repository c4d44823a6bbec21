#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {
class VectorImage;
}
class TerrainTile;

/// Shows the blockers of the row ahead that the member in play stands in front of through the member's head
/// and hair, so that a hop that would bump is seen before it is tried. Each is the blocker's own picture,
/// already on its atlas page, drawn see-through just in front of the member.
class BlockerAheadGhost : public engine::Component {
public:
    static void describe(engine::Type<BlockerAheadGhost>& type);

private:
    void onLateFrame() override;
    void copyInFront(const engine::VectorImage& blocker, const engine::VectorImage& pose,
                     engine::VectorImage& ghost) const;

    /// The columns of the row ahead, from the member's, whose blockers the member can stand in front of.
    static constexpr std::array<int, 3> sides{0, -1, 1};
    /// One for each of `sides`, each shown while its blocker is behind the member.
    std::vector<engine::Ref<engine::VectorImage>> ghosts;
    float opacity = 0.5f;
    /// How much nearer than the member the pictures are drawn, in world units.
    float nearer = 0.05f;
};
