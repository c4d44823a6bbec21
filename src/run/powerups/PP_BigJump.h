#pragma once

#include "engine/tween/Tween.h"
#include "run/powerups/PickablePowerup.h"

namespace engine {
class Trail;
}

/// A springboard that throws the character several rows ahead, and shows beforehand where to.
class PP_BigJump : public PickablePowerup {
public:
    static void describe(engine::Type<PP_BigJump>& type);

    void OnPickup() override;
    void Initialized() override;

private:
    void onDisable() override;
    void onDestroy() override;

    TerrainTile* findLandingTile() const;
    void PrepareTrajectoryAnimation();
    void previewFlightTo(TerrainTile& landing);
    void hideSample();
    void hidePreview();

    /// The search for a landing tile starts this many rows ahead.
    int blocksAhead = 7;
    engine::Vec2 squishPreJump{1.5f, 0.75f};
    engine::Vec2 squishDuringJump{0.75f, 1.5f};
    engine::Vec2 squishLanding{1.5f, 0.75f};
    /// The marker on the landing tile.
    engine::Ref<engine::Object> trajectoryEnd;
    /// Flies the arc again and again. It lies inside the marker.
    engine::Ref<engine::Trail> trajectoryTrailSample;

    engine::Tween trajectoryTween;
    engine::Tween retryTween;
    engine::Tween endPointLocationFixer;
};
