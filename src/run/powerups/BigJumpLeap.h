#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Trail;
}
class TerrainTile;

/// One scripted leap. Its object is the carrier that holds the character in the air, under the landing tile;
/// so the leap outlasts the pickup that began it, and is called off when the field is cleared.
class BigJumpLeap : public engine::Component {
public:
    struct Plan {
        engine::Ref<TerrainTile> landing;
        engine::Vec2 squishPreJump{1};
        engine::Vec2 squishDuringJump{1};
        engine::Vec2 squishLanding{1};
        engine::Action onTakeOff;
        engine::Action onTouchDown;
    };

    /// Holds the run in a cutscene until shortly after the landing.
    static void begin(Plan plan);

    /// Moves `flier` in an arc to its parent's origin.
    static engine::Tween flyArc(engine::Object& flier, float seconds);

private:
    void onLateFrame() override;
    void onDisable() override;

    void carryFigure();
    engine::Tween choreograph();
    void takeOff();
    void touchDown();
    void settle();
    void stopTrail();
    void playAtCarrier(std::string_view effect) const;

    Plan plan;
    engine::Ref<engine::Object> figure;
    engine::Ref<engine::Trail> cachedTrail;
    bool trailFollowing = false;
    engine::Tween script;
};
