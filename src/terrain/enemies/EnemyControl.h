#pragma once

#include "engine/contacts/ContactListener.h"
#include "presentation/ContentKey.h"
#include "terrain/hopping/CharacterControl.h"
#include "terrain/pieces/IInterfaceForKilling.h"

/// A creature that lives on a tile and acts on a timer once the player has come near. It is the pooled
/// animation object of its piece, so a reset must leave nothing of its last life.
class EnemyControl : public CharacterControl, public IInterfaceForKilling, public engine::ContactListener {
public:
    static void describe(engine::Type<EnemyControl>& type);

    /// Brings the enemy to life on that tile, which becomes its home.
    void reset(TerrainTile* theTile);
    /// Shows the death, and hides the enemy a second later. The dead do not die again.
    virtual void Death();
    void Kill() override { Death(); }
    void HideEnemy();

    void checkPlayerInRange();
    bool isAlive() const { return alive; }
    bool isAware() const { return aware; }

    void SetFacing() { SetFacing(initDir); }
    void SetFacing(CharacterDirection dir);
    /// One tile's step along `initDir`, which becomes `FORWARD` if it was a diagonal.
    engine::Vec3 GetInitFacing();
    void resetForwardVector();

protected:
    virtual void reset();
    virtual void takeAction() {}
    /// Seconds from one action to the next.
    virtual float actionPeriod() const { return actionDelay; }
    void onContactBegin(engine::CircleCollider& other) override;
    void onFrame() override;

    /// Alive, in a run that is neither paused nor frozen.
    bool mayAct() const;
    /// The seconds that this frame covers for enemies, who feel slow motion.
    static float paceSeconds();
    /// Null while the player stands on none.
    static TerrainTile* playerTile();

    CharacterDirection initDir = CharacterDirection::FORWARD;
    /// As last set by `SetFacing`.
    CharacterDirection facing = CharacterDirection::FORWARD;
    float actionDelay = 2;

private:
    void onCreate() override;

    void endHop();
    void setTouchable(bool touchable);
    void freeHomeTile();

    /// In rows.
    int awareRange = 3;
    /// The range counts from the home tile, and the player is forgotten again outside it.
    bool rangeLimited = true;
    SoundKey hopSoundKey;
    SoundKey alertSoundKey;
    SoundKey deathSoundKey;
    engine::Ref<engine::Object> hitEffect;
    engine::Ref<engine::Object> hitPlayerEffect;

    float timer = 0;
    engine::Ref<TerrainTile> homeTile;
    /// Outlasts the home tile, which is recycled when it leaves the view.
    int homeRow = 0;
    bool aware = false;
    bool alive = true;
};
