/*
 * Carries the player's character through a timed leap to a landing tile. begin starts the
 * cutscene, makes a carrier object under that tile, puts the figure under the carrier and runs the
 * script from choreograph, which squashes, tilts and flies the carrier rather than the figure. The
 * script calls takeOff, touchDown and settle in turn, and settle hands the figure over to the tile
 * and frees input after a last delay. If the carrier is disabled earlier, onDisable undoes what is
 * still in force.
 */
#include "run/powerups/BigJumpLeap.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/tween/Tweens.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/CameraShaker.h"
#include "run/camera/CameraZoomer.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/run/YorvGameplayPanel.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

using engine::Ease;
using engine::Vec3;

namespace {

// Seconds from the pickup.
constexpr float takeOffTime = 0.2f;
constexpr float flightTime = 0.3f;
constexpr float touchDownTime = 0.9f;
constexpr float recoveryTime = 1.05f;
constexpr float settleTime = 1.25f;

// Counted from the end of the script, so the cutscene lasts about 1.25 + 0.2 = 1.45 seconds.
constexpr float secondsUntilInput = 0.2f;
constexpr float joltSeconds = 0.1f;
constexpr float flightZoom = 12;
constexpr float leanDegrees = 8;
constexpr Vec3 trailOffset{0, 0, -2};

} // namespace

void BigJumpLeap::begin(Plan plan) {
    GameplayControl::instance()->SetCutscene(true);
    PlayerCharacterControl& player = *PlayerCharacterControl::Instance();
    engine::Object& carrier = engine::Object::create("MovingCapsule");
    carrier.setPosition(player.position());
    carrier.setRotation(player.characterObject->rotation());
    carrier.setParent(&plan.landing->object());

    auto& leap = carrier.add<BigJumpLeap>();
    // plan is moved from here, so its landing tile has to be read above; choreograph reads the
    // squish values from leap.plan, so it has to run below.
    leap.plan = std::move(plan);
    leap.figure = player.characterObject;
    leap.carryFigure();
    player.ForcePlayAnimationAndUpdate(CharacterControl::AnimationName::forward);
    leap.script = leap.choreograph().ownedBy(leap);
}

engine::Tween BigJumpLeap::flyArc(engine::Object& flier, float seconds) {
    return engine::tween::moveAlong(flier, {{-1, 1, 0}, {0, 0, 0}}, seconds);
}

// Copies the figure's position in world space, so the carrier's lean and squash do not turn or
// stretch the offset.
void BigJumpLeap::onLateFrame() {
    if (trailFollowing && cachedTrail && figure) {
        cachedTrail->object().setPosition(figure->position() + trailOffset);
    }
}

void BigJumpLeap::onDisable() {
    // With a script still held, touchDown and settle may not have reset the zoom, the trail and
    // the cutscene, so they are reset here.
    if (script) {
        script.kill();
        stopTrail();
        CameraZoomer::ResetZoom(joltSeconds);
        if (GameplayControl* run = GameplayControl::instance()) {
            run->SetCutscene(false);
        }
    }
    // The figure would be destroyed with the carrier, so it goes to the carrier's own parent
    // first. After settle it is already under the landing tile, and the test leaves it there.
    if (figure && figure->parent() == &object()) {
        figure->setParent(object().parent());
    }
    object().destroy();
}

void BigJumpLeap::carryFigure() {
    if (figure) {
        figure->setParent(&object());
    }
}

engine::Tween BigJumpLeap::choreograph() {
    // Each lean is measured from this rotation and not from the last one: after -8 degrees,
    // lean(8) ends at +8 and lean(0) ends upright.
    const Vec3 upright = object().localRotation();
    const auto squish = [this](engine::Vec2 scale, float seconds, Ease ease = Ease::OutBack) {
        return engine::tween::scale(object(), {scale, 1}, seconds).ease(ease);
    };
    const auto lean = [this, upright](float degrees, float seconds) {
        return engine::tween::rotateLocal(object(), upright + Vec3(0, 0, degrees), seconds)
            .ease(Ease::OutBack);
    };
    const auto crouch = [] {
        SoundController::playSoundEventWithHaptic("pp_bigjump_1");
        PlayerCharacterControl::Instance()->StopAllAnimationBehaviors(true, 0.1f);
    };
    return engine::tween::sequence()
        .call(crouch)
        .insert(0, squish(plan.squishPreJump, takeOffTime, Ease::InBack))
        .insert(takeOffTime, squish(plan.squishDuringJump, flightTime - takeOffTime))
        .callAt(takeOffTime, [this] { takeOff(); })
        // The hop onto the pickup has ended meanwhile, and put the figure back on its tile.
        .callAt(flightTime, [this] { carryFigure(); })
        .insert(flightTime, flyArc(object(), touchDownTime - flightTime).ease(Ease::InOutSine))
        .insert(flightTime, squish(engine::Vec2(1.2f), 0.15f))
        .insert(flightTime, lean(-leanDegrees, 0.15f))
        .callAt(touchDownTime, [this] { touchDown(); })
        .insert(touchDownTime, squish(plan.squishLanding, 0.1f))
        .insert(touchDownTime, lean(leanDegrees, recoveryTime - touchDownTime))
        .insert(recoveryTime, squish(engine::Vec2(1), settleTime - recoveryTime))
        .insert(recoveryTime, lean(0, 0.1f))
        .onComplete([this] { settle(); });
}

void BigJumpLeap::takeOff() {
    playAtCarrier("bigjumpleapvfx");
    CameraShaker::ShakeCamera({0.01f, 0.01f}, joltSeconds);
    CameraZoomer::SetZoom(flightZoom, joltSeconds);
    cachedTrail = PLSR::GetValue<engine::Ref<engine::Trail>>("pp_bigjump_trail");
    trailFollowing = true;
    if (cachedTrail) {
        cachedTrail->object().setPosition(object().position() + trailOffset);
        // Cleared after the move and before emission starts, so that no streak is drawn from where
        // the trail was last used.
        cachedTrail->clear();
        cachedTrail->setEmitting(true);
        if (auto* sparks = cachedTrail->object().findInChildren<engine::ParticleSystem>()) {
            sparks->play();
        }
    }
    plan.onTakeOff();
}

void BigJumpLeap::touchDown() {
    playAtCarrier("bigjumplandvfx");
    CameraShaker::ShakeCamera({0.01f, -0.03f}, joltSeconds);
    CameraZoomer::ResetZoom(joltSeconds);
    stopTrail();
    plan.onTouchDown();
    SoundController::playSoundEventWithHaptic("pp_bigjump_2", nullptr, false);
}

void BigJumpLeap::settle() {
    PlayerCharacterControl& player = *PlayerCharacterControl::Instance();
    player.ChangeTile(plan.landing);
    YorvGameplayPanel::trackThirdLevelTuteUpToSteps(plan.landing->yIndex);
    figure->setParent(&plan.landing->object());
    // Changing carriers while they were squashed has left its mark on the figure's scale.
    figure->setLocalScale(Vec3(1));
    player.ResetSquishes();
    // Kept in script so that onDisable, should the carrier go before the delay is over, still
    // finds a script and ends the cutscene.
    script = PLSR::DoIn(secondsUntilInput, [this] {
                 GameplayControl::instance()->SetCutscene(false);
                 object().destroy();
             }).ownedBy(*this);
}

void BigJumpLeap::stopTrail() {
    trailFollowing = false;
    if (cachedTrail) {
        cachedTrail->setEmitting(false);
        if (auto* sparks = cachedTrail->object().findInChildren<engine::ParticleSystem>()) {
            sparks->stop();
        }
    }
}

void BigJumpLeap::playAtCarrier(std::string_view effect) const {
    if (const auto particles = PLSR::GetValue<engine::Ref<engine::ParticleSystem>>(effect)) {
        particles->object().setPosition(object().position());
        particles->play();
    }
}
