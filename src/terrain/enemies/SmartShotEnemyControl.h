#pragma once

#include "terrain/enemies/DumbShotEnemyControl.h"

/// A shooter that keeps turning to the player, and fires at the player's tile.
class SmartShotEnemyControl : public DumbShotEnemyControl {
public:
    void Shoot() override;
    void Aiming();

private:
    void onFrame() override;
    /// It fires at the player, so it winds up facing them and not the way it was laid.
    CharacterDirection attackDirection() const override { return facing; }
    CharacterDirection directionToPlayer() const;
};
