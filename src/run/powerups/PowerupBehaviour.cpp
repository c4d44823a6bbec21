/*
 * Lets the player collect a powerup by touch, and lets a magnet draw it closer. A touch activates
 * the powerup through PowerupController, with sound and particles, and then reports it up the
 * object tree. The magnetised flag links the two paths: activation clears it, which ends a running
 * pull at its next check.
 */
#include "run/powerups/PowerupBehaviour.h"

#include "engine/contacts/CircleCollider.h"
#include "presentation/sound/SoundController.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/powerups/PowerupController.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/pieces/GamePiece.h"

void PowerupBehaviour::describe(engine::Type<PowerupBehaviour>& type) {
    type.field("powerup", &PowerupBehaviour::powerup);
}

void PowerupBehaviour::SetPowerup(std::shared_ptr<PowerupData> data) {
    powerup = std::move(data);
    object().setName(powerup->name);
}

void PowerupBehaviour::ActivatePowerup(engine::Object& player) {
    SoundController::playSoundEventWithHaptic(powerup->pickupSound, &player);
    magnetised = false;
    PowerupController::instance()->ActivatePowerup(powerup);

    if (const TerrainTile* tile = PlayerCharacterControl::Instance()->currentTile) {
        const auto* piece = object().get<GamePiece>();
        PowerupData::AssignSVGToCollectionVFX(
            GameParticlePool::NextParticle(powerup->pickupParticulePF, &tile->object()),
            piece ? piece->PassAnimationToBehaviour() : nullptr);
    }
}

engine::Routine PowerupBehaviour::Magnetised(engine::Ref<engine::Object> target, float pullSpeed,
                                             float pullRange) {
    magnetised = true;
    const float step = pullSpeed * engine::time::delta();
    while (magnetised && target) {
        const engine::Vec3 gap = target->position() - object().position();
        // The range is measured in x and y alone, while the movement covers z too. A target out of
        // range still draws the pickup one last step.
        magnetised = glm::length(engine::Vec2(gap)) <= pullRange;
        const float distance = glm::length(gap);
        // With a gap of 10 and a step of 2 it moves by a fifth of the gap; a gap no longer than
        // the step is closed at once, which avoids overshooting and dividing by zero.
        object().setPosition(object().position() + (distance > step ? gap * (step / distance) : gap));
        co_await engine::nextFrame();
    }
    magnetised = false;
}

void PowerupBehaviour::onContactBegin(engine::CircleCollider& other) {
    if (other.layer() == "Player" && &other.object() != object().parent()) {
        ActivatePowerup(other.object());
        object().sendUp("PickupPowerup");
    }
}
