#pragma once

#include "terrain/enemies/EnemyWeapon.h"

namespace engine {
class Renderer;
}
class EnemyControl;

/// A shot that flies straight on until it meets the player, an obstacle or the end of its range.
class EnemyProjectile : public EnemyWeapon {
public:
    static void describe(engine::Type<EnemyProjectile>& type);

    /// `shooter` is the tile it leaves. It covers `speed` times the length of `direction` each second.
    void Shoot(engine::Vec3 direction, engine::Object& shooter, EnemyControl& enemyControl);
    void Hit(engine::Object* collision) override;
    void reset() override;
    bool IsMoving() const { return moving; }

private:
    void onCreate() override;
    void onFixedStep() override;
    void onFrame() override;
    void onContactBegin(engine::CircleCollider& other) override;

    float speed = 5;
    float maxRange = 10;
    /// Whether it tells its children, by "PointDirection", which way it flies.
    bool hasPointDirection = true;

    engine::Vec3 dir{0};
    float distanceTravelled = 0;
    engine::Ref<engine::Object> shooterTile;
    engine::Ref<EnemyControl> enemy;
    engine::Ref<engine::Renderer> renderer;
    bool moving = false;
};

/// Turns a part of a projectile the way it flies.
class ProjectileDirectionListener : public engine::Component {
public:
    static void describe(engine::Type<ProjectileDirectionListener>& type);

    void PointDirection(engine::Vec3 direction);

private:
    engine::Ref<engine::Object> pointObject;
};
