#pragma once

#include "terrain/enemies/EnemyControl.h"

namespace engine {
class Animator;
}

/// An enemy that starts up at the sight of the player, and hops about once that alert has played.
class HoppingEnemyControl : public EnemyControl {
public:
    static void describe(engine::Type<HoppingEnemyControl>& type);

    using EnemyControl::reset;

    /// Called by the alert animation.
    void HasBeenAlerted();

    void jumpTo(TerrainTile* destination, bool teleporting = false) override;
    void moveFinished(TerrainTile* destination) override;

protected:
    /// The action of an enemy that has been alerted.
    virtual void roam() = 0;
    /// False when the tile that way is missing, taken or deadly.
    bool tryHop(CharacterDirection direction);
    /// False when it is boxed in.
    bool hopAtRandom();

    /// Hears the triggers "Alert", "Move" and "Attack", and the flag "hasBeenAlerted".
    engine::Ref<engine::Animator> chaserAnimator;

private:
    void reset() override;
    void takeAction() final;
    bool isFree(CharacterDirection direction) const;
};
