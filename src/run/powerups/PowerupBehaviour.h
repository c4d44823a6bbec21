#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/scene/Component.h"
#include "run/powerups/PowerupData.h"

/// A pickup on a tile, which activates its powerup when the player touches it.
class PowerupBehaviour : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Type<PowerupBehaviour>& type);

    /// Also names the object after the powerup.
    void SetPowerup(std::shared_ptr<PowerupData> data);
    const std::shared_ptr<PowerupData>& GetData() const { return powerup; }
    bool IsMagnetised() const { return magnetised; }

    void ActivatePowerup(engine::Object& player);

    /// Draws the pickup to `target` until it is out of range. Several pulls at once add up.
    engine::Routine Magnetised(engine::Ref<engine::Object> target, float pullSpeed, float pullRange);

private:
    void onContactBegin(engine::CircleCollider& other) override;

    std::shared_ptr<PowerupData> powerup;
    bool magnetised = false;
};
