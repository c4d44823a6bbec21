#pragma once

#include "terrain/enemies/HoppingEnemyControl.h"
#include "terrain/enemies/ISpiderWebWeapon.h"

#include <string>

/// An enemy that hops at random and leaves webs, which come from the pool published under `trapPool`.
class SpiderEnemyControl : public HoppingEnemyControl {
public:
    using ISpiderWebWeapon = ::ISpiderWebWeapon;

    static void describe(engine::Type<SpiderEnemyControl>& type);

    void jumpRandomDirection() { hopAtRandom(); }

    /// The name under which the pool of this creature's traps is published; each world's wanderer leaves its
    /// own.
    std::string trapPool = "spiderTrapPool";

private:
    void roam() override;
    void layWeb();
};
