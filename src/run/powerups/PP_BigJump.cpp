/*
 * Finds a landing tile ahead, shows the way to it while the pickup waits, and starts a BigJumpLeap
 * when it is picked up. Initialized sets up the preview: a marker on the landing tile and a trail
 * that flies the arc over and over. With no tile to be found, it waits until there is one and
 * tries again. During the leap the callbacks take the preview down in two steps, the trail at
 * take-off and the marker at touch-down.
 */
#include "run/powerups/PP_BigJump.h"

#include "engine/particles/Trail.h"
#include "engine/tween/Tweens.h"
#include "run/powerups/BigJumpLeap.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

namespace {

constexpr engine::Vec3 sampleOffset{-0.5f, 0, -2};
constexpr float previewSeconds = 1;
constexpr float secondsBetweenPreviews = 1.5f;

void show(engine::Object* object, bool visible) {
    if (object) {
        object->setActive(visible);
    }
}

} // namespace

void PP_BigJump::describe(engine::Type<PP_BigJump>& type) {
    type.base<PickablePowerup>();
    type.field("blocksAhead", &PP_BigJump::blocksAhead);
    type.field("squishPreJump", &PP_BigJump::squishPreJump);
    type.field("squishDuringJump", &PP_BigJump::squishDuringJump);
    type.field("squishLanding", &PP_BigJump::squishLanding);
    type.field("trajectoryEnd", &PP_BigJump::trajectoryEnd);
    type.field("trajectoryTrailSample", &PP_BigJump::trajectoryTrailSample);
}

// Without a landing tile there is no leap, and no cutscene is begun. The callbacks are wrapped in
// whileAlive because the leap can outlast this pickup.
void PP_BigJump::OnPickup() {
    TryGetCurrentTile();
    TerrainTile* landing = findLandingTile();
    if (!landing) {
        ZDebug::LogWarning("No safe tile found ahead. Placement of the powerup may be incorrect.");
        return;
    }
    BigJumpLeap::begin({.landing = landing,
                        .squishPreJump = squishPreJump,
                        .squishDuringJump = squishDuringJump,
                        .squishLanding = squishLanding,
                        .onTakeOff = whileAlive(&PP_BigJump::hideSample),
                        .onTouchDown = whileAlive(&PP_BigJump::hidePreview)});
}

void PP_BigJump::Initialized() {
    PickablePowerup::Initialized();
    PrepareTrajectoryAnimation();
}

void PP_BigJump::onDisable() {
    hidePreview();
}

void PP_BigJump::onDestroy() {
    // It has moved to the landing tile, and so would outlive the pickup.
    if (trajectoryEnd) {
        trajectoryEnd->destroy();
    }
    PickablePowerup::onDestroy();
}

TerrainTile* PP_BigJump::findLandingTile() const {
    return currentTile ? TerrainMachine::instance()->FindNextTileAhead(currentTile, blocksAhead, true, true)
                       : nullptr;
}

void PP_BigJump::PrepareTrajectoryAnimation() {
    // Initialized can run more than once, so the tweens of an earlier preview are killed before
    // new ones are made.
    hidePreview();
    if (TerrainTile* landing = findLandingTile()) {
        previewFlightTo(*landing);
        // Goes on checking after the preview has started, and hides the marker once the search
        // finds no tile any more.
        endPointLocationFixer =
            PLSR::DoWhen([this] { return !findLandingTile(); }, [this] { show(trajectoryEnd, false); })
                .ownedBy(*this);
    } else {
        // The rows ahead may not have been laid yet.
        retryTween = PLSR::DoWhen([this] { return findLandingTile() != nullptr; },
                                  [this] { PrepareTrajectoryAnimation(); })
                         .ownedBy(*this);
    }
}

void PP_BigJump::previewFlightTo(TerrainTile& landing) {
    if (!trajectoryEnd || !trajectoryTrailSample) {
        return;
    }
    trajectoryEnd->setParent(&landing.object(), engine::Keep::Local);
    trajectoryEnd->setLocalPosition(engine::Vec3(0));
    trajectoryEnd->setActive(true);

    engine::Trail& trail = *trajectoryTrailSample;
    // The trail lies under the marker, which now sits at the tile's origin, so flyArc ends on the
    // landing tile; the start is set in world space from the current tile.
    trail.object().setPosition(currentTile->object().position() + sampleOffset);
    trail.object().setActive(true);
    const engine::Tween flight =
        BigJumpLeap::flyArc(trail.object(), previewSeconds).ease(engine::Ease::OutSine).onComplete([&trail] {
            trail.setEmitting(false);
        });
    // One round takes 1 + 1.5 = 2.5 seconds; the trail stops emitting after the first second, so
    // the pause draws nothing.
    trajectoryTween = engine::tween::sequence()
                          .call([&trail] { trail.setEmitting(true); })
                          .append(flight)
                          .interval(secondsBetweenPreviews)
                          .loops(engine::Tween::endless)
                          .ownedBy(trail);
}

void PP_BigJump::hideSample() {
    if (trajectoryTrailSample) {
        trajectoryTrailSample->object().setActive(false);
    }
}

void PP_BigJump::hidePreview() {
    trajectoryTween.kill();
    retryTween.kill();
    endPointLocationFixer.kill();
    show(trajectoryEnd, false);
    hideSample();
}
