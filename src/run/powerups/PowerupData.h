#pragma once

#include "engine/templates/Asset.h"
#include "presentation/ContentKey.h"

namespace engine {
class VectorImage;
}

enum class PowerupType {
    NONE,
    CRYSTAL,
    INVULN,
    TIME_FREEZE,
    BLAST_OBSTACLE,
    BLAST_ENEMY,
    SPEED_BOOST,
    BLAST_ALL,
    SHIELD,
    STAR,
    SWORD_MODE,
    AIR_WALK,
    TICKET,
};

/// One kind of powerup. Every pickup of the kind shares the record, which is also how it is known while
/// active.
class PowerupData : public engine::Asset {
public:
    static void describe(engine::Type<PowerupData>& type);

    bool isCurrency() const {
        return type == PowerupType::CRYSTAL || type == PowerupType::STAR || type == PowerupType::TICKET;
    }

    void InitActiveParticle(engine::Object* onTarget);
    void ClearActiveParticle();
    /// Makes a pickup effect show the picture of what was picked up, if both have one.
    static void AssignSVGToCollectionVFX(engine::Object* effect, const engine::VectorImage* powerupRender);

    std::string name;
    /// Seconds. Picking it up again while it is active adds as many more.
    float duration = 0;
    PowerupType type = PowerupType::NONE;
    bool isInfinite = false;
    engine::Ref<engine::Object> activeParticlePF;
    /// Whether the active effect stays on the character.
    bool followPlayer = false;
    engine::Ref<engine::Object> clearParticlePF;
    engine::Ref<engine::Object> pickupParticulePF;
    SoundKey pickupSound;
    SoundKey deactivateSound;
    /// A blast's radius in world units.
    int powerParamI = 0;

private:
    engine::Ref<engine::Object> target;
};
