#pragma once

#include "terrain/enemies/DumbShotEnemyControl.h"

/// A shooter that keeps turning to the player, and fires at the player's tile.
class SmartShotEnemyControl : public DumbShotEnemyControl {
public:
    void Shoot() override;
    void Aiming();

private:
    void onFrame() override;
    CharacterDirection directionToPlayer() const;
};
