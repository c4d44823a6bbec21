#pragma once

#include "engine/contacts/ContactListener.h"
#include "engine/tween/Tween.h"
#include "presentation/ContentKey.h"
#include "run/abilities/CharacterAbility.h"
#include "terrain/hopping/CharacterDirection.h"
#include "ui_framework/Forward.h"

/// Throws something. The record's `activateSender` event is what shows the thrown object.
class AbilityProjectile : public CharacterActivatedAbility {};

/// The thrown object: flies a few tiles each time it is shown, and fells the first foe that it meets.
class AbilityProjectileLogic : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Type<AbilityProjectileLogic>& type);

private:
    void onCreate() override;
    void onEnable() override;
    void onContactBegin(engine::CircleCollider& other) override;

    void fire();
    void impact(engine::Object* target);

    engine::Ref<engine::Object> moverObject;
    engine::Ref<engine::Object> artObject;
    engine::Ref<UIAnimatable> impactEffect;
    /// Shown and heard where it bursts, on a foe or at the end of its flight.
    engine::Ref<engine::Object> impactParticle;
    SoundKey impactSound;
    /// World units a second.
    float speed = 1;
    engine::LayerMask enemyMask;
    engine::LayerMask obstacleMask;
    /// In tiles.
    int distance = 3;
    /// On the grid, however the character faces.
    CharacterDirection directionOfProjectile = CharacterDirection::FORWARD;
    bool resetLocalPosition = false;

    engine::Ref<engine::CircleCollider> collider;
    bool ready = false;
    engine::Tween flight;
    engine::Tween hiding;
};
