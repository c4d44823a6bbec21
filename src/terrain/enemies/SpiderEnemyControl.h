#pragma once

#include "terrain/enemies/HoppingEnemyControl.h"
#include "terrain/enemies/ISpiderWebWeapon.h"

/// An enemy that hops at random and leaves webs, which come from the pool published as "spiderTrapPool".
class SpiderEnemyControl : public HoppingEnemyControl {
public:
    using ISpiderWebWeapon = ::ISpiderWebWeapon;

    void jumpRandomDirection() { hopAtRandom(); }

private:
    void roam() override;
    void layWeb();
};
