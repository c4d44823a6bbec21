#pragma once

#include "terrain/enemies/HoppingEnemyControl.h"
#include "terrain/enemies/ISpiderWebWeapon.h"

#include <string>

/// An enemy that hops at random and leaves webs, which come from the pool published under `webPool`.
class SpiderEnemyControl : public HoppingEnemyControl {
public:
    static void describe(engine::Type<SpiderEnemyControl>& type);

    using ISpiderWebWeapon = ::ISpiderWebWeapon;

    void jumpRandomDirection() { hopAtRandom(); }

private:
    void roam() override;
    void layWeb();

    /// The name that the pool of this spider's webs is published under, so that each world can spin its own.
    std::string webPool = "spiderTrapPool";
};
