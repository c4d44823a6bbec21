#pragma once

#include "core/objects/TypedObjectPool.h"
#include "terrain/enemies/EnemyControl.h"

class EnemyProjectile;

/// An enemy that winds up and then fires the way it faces. Touching it does no harm.
class DumbShotEnemyControl : public EnemyControl {
public:
    static void describe(engine::Type<DumbShotEnemyControl>& type);

    using EnemyControl::reset;

    void DieByBlast();
    void DieByTheSword();
    virtual void Shoot();

protected:
    void reset() override;
    void onFrame() override;

    /// Null when the enemy cannot shoot just now.
    EnemyProjectile* nextProjectile();

    /// The way the wind-up pose points: the way it fires.
    virtual CharacterDirection attackDirection() const { return initDir; }

    /// From the start of the wind-up to the shot.
    bool isShooting = false;

private:
    void takeAction() override;
    float actionPeriod() const override { return actionDelay + preFireDelay; }
    void onContactBegin(engine::CircleCollider&) override {}

    void windUp();
    void collectSpentProjectiles();

    engine::Ref<EnemyProjectile> projectilePrefab;
    /// Copies made ahead.
    int maxProjectiles = 1;
    /// Seconds of wind-up.
    float preFireDelay = 0;
    bool slashable = false;
    bool blastable = true;

    TypedObjectPool<EnemyProjectile> projectilePool;
    float windUpLeft = 0;
    bool canShoot = true;
    engine::RoutineHandle recovery;
};
