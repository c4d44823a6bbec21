#pragma once

#include "terrain/enemies/HoppingEnemyControl.h"

/// An enemy that hops after the player.
class HunterEnemyControl : public HoppingEnemyControl {
public:
    void jumpFreeSpace();

private:
    void roam() override;
    void onContactBegin(engine::CircleCollider& other) override;
};
